// The start-up of a test program that links the whole game: the headless backend chosen and the
// game prepared as WinMain prepares it, before any test runs, so a test may call any part of the
// game without running the entry procedure first.
#include "platform/backend.h"
#include "shell/startup.h"

namespace {

[[maybe_unused]] const bool gameStarted = (selectHeadlessBackend(), prepareGame(), true);

}  // namespace
