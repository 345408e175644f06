// The executable's own entry: the real (SDL2) backend, then the program's entry procedure.
#include "platform/backend.h"
#include "platform/win16.h"
#include "shell/entry.h"

namespace {
constexpr HINSTANCE PROGRAM_INSTANCE = 1;
}

int main() {
    if (!selectSdlBackend()) return 1;
    char commandLine[] = "";
    return WinMain(PROGRAM_INSTANCE, 0, commandLine, SW_SHOWNORMAL);
}
