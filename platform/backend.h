// Choosing the backend the layer runs on: the SDL2 one for the real program, the headless one for
// tests. One of these is called before any other call of the layer.
#pragma once

// The real backend: native windows, input, presenting scaled framebuffers. Returns false (after
// printing why) when SDL cannot start; the program should then end.
bool selectSdlBackend();
// The test backend: virtual clock, scripted input, no screen (see platform/headless.h).
void selectHeadlessBackend();

// REPLAY: a recorded run played back (the recording's clock and input; see platform/recording.h).
enum class BackendKind { NONE, SDL, HEADLESS, REPLAY };
BackendKind currentBackendKind();
