// Backend selection: the layer runs on exactly one backend at a time, and that backend is also the
// kernel's clock. Each backend's library chooses it (platform/sdl/sdl_select.cpp for the program,
// platform/headless/headless_select.cpp for the tests), so the program carries no test backend.
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/internal/core_state.h"
#include "platform/menu_internal.h"
#include "platform/trace.h"

namespace {
std::unique_ptr<Backend>& slot() {
    static std::unique_ptr<Backend> b;
    return b;
}
}  // namespace

// A call of the layer before any backend was chosen is a fault of the program: it stops loudly.
Backend* backend() {
    if (!slot()) {
        std::fputs("platform: the layer was called before a backend was chosen\n", stderr);
        std::abort();
    }
    return slot().get();
}

void setBackend(std::unique_ptr<Backend> b) {
    slot() = std::move(b);
    setKernelClock(slot().get());
    installMenuBar();
}

// The chosen backend, leaving none (a recording or a replay wraps it).
std::unique_ptr<Backend> takeBackend() {
    setKernelClock(nullptr);
    return std::move(slot());
}

BackendKind currentBackendKind() { return slot() ? slot()->kind() : BackendKind::NONE; }

void traceLine(const char* text) {
    if (text != nullptr && currentBackendKind() != BackendKind::NONE) backend()->traceLine(text);
}
