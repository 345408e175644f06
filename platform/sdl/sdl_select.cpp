// Choosing the SDL backend: its window and input, and its sound card for the mix. Part of the SDL
// backend library, so a program that never calls this links no SDL.
#include "platform/audio_mixer.h"
#include "platform/backend.h"
#include "platform/internal/core_state.h"

std::unique_ptr<Backend> makeSdlBackend();  // sdl_backend.cpp, null when SDL cannot start
const AudioDevice* sdlAudioDevice();        // audio_sdl.cpp

bool selectSdlBackend() {
    if (currentBackendKind() == BackendKind::SDL) return true;
    std::unique_ptr<Backend> b = makeSdlBackend();
    if (!b) return false;
    setBackend(std::move(b));
    installAudioDevice(sdlAudioDevice());
    return true;
}
