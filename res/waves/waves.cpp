// The program's sounds. The ones that hold the program (elevator, gotcha, hammer, saw, terrorist,
// gunfire, explosion) stay short; spoken lines use the voice clips recorded at build time.
#include "waves.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "res/data/theme_tune.h"

namespace {

// Voice-note values as the fallback driver plays them: 1 is the C two octaves below middle C.
double noteHz(int value) { return 65.406 * std::pow(2.0, (value - 1) / 12.0); }

// A recorded line; a clip that is missing or unreadable stops the generator, so a build never
// ships a wave without its words.
Buffer voiceClip(const std::string& voices, const char* name) {
    std::string path = voices + "/" + name + ".wav";
    Buffer clip = readWave(path);
    // readWave returns an empty buffer on any failure, so a missing file and a damaged one end
    // here alike.
    if (clip.empty()) {
        std::fprintf(stderr, "wave_generator: the voice clip %s is missing or not a wave\n", path.c_str());
        std::exit(1);
    }
    // Scaling comes before trimming: the 0.01 threshold is measured against full scale, so a quiet
    // recording would otherwise lose soft first and last sounds.
    normalize(clip, 1.0);
    trimSilence(clip, 0.01, 0.02);
    return clip;
}

// Lays the melody down first, because its length decides how many beats of bass, hat and kick
// follow, then adds a closing note and levels the whole mix.
Buffer theme(const std::string&) {
    const double beat = 60.0 / 140;
    // Bass roots (voice-note values) bar by bar, for the melody in D major: D D G A | D G A D.
    const int roots[] = {3, 3, 8, 10, 3, 8, 10, 3};
    // One generator serves all the hats, so they differ from beat to beat while the fixed seed
    // repeats the same sequence on the next build.
    Random random(7);
    Buffer out;
    double at = 0;
    for (const TuneNote& n : THEME_TUNE) {
        // A beat is a quarter note of 60/140, about 0.43 s. Length 8 gives half a beat, and the
        // closing length 3 gives 4/3 of a beat, about 0.57 s.
        double seconds = beat * 4.0 / n.length;
        // Taking off 17 semitones brings the melody into the accompaniment's key: the opening 44
        // becomes 27, about 293.7 Hz, a D. Sounding for 0.7 of the slot leaves a gap before the
        // next note.
        Buffer lead = tone(Shape::PULSE25, noteHz(n.value - 17), noteHz(n.value - 17), seconds * 0.7, 0.35);
        adsr(lead, 0.004, 0.05, 0.7, 0.04);
        lowPass(lead, 5000);
        mixAt(out, lead, at);
        at += seconds;
    }
    // The melody lasts about 28.67 beats, rounded up to 29 so that the accompaniment covers its
    // end.
    int beats = (int)std::ceil(at / beat);
    for (int i = 0; i < beats; ++i) {
        // Four beats share a root. Beat 28, the last, gives 28 / 4 = 7, the final D; the remainder
        // keeps a longer tune inside the table.
        int root = roots[(i / 4) % 8];
        bool strong = i % 2 == 0;
        // Oom-pah: the root on the strong beats, the fifth above on the others.
        int value = strong ? root + 12 : root + 19;
        Buffer bass = tone(Shape::TRIANGLE, noteHz(value), noteHz(value), beat * 0.45, strong ? 0.4 : 0.25);
        adsr(bass, 0.004, 0.1, 0.6, 0.05);
        mixAt(out, bass, i * beat);
        Buffer hat = noise(random, 0.03, 0.12);
        highPass(hat, 6000);
        decay(hat, 0.008);
        // The hat falls half a beat after the bass, on the off-beat.
        mixAt(out, hat, i * beat + beat / 2);
        if (strong) {
            Buffer kick = tone(Shape::SINE, 120, 45, 0.12, 0.5);
            decay(kick, 0.03);
            mixAt(out, kick, i * beat);
        }
    }
    // Value 15 is the D of the bass's strong beats (3 + 12). It starts where the counted beats
    // end, so the tune closes on its key note.
    Buffer tail = tone(Shape::TRIANGLE, noteHz(15), noteHz(15), 0.8, 0.3);
    decay(tail, 0.2);
    mixAt(out, tail, beats * beat);
    normalize(out, 0.8);
    return out;
}

Buffer siren(const std::string&) {
    // A wailing siren: two rises and falls, a few clean harmonics and no aliasing.
    Buffer out;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int harmonic = 1; harmonic <= 3; ++harmonic) {
            // The overtones are weaker than the fundamental: 0.6, then 0.3 / 2 = 0.15 and 0.3 / 3
            // = 0.1. The highest reaches 4050 Hz, well below half of RATE.
            double gain = harmonic == 1 ? 0.6 : 0.3 / harmonic;
            // A cycle takes two seconds, one rising and one falling. The fall starts at the
            // frequency where the rise ended, so the pitch does not jump.
            mixAt(out, tone(Shape::SINE, 450.0 * harmonic, 1350.0 * harmonic, 1.0, gain), cycle * 2.0);
            mixAt(out, tone(Shape::SINE, 1350.0 * harmonic, 450.0 * harmonic, 1.0, gain), cycle * 2.0 + 1.0);
        }
    }
    tremolo(out, 7, 0.15);
    fadeIn(out, 0.1);
    fadeOut(out, 0.3);
    normalize(out, 0.75);
    return out;
}

Buffer strike(const std::string& voices) {
    Random random(11);
    Buffer out;
    // The shop steward's whistle, then the picket line's chant.
    Buffer whistle = tone(Shape::SINE, 2900, 2900, 0.45, 0.5);
    tremolo(whistle, 28, 0.6);
    adsr(whistle, 0.01, 0.05, 0.8, 0.05);
    mixAt(out, whistle, 0);
    Buffer chant = voiceClip(voices, "strike");
    Buffer chant2 = voiceClip(voices, "strike2");
    mixAt(out, chant, 0.5, 0.7);
    // The second chant enters 0.03 s after the first and more quietly, so the two blur into a
    // group instead of one voice.
    mixAt(out, chant2, 0.53, 0.5);
    // The crowd is made after the chants are mixed because its length is read from the buffer so
    // far. Made earlier, it would stop before the chanting does.
    Buffer crowd = noise(random, out.size() / (double)RATE, 0.08);
    lowPass(crowd, 900);
    fadeIn(crowd, 0.4);
    fadeOut(crowd, 0.4);
    mixAt(out, crowd, 0);
    normalize(out, 0.8);
    return out;
}

Buffer click(const std::string&) {
    Random random(3);
    Buffer out = tone(Shape::SQUARE, 1800, 1400, 0.025, 0.5);
    decay(out, 0.004);
    Buffer tick = noise(random, 0.006, 0.6);
    highPass(tick, 3000);
    // The filtered noise lasts 6 ms of the 25 ms click and sharpens its start.
    mixAt(out, tick, 0);
    normalize(out, 0.7);
    return out;
}

Buffer elevator(const std::string&) {
    Buffer hum = tone(Shape::SAW, 85, 110, 0.9, 0.5);
    lowPass(hum, 400);
    fadeIn(hum, 0.15);
    fadeOut(hum, 0.25);
    Buffer out;
    mixAt(out, hum, 0);
    // Two sines an octave apart, the upper one quieter, make the bell. It strikes at 0.75 s, while
    // the hum is fading out, and rings on after the hum ends at 0.9 s.
    for (double hz : {1318.5, 2637.0}) {
        Buffer ding = tone(Shape::SINE, hz, hz, 0.55, hz < 2000 ? 0.6 : 0.2);
        decay(ding, 0.12);
        mixAt(out, ding, 0.75);
    }
    normalize(out, 0.8);
    return out;
}

// Mixes a spoken line with an effect and levels the result. A negative `stingAt` places the effect
// right after the words; zero or more is a time in seconds from the start.
Buffer spokenWithSting(const std::string& voices, const char* line, const Buffer& sting, double stingAt) {
    Buffer out;
    Buffer words = voiceClip(voices, line);
    mixAt(out, words, 0, 0.8);
    // voiceClip has already trimmed the line, so the effect follows the last word closely instead
    // of waiting out recorded silence.
    double at = stingAt >= 0 ? stingAt : words.size() / (double)RATE;
    mixAt(out, sting, at);
    normalize(out, 0.8);
    return out;
}

Buffer irs(const std::string& voices) {
    // An official stamp after the all-clear.
    Buffer stamp = tone(Shape::SINE, 140, 60, 0.15, 0.7);
    decay(stamp, 0.03);
    return spokenWithSting(voices, "irs", stamp, -1);
}

Buffer gotcha(const std::string& voices) {
    // A cell door slamming shut.
    Random random(5);
    Buffer clank = noise(random, 0.35, 0.5);
    lowPass(clank, 1800);
    // The ringing tones are added after the low-pass, which therefore shapes just the noise, but
    // before the decay, so that noise and metal die away together.
    for (double hz : {183.0, 247.0, 411.0}) mixAt(clank, tone(Shape::TRIANGLE, hz, hz, 0.35, 0.3), 0);
    decay(clank, 0.07);
    Buffer out = spokenWithSting(voices, "gotcha", clank, -1);
    return out;
}

Buffer fired(const std::string& voices) {
    // A low buzzer: the door out.
    Buffer buzz = tone(Shape::SQUARE, 110, 104, 0.5, 0.35);
    lowPass(buzz, 900);
    adsr(buzz, 0.01, 0.1, 0.8, 0.15);
    return spokenWithSting(voices, "fired", buzz, -1);
}

Buffer bankrupt(const std::string& voices) {
    // The sad trombone: four falling notes, the last one wobbling.
    Buffer trombone;
    // Neighbouring values are a semitone apart, so the notes step down from 440 Hz to about 370
    // Hz.
    const int notes[] = {34, 33, 32, 31};
    for (int i = 0; i < 4; ++i) {
        double seconds = i < 3 ? 0.38 : 1.1;
        // The last note also sags by 3 per cent, roughly half a semitone, while it sounds.
        Buffer n = tone(Shape::SAW, noteHz(notes[i]), noteHz(notes[i]) * (i < 3 ? 1.0 : 0.97), seconds, 0.5);
        lowPass(n, 1100);
        if (i == 3) tremolo(n, 6, 0.5);
        adsr(n, 0.03, 0.1, 0.8, i < 3 ? 0.06 : 0.4);
        // Notes of 0.38 s start 0.4 s apart, which leaves a short gap between them. The last
        // starts at 1.2 s and lasts 1.1 s.
        mixAt(trombone, n, i * 0.4);
    }
    return spokenWithSting(voices, "bankrupt", trombone, -1);
}

Buffer audit(const std::string& voices) {
    Buffer alarm;
    for (int i = 0; i < 4; ++i) {
        double hz = i % 2 ? 660 : 880;
        Buffer beep = tone(Shape::SQUARE, hz, hz, 0.14, 0.3);
        lowPass(beep, 3000);
        adsr(beep, 0.005, 0.02, 0.8, 0.02);
        mixAt(alarm, beep, i * 0.16);
    }
    Buffer out;
    mixAt(out, alarm, 0);
    Buffer words = voiceClip(voices, "audit");
    // The fourth beep ends at 0.48 + 0.14 = 0.62 s, so the words at 0.7 s start clear of the
    // alarm.
    mixAt(out, words, 0.7, 0.8);
    normalize(out, 0.8);
    return out;
}

Buffer spray(const std::string&) {
    Random random(13);
    Buffer out = noise(random, 0.75, 0.6);
    // The two filters together leave a band of roughly 1500 to 7000 Hz, which makes the noise a
    // hiss.
    highPass(out, 1500);
    lowPass(out, 7000);
    fadeIn(out, 0.04);
    fadeOut(out, 0.25);
    normalize(out, 0.6);
    return out;
}

Buffer hammer(const std::string&) {
    Random random(17);
    Buffer out = tone(Shape::SINE, 170, 60, 0.2, 0.8);
    decay(out, 0.035);
    Buffer wood = tone(Shape::TRIANGLE, 720, 700, 0.12, 0.35);
    decay(wood, 0.02);
    mixAt(out, wood, 0);
    Buffer hit = noise(random, 0.012, 0.7);
    highPass(hit, 2500);
    mixAt(out, hit, 0);
    normalize(out, 0.8);
    return out;
}

Buffer chhhk(const std::string&) {
    Random random(19);
    Buffer out = noise(random, 0.33, 0.6);
    lowPass(out, 5000);
    highPass(out, 1200);
    adsr(out, 0.2, 0.05, 0.9, 0.04);
    Buffer k = tone(Shape::SQUARE, 900, 500, 0.02, 0.5);
    decay(k, 0.004);
    // The closing click lasts 0.02 s from 0.31 s, so it ends together with the 0.33 s of noise.
    mixAt(out, k, 0.31);
    normalize(out, 0.75);
    return out;
}

Buffer terror(const std::string&) {
    // The fallback's falling motif, with a drone under it.
    const double beat = 60.0 / 140;
    // Length 12 is a third of a beat, so the first three notes fill one beat and the two quarter
    // notes bring the motif to three.
    const TuneNote motif[] = {{44, 12}, {40, 12}, {39, 12}, {37, 4}, {32, 4}};
    Buffer out;
    double at = 0;
    for (const TuneNote& n : motif) {
        double seconds = beat * 4.0 / n.length;
        Buffer note = tone(Shape::SAW, noteHz(n.value - 29), noteHz(n.value - 29), seconds * 0.9, 0.45);
        lowPass(note, 1500);
        adsr(note, 0.005, 0.05, 0.8, 0.05);
        mixAt(out, note, at);
        at += seconds;
    }
    // The drone lies an octave below the motif's last note (32 - 29 = 3). It runs 0.4 s past the
    // motif, and the fade of the same length takes up that extra time.
    Buffer drone = tone(Shape::SAW, noteHz(3) / 2, noteHz(3) / 2, at + 0.4, 0.35);
    lowPass(drone, 300);
    tremolo(drone, 5, 0.4);
    fadeOut(drone, 0.4);
    mixAt(out, drone, 0);
    normalize(out, 0.8);
    return out;
}

Buffer gunfire(const std::string&) {
    Random random(23);
    Buffer out;
    for (int shot = 0; shot < 9; ++shot) {
        Buffer crack = noise(random, 0.07, 0.8);
        lowPass(crack, 3500);
        decay(crack, 0.012);
        Buffer thump = tone(Shape::SINE, 110, 60, 0.06, 0.6);
        decay(thump, 0.015);
        // Shots start 0.085 s apart and a crack lasts 0.07 s, so they stay distinct. Drawing from
        // one generator makes the cracks differ.
        mixAt(out, crack, shot * 0.085);
        mixAt(out, thump, shot * 0.085);
    }
    // Saturation works on the finished mix and changes its level, so normalize has to come after
    // it.
    drive(out, 2.0);
    fadeOut(out, 0.05);
    normalize(out, 0.8);
    return out;
}

Buffer explosion(const std::string&) {
    Random random(29);
    Buffer out = noise(random, 1.5, 0.9);
    lowPass(out, 700);
    // A second one-pole filter in series cuts the high noise more steeply than one alone, leaving
    // a rumble.
    lowPass(out, 900);
    decay(out, 0.28);
    Buffer boom = tone(Shape::SINE, 70, 28, 1.0, 0.9);
    decay(boom, 0.2);
    mixAt(out, boom, 0);
    Buffer crack = noise(random, 0.04, 0.8);
    highPass(crack, 2000);
    mixAt(out, crack, 0);
    drive(out, 1.6);
    fadeOut(out, 0.3);
    normalize(out, 0.8);
    return out;
}

}  // namespace

// The generator works through the rows in order and stops at the first that fails. The file name
// is independent of the function's: siren makes onfire.wav.
const WaveRecipe WAVE_RECIPES[] = {
    {"theme.wav", theme},       {"onfire.wav", siren},     {"strike.wav", strike},
    {"click.wav", click},       {"elevator.wav", elevator}, {"irs.wav", irs},
    {"gotcha.wav", gotcha},     {"fired.wav", fired},      {"bankrupt.wav", bankrupt},
    {"audit.wav", audit},       {"spray.wav", spray},      {"hammer1.wav", hammer},
    {"chhhk.wav", chhhk},       {"terror.wav", terror},    {"lowuzi.wav", gunfire},
    {"explode.wav", explosion},
};
// Counted here because the header declares the array without a size, so sizeof cannot measure it
// elsewhere.
const int WAVE_RECIPE_COUNT = sizeof(WAVE_RECIPES) / sizeof(WAVE_RECIPES[0]);
