// The executable's own entry: the real (SDL2) backend, the recording of the run, then the
// program's entry procedure. "--replay FILE" plays a recording back instead (in a window, at
// "--replay-speed N" times its pace, or with "--headless" as fast as it goes).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/recording.h"
#include "platform/win16.h"
#include "shell/entry.h"
#include "shell/run_recording.h"

namespace {

constexpr HINSTANCE PROGRAM_INSTANCE = 1;

struct ReplayOptions {
    const char* path = nullptr;
    bool headless = false;
    double speed = 1;
};

// Returns false for arguments it cannot use; anything else on the line is left alone, as the
// program ignores its command line.
bool readReplayOptions(int argc, char** argv, ReplayOptions& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--replay") == 0 && i + 1 < argc) {
            options.path = argv[++i];
        } else if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--replay-speed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            options.speed = std::strtod(argv[++i], &end);
            if (!end || *end || !(options.speed > 0)) return false;
        }
    }
    return true;
}

int replay(const ReplayOptions& options) {
    if (!options.headless && !selectSdlBackend()) return 1;
    std::string report;
    int status = replayRecording(options.path, !options.headless, options.speed, report);
    std::fprintf(stderr, "%s\n", report.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    if (!readReplayOptions(argc, argv, options)) {
        std::fprintf(stderr, "quberon: --replay-speed takes a number above 0\n");
        return 2;
    }
    if (options.path) return replay(options);
    if (!selectSdlBackend()) return 1;
    recordThisRun();
    char commandLine[] = "";
    int result = WinMain(PROGRAM_INSTANCE, 0, commandLine, SW_SHOWNORMAL);
    stopRecording();
    return result;
}
