// Inside the layer's sound: the mix of one wave and the voice-note synthesiser, in one output
// format. The SDL audio callback pulls the mix; without a device (headless backend, SDL's dummy
// or a missing sound card) the mix is advanced by the layer's clock, so the calls see waves and
// notes end at the same moments either way.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

constexpr int AUDIO_RATE = 44100;  // frames a second of the mix
constexpr int AUDIO_CHANNELS = 2;  // interleaved signed 16-bit stereo

// A decoded wave in the mix format.
struct WaveData {
    std::vector<int16_t> samples;  // interleaved, AUDIO_CHANNELS a frame
    size_t frames() const { return samples.size() / AUDIO_CHANNELS; }
    DWORD lengthMs() const { return (DWORD)((frames() * 1000 + AUDIO_RATE - 1) / AUDIO_RATE); }
};

// Reads and converts a wave file; null when it is missing, truncated, empty or not a wave.
std::shared_ptr<const WaveData> decodeWaveFile(const std::string& path);
// The same in two steps: reading and checking (quick), then converting to the mix format (the
// costly resampling); a file that reads converts, short of memory.
struct RawWave;
std::shared_ptr<RawWave> readWaveFile(const std::string& path);
std::shared_ptr<const WaveData> convertWave(RawWave& raw);
// Starts the wave whose conversion sndPlaySound left for the opening of the device (called just
// before the device opens, the mix standing still).
void startDeferredWave();

// One entry of the voice queue.
struct VoiceEntry {
    bool accent = false;
    int value = 0, length = 4, dots = 0;                     // a note
    int tempo = 120, volume = 128, mode = 0, pitch = 0;      // an accent
};

// The voice-note synthesiser: plays queued notes as a square wave and sounds the noise.
struct VoiceSynth {
    std::deque<VoiceEntry> queue;  // entries not yet finished; the front one may be sounding
    size_t capacity = 32;          // entries the queue holds (192 bytes at 6 a piece)
    bool started = false;
    // The accent in force.
    int tempo = 120, volume = 128, mode = 0, pitch = 0;
    // The note at the front, once begun.
    bool noteBegun = false;
    int64_t noteFrames = 0, noteSounding = 0, noteDone = 0;
    double phase = 0, frequency = 0;
    // The noise.
    int64_t noiseLeft = 0, noiseTotal = 0;
    int noiseSource = 0;
    uint32_t lfsr = 1;
    double noisePhase = 0;
    int16_t noiseLevel = 0;

    void reset();
    void stop();  // silence and empty the queue; the accent stays
    bool busy() const { return started && !queue.empty(); }
    // Frames until the queue has played to its end (0 when not started).
    int64_t framesLeft() const;
    // Adds the next `frames` frames into `out` (interleaved stereo), or only advances when out is
    // null. Saturates at the 16-bit limits.
    void render(int16_t* out, int64_t frames);
};

// Frames a note of this length lasts at this tempo, and the frequency of a note value.
int64_t noteLengthFrames(int tempo, int length, int dots);
double noteFrequency(int value);

// The whole mix: the wave that plays and the synthesiser.
struct AudioMix {
    std::shared_ptr<const WaveData> wave;
    size_t wavePos = 0;
    VoiceSynth voice;
    bool muted = false;  // rendered and advanced as usual, but the output is silence
    int64_t beepLeft = 0;  // frames of the message beep still to sound, over the rest
    int64_t beepPhase = 0;
    void render(int16_t* out, int64_t frames);  // out may be null: only advance
    bool wavePlaying() const { return wave && wavePos < wave->frames(); }
    bool silent() const { return !wavePlaying() && !voice.busy() && voice.noiseLeft <= 0; }
};

// The one mix of the program and its guard. Lock it around every change; the lock also brings
// the mix up to date with the clock when no device pulls it.
AudioMix& audioMix();
void audioLock();
void audioUnlock();
struct AudioGuard {
    AudioGuard() { audioLock(); }
    ~AudioGuard() { audioUnlock(); }
    AudioGuard(const AudioGuard&) = delete;
    AudioGuard& operator=(const AudioGuard&) = delete;
};
// Sounds the short message beep over whatever plays (MessageBeep).
void startBeep();
// The sound card that pulls the mix, installed when the SDL backend is chosen. Without one the mix
// runs on the clock. `lock` brings the mix up to the clock itself while no device is open.
struct AudioDevice {
    bool (*ensureOpen)();
    bool (*isOpen)();
    bool (*isPaused)();
    bool (*isPending)();
    void (*lock)();
    void (*unlock)();
};
void installAudioDevice(const AudioDevice* device);
// Called when a sound starts: a paused device resumes, and a closed one is asked for, to be opened
// at the next wait (the mix stands still until then). Returns whether a device is open. Failing to
// open one is silent: the mix then runs on the clock, for the rest of the run.
bool audioEnsureDevice();
bool audioDeviceIsOpen();
bool audioDevicePaused();   // open, but resting while nothing sounds
bool audioDevicePending();  // asked for, not yet opened: the mix stands still
// Called by the SDL backend before it waits or holds, after presenting: opens the device asked
// for, pauses it when the mix has fallen silent and closes it after a second of silence. Returns
// the milliseconds after which it wants to be called again, or -1 for never (audio_sdl.cpp).
int audioBeforeWait();
// Advances the mix to the clock's present (only used while no device is open).
void audioCatchUp();
// Holds the program (presenting first, sleeping) for `ms`, then, since a device plays a buffer
// behind the clock, a few milliseconds at a time until `done` holds, at most a quarter second more.
void audioHold(DWORD ms, bool (*done)());

// The driver-level state beside the mix: whether the voice driver is open, the wave directory,
// the name of the wave that was started last, and the test switch that fails the noise.
struct SoundDriverState {
    bool voiceOpen = false;
    bool failNoise = false;
    std::string waveName;
    std::string waveDirectory;
};
SoundDriverState& soundState();

// Hands a sound call to the headless backend's log (see platform/headless_sound.h); nothing is
// logged on any other backend.
void soundLogAdd(int call, const char* name, UINT flags, int a, int b, int c, int d, int result);
// Registers the layer's reset hook once.
void audioRegisterReset();
