// Backend selection: the layer runs on exactly one backend at a time.
#include "platform/backend.h"

#include "platform/internal/core_state.h"

std::unique_ptr<Backend> makeHeadlessBackend();  // headless.cpp
std::unique_ptr<Backend> makeSdlBackend();       // sdl_backend.cpp, null when SDL cannot start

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

void setBackend(std::unique_ptr<Backend> b) { slot() = std::move(b); }
std::unique_ptr<Backend> takeBackend() { return std::move(slot()); }

BackendKind currentBackendKind() { return slot() ? slot()->kind() : BackendKind::NONE; }

bool selectSdlBackend() {
    if (currentBackendKind() == BackendKind::SDL) return true;
    std::unique_ptr<Backend> b = makeSdlBackend();
    if (!b) return false;
    setBackend(std::move(b));
    return true;
}

void selectHeadlessBackend() {
    if (currentBackendKind() == BackendKind::HEADLESS) return;
    setBackend(makeHeadlessBackend());
}
