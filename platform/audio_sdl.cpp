// The audio output of the SDL backend: the device is opened the first time something is to sound,
// and its callback pulls the mix. Without a device (the headless backend, no sound card, an audio
// driver that will not start) the mix runs on the clock instead, so nothing the program sees
// changes.
#include <SDL.h>

#include <cstdlib>

#include "platform/audio_mixer.h"
#include "platform/backend.h"

namespace {

SDL_AudioDeviceID device = 0;
bool deviceTried = false;

void SDLCALL pullMix(void*, Uint8* stream, int bytes) {
    int frames = bytes / (int)(AUDIO_CHANNELS * sizeof(int16_t));
    audioMix().render(reinterpret_cast<int16_t*>(stream), frames);
}

// Stops the callback before the mix it reads is destroyed at exit.
void closeDeviceAtExit() {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = AUDIO_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = AUDIO_CHANNELS;
    want.samples = 1024;
    want.callback = pullMix;
    // No changes allowed: SDL converts from our format to whatever the hardware takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    std::atexit(closeDeviceAtExit);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

bool ensureDevice() {
    if (!deviceTried && currentBackendKind() == BackendKind::SDL) {
        deviceTried = true;
        // The clock-driven mix is brought to the present before the device takes over.
        audioCatchUp();
        openDevice();
    }
    return device != 0;
}

bool deviceIsOpen() { return device != 0; }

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
    static const AudioDevice sdlDevice = {ensureDevice, deviceIsOpen, lockDevice, unlockDevice};
    return &sdlDevice;
}
