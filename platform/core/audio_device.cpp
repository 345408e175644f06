// The mix's way to the sound card: through the device the SDL backend installs, or, with none, on
// the layer's clock alone.
#include "platform/audio_mixer.h"

namespace {
const AudioDevice* installedDevice = nullptr;
}

void installAudioDevice(const AudioDevice* device) { installedDevice = device; }

bool audioEnsureDevice() { return installedDevice && installedDevice->ensureOpen(); }

bool audioDeviceIsOpen() { return installedDevice && installedDevice->isOpen(); }
bool audioDevicePaused() { return installedDevice && installedDevice->isPaused(); }
bool audioDevicePending() { return installedDevice && installedDevice->isPending(); }

void audioLock() {
    if (installedDevice)
        installedDevice->lock();
    else
        audioCatchUp();
}

void audioUnlock() {
    if (installedDevice) installedDevice->unlock();
}
