// Choosing the headless backend: part of the headless library, which the tests link and the
// program does not.
#include "platform/backend.h"
#include "platform/internal/core_state.h"

std::unique_ptr<Backend> makeHeadlessBackend();  // headless.cpp

void selectHeadlessBackend() {
    if (currentBackendKind() == BackendKind::HEADLESS) return;
    setBackend(makeHeadlessBackend());
}
