// Backend selection: the layer runs on exactly one backend at a time, and that backend is also the
// kernel's clock. The SDL backend is chosen in platform/sdl_select.cpp, which only the program links.
#include "platform/backend.h"

#include "platform/internal/core_state.h"

std::unique_ptr<Backend> makeHeadlessBackend();  // headless.cpp

namespace {
std::unique_ptr<Backend>& slot() {
    static std::unique_ptr<Backend> b;
    return b;
}
}  // namespace

// A program that chose nothing runs headless, so no call of the layer ever meets a null backend.
Backend* backend() {
    if (!slot()) selectHeadlessBackend();
    return slot().get();
}

void setBackend(std::unique_ptr<Backend> b) {
    slot() = std::move(b);
    setKernelClock(slot().get());
}

BackendKind currentBackendKind() { return slot() ? slot()->kind() : BackendKind::NONE; }

void selectHeadlessBackend() {
    if (currentBackendKind() == BackendKind::HEADLESS) return;
    setBackend(makeHeadlessBackend());
}
