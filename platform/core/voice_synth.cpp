// The voice-note synthesiser: a square-wave voice that plays its queue of notes and accents with
// their tempo, volume, mode and pitch, and a noise generator beside it, both rendered into the mix.
#include <algorithm>
#include <cmath>

#include "platform/audio_mixer.h"
#include "platform/voice.h"

namespace {

constexpr double LOWEST_NOTE_HZ = 65.406;  // value 1 is the C two octaves below middle C
constexpr int VOICE_PEAK = 9000;           // full volume, leaving room for a wave in the mix
constexpr int NOISE_PEAK = 2500;
constexpr double NOISE_CLOCK_HZ = 3579545.0 / 2;

inline void addSaturated(int16_t* out, int64_t frame, int value) {
    for (int c = 0; c < AUDIO_CHANNELS; ++c) {
        int16_t& s = out[frame * AUDIO_CHANNELS + c];
        s = (int16_t)std::clamp((int)s + value, -32768, 32767);
    }
}

// The pitch of an accent transposes every note value, wrapping within the 84 notes.
int transposedValue(int value, int pitch) {
    return (value - 1 + pitch) % 84 + 1;
}

int64_t soundingFrames(int64_t frames, int mode) {
    if (mode == S_LEGATO) return frames;
    if (mode == S_STACCATO) return frames / 2;
    return frames * 7 / 8;
}

double noiseShiftRate(int source, double voiceFrequency) {
    int kind = source & 3;
    if (kind == 3) return voiceFrequency > 0 ? voiceFrequency : 440.0;
    return NOISE_CLOCK_HZ / (512 << kind);
}

}  // namespace

int64_t noteLengthFrames(int tempo, int length, int dots) {
    double factor = 1.0, add = 0.5;
    for (int i = 0; i < dots; ++i, add /= 2) factor += add;
    double seconds = 240.0 * factor / ((double)tempo * length);
    return (int64_t)std::llround(seconds * AUDIO_RATE);
}

double noteFrequency(int value) {
    return LOWEST_NOTE_HZ * std::pow(2.0, (value - 1) / 12.0);
}

void VoiceSynth::reset() { *this = VoiceSynth(); }

void VoiceSynth::stop() {
    queue.clear();
    started = false;
    noteBegun = false;
    noiseLeft = 0;
}

int64_t VoiceSynth::framesLeft() const {
    if (!started) return 0;
    int64_t total = 0;
    int t = tempo;
    bool first = true;
    for (const VoiceEntry& e : queue) {
        if (e.accent) {
            t = e.tempo;
        } else if (first && noteBegun) {
            total += noteFrames - noteDone;
        } else {
            total += noteLengthFrames(t, e.length, e.dots);
        }
        first = false;
    }
    return total;
}

void VoiceSynth::render(int16_t* out, int64_t frames) {
    int64_t done = 0;
    while (started && done < frames && !queue.empty()) {
        VoiceEntry& e = queue.front();
        if (e.accent) {
            tempo = e.tempo, volume = e.volume, mode = e.mode, pitch = e.pitch;
            queue.pop_front();
            continue;
        }
        if (!noteBegun) {
            noteBegun = true;
            noteFrames = noteLengthFrames(tempo, e.length, e.dots);
            noteSounding = e.value == 0 ? 0 : soundingFrames(noteFrames, mode);
            noteDone = 0;
            frequency = e.value == 0 ? 0 : noteFrequency(transposedValue(e.value, pitch));
        }
        int64_t n = std::min(frames - done, noteFrames - noteDone);
        if (out) {
            int amplitude = VOICE_PEAK * volume / 255;
            double step = frequency / AUDIO_RATE;
            for (int64_t i = 0; i < n; ++i) {
                if (noteDone + i >= noteSounding) break;
                addSaturated(out, done + i, phase < 0.5 ? amplitude : -amplitude);
                phase += step;
                if (phase >= 1.0) phase -= 1.0;
            }
        }
        noteDone += n;
        done += n;
        if (noteDone >= noteFrames) {
            queue.pop_front();
            noteBegun = false;
        }
    }
    // The noise sounds on its own, queue or not, fading out over its duration.
    int64_t n = std::min(frames, noiseLeft);
    if (out && n > 0) {
        double step = noiseShiftRate(noiseSource, frequency) / AUDIO_RATE;
        bool white = noiseSource >= 4;
        for (int64_t i = 0; i < n; ++i) {
            noisePhase += step;
            while (noisePhase >= 1.0) {
                noisePhase -= 1.0;
                // A 15-bit shift register: white noise taps two bits, periodic noise only rotates.
                uint32_t bit = white ? ((lfsr ^ (lfsr >> 1)) & 1) : (lfsr & 1);
                lfsr = (lfsr >> 1) | (bit << 14);
                if (lfsr == 0) lfsr = 1;
            }
            int64_t left = noiseLeft - i;
            int level = (int)(NOISE_PEAK * left / std::max<int64_t>(noiseTotal, 1));
            addSaturated(out, i, (lfsr & 1) ? level : -level);
        }
    }
    noiseLeft -= n;
}
