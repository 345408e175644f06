// The audio output of the SDL backend. The device is opened when something is to sound, but only
// once the program next waits, after what it drew has been presented, so that opening a sound
// driver never delays a frame; until then the mix stands still. While nothing sounds the device is
// paused, and after a second of silence it is closed, so that no audio thread wakes while the
// program waits; the next sound opens it again. Without a device (the headless backend, no sound
// card, an audio driver that will not start) the mix runs on the clock instead, so nothing the
// program sees changes.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/audio_mixer.h"
#include "platform/audio_quiet.h"
#include "platform/kernel.h"

namespace {

constexpr DWORD CLOSE_AFTER_SILENCE_MS = 1000;
constexpr DWORD SOUND_END_MARGIN_MS = 30;

SDL_AudioDeviceID device = 0;
bool wanted = false;   // a sound started while no device was open: open one at the next wait
bool failed = false;   // no driver would start: the mix runs on the clock for good
bool paused = false;
bool silenceNoted = false;  // the main thread saw the mix silent since `silentSince`
DWORD silentSince = 0;

void SDLCALL pullMix(void*, Uint8* stream, int bytes) {
    int frames = bytes / (int)(AUDIO_CHANNELS * sizeof(int16_t));
    audioMix().render(reinterpret_cast<int16_t*>(stream), frames);
}

void closeDevice() {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
    paused = false;
    silenceNoted = false;
}

// Stops the callback before the mix it reads is destroyed at exit.
void closeDeviceAtExit() { closeDevice(); }

// The one line a player without sound sees, instead of the audio library's own messages.
bool soundIsOff() {
    std::fprintf(stderr, "quberon: sound is off (%s)\n", SDL_GetError());
    return false;
}

bool openDevice() {
    silenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return soundIsOff();
    SDL_AudioSpec want{};
    want.freq = AUDIO_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = AUDIO_CHANNELS;
    want.samples = 1024;
    want.callback = pullMix;
    // No changes allowed: SDL converts from our format to whatever the hardware takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        soundIsOff();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    static bool atExitSet = false;
    if (!atExitSet) std::atexit(closeDeviceAtExit);
    atExitSet = true;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void resume() {
    silenceNoted = false;
    if (!paused) return;
    paused = false;
    SDL_PauseAudioDevice(device, 0);
}

// How long the mix has still to sound: the longest of the wave, the notes and the noise.
DWORD mixLeftMs(bool* silent) {
    SDL_LockAudioDevice(device);
    const AudioMix& mix = audioMix();
    *silent = mix.silent();
    int64_t frames = mix.wavePlaying() ? int64_t(mix.wave->frames() - mix.wavePos) : 0;
    frames = std::max(frames, mix.voice.framesLeft());
    frames = std::max(frames, mix.voice.noiseLeft);
    SDL_UnlockAudioDevice(device);
    return DWORD(frames * 1000 / AUDIO_RATE);
}

bool ensureDevice() {
    if (failed) return false;
    if (device) resume();
    else wanted = true;
    return device != 0;
}

bool deviceIsOpen() { return device != 0; }
bool deviceIsPaused() { return device != 0 && paused; }
bool deviceIsPending() { return wanted && device == 0; }

void lockDevice() {
    if (device)
        SDL_LockAudioDevice(device);
    else
        audioCatchUp();
}

void unlockDevice() {
    if (device) SDL_UnlockAudioDevice(device);
}

}  // namespace

const AudioDevice* sdlAudioDevice() {
    static const AudioDevice sdlDevice = {ensureDevice,    deviceIsOpen, deviceIsPaused,
                                          deviceIsPending, lockDevice,   unlockDevice};
    return &sdlDevice;
}

int audioBeforeWait() {
    if (wanted && !device) {
        // The mix stood still while the device was pending; it starts from there now.
        startDeferredWave();
        audioCatchUp();
        wanted = false;
        if (!openDevice()) failed = true;
    }
    if (!device) return -1;
    bool silent = false;
    DWORD left = mixLeftMs(&silent);
    if (!silent) {
        // A program that waits without end must still wake to rest the device when the sound is
        // over: once, just after its end (the device plays a little behind the mix).
        silenceNoted = false;
        return int(left + SOUND_END_MARGIN_MS);
    }
    DWORD now = GetTickCount();
    if (!silenceNoted) {
        silenceNoted = true;
        silentSince = now;
        paused = true;
        SDL_PauseAudioDevice(device, 1);
    }
    DWORD quiet = now - silentSince;
    if (quiet < CLOSE_AFTER_SILENCE_MS) return (int)(CLOSE_AFTER_SILENCE_MS - quiet);
    // The clock-driven mix takes over from the present.
    closeDevice();
    audioCatchUp();
    return -1;
}
