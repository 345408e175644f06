// The voice-note driver: notes rendered to samples with their pitch, length, mode, volume and
// transposition; the queue's room; the noise; argument checks; the driver's open and closed states.
#include <cmath>
#include <cstdlib>

#include "platform/mmsystem.h"
#include "platform/voice.h"
#include "sound_fixture.h"

using namespace soundtest;

namespace {

// The left channel of the rendered mix.
std::vector<int> leftChannel(size_t frames) {
    std::vector<int16_t> stereo = renderSound(frames);
    std::vector<int> left(frames);
    for (size_t i = 0; i < frames; ++i) {
        left[i] = stereo[i * soundChannels()];
        EXPECT_EQ(stereo[i * soundChannels()], stereo[i * soundChannels() + 1]);
    }
    return left;
}

struct Segment {
    double hz;
    int peak;
};

// Frequency (from rising zero crossings) and peak of samples [from, to) seconds.
Segment measure(const std::vector<int>& s, double from, double to) {
    size_t a = (size_t)(from * soundSampleRate()), b = (size_t)(to * soundSampleRate());
    int rising = 0, peak = 0, lastSign = 0;
    for (size_t i = a; i < b && i < s.size(); ++i) {
        int sign = (s[i] > 0) - (s[i] < 0);
        if (sign > 0 && lastSign < 0) ++rising;
        if (sign != 0) lastSign = sign;
        peak = std::max(peak, std::abs(s[i]));
    }
    return {rising / (to - from), peak};
}

// The first and last sounding sample of the render, in seconds.
std::pair<double, double> soundingSpan(const std::vector<int>& s, size_t from = 0) {
    size_t first = s.size(), last = 0;
    for (size_t i = from; i < s.size(); ++i)
        if (s[i] != 0) {
            first = std::min(first, i);
            last = i;
        }
    if (first == s.size()) return {0.0, 0.0};
    return {(double)first / soundSampleRate(), (double)(last + 1) / soundSampleRate()};
}

}  // namespace

TEST_F(SoundTest, NotesRenderWithTheirPitchLengthAndMode) {
    // A4 legato for a quarter note at 120 (half a second), an eighth's rest, then the same value
    // transposed an octave up and staccato: it sounds for half its quarter note.
    ASSERT_EQ(SetVoiceAccent(1, 120, 255, S_LEGATO, 0), 0);
    ASSERT_EQ(SetVoiceNote(1, 34, 4, 0), 0);
    ASSERT_EQ(SetVoiceNote(1, 0, 8, 0), 0);
    ASSERT_EQ(SetVoiceAccent(1, 120, 128, S_STACCATO, 12), 0);
    ASSERT_EQ(SetVoiceNote(1, 34, 4, 0), 0);
    ASSERT_EQ(StartSound(), 0);
    std::vector<int> s = leftChannel((size_t)(1.5 * soundSampleRate()));

    Segment first = measure(s, 0.0, 0.5);
    EXPECT_NEAR(first.hz, 440, 4);
    Segment rest = measure(s, 0.5, 0.75);
    EXPECT_EQ(rest.peak, 0);
    Segment second = measure(s, 0.75, 1.0);
    EXPECT_NEAR(second.hz, 880, 8);
    EXPECT_NEAR((double)second.peak / first.peak, 128.0 / 255, 0.01) << "volume scales the voice";
    EXPECT_EQ(measure(s, 1.0, 1.5).peak, 0) << "staccato leaves the second half silent";

    auto [start, end] = soundingSpan(s);
    EXPECT_NEAR(start, 0.0, 0.001);
    EXPECT_NEAR(end, 1.0, 0.002);
}

// Waiting for the queue holds the program for the notes' whole length, rests and dots included.
TEST_F(SoundTest, WaitingHoldsForTheNotesByTempoLengthAndDots) {
    struct Case { int tempo, length, dots; double seconds; };
    for (const Case& c : {Case{120, 4, 0, 0.5}, Case{120, 1, 0, 2.0}, Case{240, 128, 0, 1.0 / 128},
                          Case{60, 8, 1, 0.75}, Case{140, 3, 0, 240.0 / (140 * 3)},
                          Case{120, 4, 2, 0.875}, Case{32, 2, 0, 3.75}}) {
        StopSound();
        SetVoiceAccent(1, c.tempo, 255, S_NORMAL, 0);
        SetVoiceNote(1, c.length == 3 ? 0 : 20, c.length, c.dots);
        StartSound();
        DWORD before = headlessNow();
        EXPECT_EQ(WaitSoundState(S_QUEUEEMPTY), 0);
        EXPECT_NEAR((double)(headlessNow() - before) / 1000, c.seconds, 0.0011)
            << c.tempo << " " << c.length << " " << c.dots;
        EXPECT_FALSE(voiceNotesPlaying());
    }
    // Nothing queued, or queued but never started: no wait at all.
    DWORD before = headlessNow();
    EXPECT_EQ(WaitSoundState(S_QUEUEEMPTY), 0);
    StopSound();
    SetVoiceNote(1, 20, 1, 0);
    EXPECT_EQ(WaitSoundState(S_QUEUEEMPTY), 0);
    EXPECT_EQ(headlessNow(), before);
}

// The queue holds as many notes and accents as its size allows (six bytes each); played notes
// make room again.
TEST_F(SoundTest, QueueSizeLimitsWhatCanBeQueued) {
    ASSERT_EQ(SetVoiceQueueSize(1, 18), 0);
    EXPECT_EQ(SetVoiceAccent(1, 120, 255, S_NORMAL, 0), 0);
    EXPECT_EQ(SetVoiceNote(1, 20, 4, 0), 0);
    EXPECT_EQ(SetVoiceNote(1, 22, 4, 0), 0);
    EXPECT_EQ(SetVoiceNote(1, 24, 4, 0), S_SERQFUL);
    EXPECT_EQ(SetVoiceAccent(1, 120, 255, S_NORMAL, 0), S_SERQFUL);
    // Playing: the queue cannot be resized, and once the accent and the first note are over there
    // is room for two more.
    ASSERT_EQ(StartSound(), 0);
    EXPECT_EQ(SetVoiceQueueSize(1, 1024), S_SERMACT);
    headlessAdvance(600);
    EXPECT_EQ(SetVoiceNote(1, 24, 4, 0), 0);
    EXPECT_EQ(SetVoiceNote(1, 26, 4, 0), 0);
    EXPECT_EQ(SetVoiceNote(1, 28, 4, 0), S_SERQFUL);
    // A size too small for what is queued is refused; StopSound empties the queue.
    StopSound();
    EXPECT_EQ(SetVoiceQueueSize(1, 5), S_SEROFM);
    EXPECT_EQ(SetVoiceQueueSize(1, 6), 0);
    EXPECT_EQ(SetVoiceNote(1, 20, 4, 0), 0);
    EXPECT_EQ(SetVoiceNote(1, 20, 4, 0), S_SERQFUL);
    EXPECT_EQ(SetVoiceQueueSize(1, 192), 0) << "a larger size keeps what is queued";
    EXPECT_EQ(join(logLines(logLines().size() - 1)), "queue 192");
}

TEST_F(SoundTest, NoiseSoundsForItsDurationAndFades) {
    ASSERT_EQ(SetSoundNoise(S_WHITE512, 100), 0);
    std::vector<int> s = leftChannel((size_t)(0.2 * soundSampleRate()));
    auto [start, end] = soundingSpan(s);
    EXPECT_NEAR(start, 0.0, 0.001);
    EXPECT_NEAR(end, 0.1, 0.002);
    EXPECT_GT(measure(s, 0.0, 0.02).peak, measure(s, 0.07, 0.1).peak) << "the noise fades";
    EXPECT_GT(measure(s, 0.0, 0.1).hz, 500) << "white noise changes sign often";

    // Periodic noise repeats itself; white noise does not.
    auto repeats = [](const std::vector<int>& v, size_t period) {
        size_t same = 0, n = 2000;
        for (size_t i = 0; i < n; ++i) same += (v[i] > 0) == (v[i + period] > 0);
        return (double)same / n;
    };
    StopSound();
    ASSERT_EQ(SetSoundNoise(S_PERIOD2048, 800), 0);
    std::vector<int> periodic = leftChannel(20000);
    // Fifteen shifts at the 2048 rate make one period.
    size_t period = (size_t)std::lround(15 * 2048.0 / (3579545.0 / 2) * soundSampleRate());
    double best = 0;
    for (size_t p = period - 3; p <= period + 3; ++p) best = std::max(best, repeats(periodic, p));
    EXPECT_GT(best, 0.95);
    StopSound();
    ASSERT_EQ(SetSoundNoise(S_WHITE2048, 800), 0);
    EXPECT_LT(repeats(leftChannel(20000), period), 0.8);
    StopSound();
    EXPECT_EQ(soundingSpan(leftChannel(1000)).second, 0.0) << "StopSound silences the noise";
}

TEST_F(SoundTest, BadArgumentsAreRefused) {
    struct Case { const char* what; int result, expected; };
    const Case cases[] = {
        {"voice 2", SetVoiceNote(2, 20, 4, 0), S_SERBVN},
        {"value 85", SetVoiceNote(1, 85, 4, 0), S_SERBDNT},
        {"value -1", SetVoiceNote(1, -1, 4, 0), S_SERBDNT},
        {"length 0", SetVoiceNote(1, 20, 0, 0), S_SERDLN},
        {"length 257", SetVoiceNote(1, 20, 257, 0), S_SERDLN},
        {"dots 3", SetVoiceNote(1, 20, 4, 3), S_SERDCC},
        {"tempo 31", SetVoiceAccent(1, 31, 255, 0, 0), S_SERDTP},
        {"tempo 256", SetVoiceAccent(1, 256, 255, 0, 0), S_SERDTP},
        {"volume 256", SetVoiceAccent(1, 120, 256, 0, 0), S_SERDVL},
        {"mode 3", SetVoiceAccent(1, 120, 255, 3, 0), S_SERDMD},
        {"pitch 84", SetVoiceAccent(1, 120, 255, 0, 84), S_SERDPT},
        {"source 8", SetSoundNoise(8, 100), S_SERDSR},
        {"duration 0", SetSoundNoise(0, 0), S_SERDDR},
        {"state 1", WaitSoundState(1), S_SERDST},
        {"queue voice 0", SetVoiceQueueSize(0, 192), S_SERBVN},
        {"queue huge", SetVoiceQueueSize(1, 1 << 20), S_SEROFM},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
    EXPECT_FALSE(voiceNotesPlaying());
    StartSound();
    EXPECT_FALSE(voiceNotesPlaying()) << "nothing refused was queued";
}

TEST_F(SoundTest, TheDriverOpensOnceAndRefusesWhileClosed) {
    EXPECT_EQ(OpenSound(), S_SERDVNA) << "already open";
    SetVoiceNote(1, 20, 4, 0);
    StartSound();
    EXPECT_TRUE(voiceNotesPlaying());
    CloseSound();
    EXPECT_FALSE(voiceNotesPlaying());
    EXPECT_EQ(SetVoiceNote(1, 20, 4, 0), S_SERDVNA);
    EXPECT_EQ(SetVoiceAccent(1, 120, 255, 0, 0), S_SERDVNA);
    EXPECT_EQ(SetVoiceQueueSize(1, 192), S_SERDVNA);
    EXPECT_EQ(SetSoundNoise(2, 800), S_SERDVNA);
    EXPECT_EQ(StartSound(), S_SERDVNA);
    EXPECT_EQ(StopSound(), S_SERDVNA);
    EXPECT_EQ(WaitSoundState(0), S_SERDVNA);
    CloseSound();  // a second close is harmless
    EXPECT_EQ(OpenSound(), 1);
    EXPECT_EQ(SetVoiceNote(1, 20, 4, 0), 0);
}

// A wave and the notes sound together in the mix; the wave's samples arrive converted to the
// mix's rate and on both channels.
TEST_F(SoundTest, WavesAreMixedConvertedToTheMixFormat) {
    useEmptyWaveDirectory();
    writeWave(waveDir / "square.wav", 11025, 1, 8, 1100);  // 50-frame halves: 110.25 Hz
    ASSERT_TRUE(sndPlaySound("square.wav", SND_ASYNC));
    std::vector<int> s = leftChannel((size_t)(0.1 * soundSampleRate()));
    EXPECT_NEAR(measure(s, 0.0, 0.099).hz, 110.25, 11);
    EXPECT_GT(measure(s, 0.0, 0.099).peak, 10000);
    auto [start, end] = soundingSpan(leftChannel((size_t)(0.2 * soundSampleRate())));
    EXPECT_NEAR(end, 0.0998, 0.002) << "1100 frames at 11025 Hz";
    (void)start;
}
