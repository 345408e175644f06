// The executable's own entry: the command line, the real (SDL2) backend, the directory the
// player's files go to, the recording of the run, then the program's entry procedure. With
// --replay it plays a recording back instead.
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/paths.h"
#include "platform/recording.h"
#include "platform/start_options.h"
#include "platform/win16.h"
#include "shell/command_line.h"
#include "shell/entry.h"
#include "shell/run_recording.h"

namespace {

constexpr HINSTANCE PROGRAM_INSTANCE = 1;
constexpr int USAGE_STATUS = 2;

int replay(const CommandLine& line) {
    if (!line.headless && !selectSdlBackend()) return 1;
    std::string report;
    int status = replayRecording(line.replay, !line.headless, line.replaySpeed, report);
    std::fprintf(stderr, "%s\n", report.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = "quberon";
    CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::HELP: std::printf("%s", helpText(program).c_str()); return 0;
        case CommandLine::Action::VERSION: std::printf("%s", versionText().c_str()); return 0;
        case CommandLine::Action::USAGE_ERROR:
            std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), line.error.c_str(), helpText(program).c_str());
            return USAGE_STATUS;
        case CommandLine::Action::RUN: break;
    }
    if (!line.replay.empty()) return replay(line);
    setStartOptions(line.start);
    if (!selectSdlBackend()) return 1;
    // Saves and the hall of fame are written to the current directory; from the desktop entry
    // that would be the home directory, and in a read-only one they would be lost. Decided
    // before the recording starts, so a replay does not expect the question.
    if (line.desktop || !currentDirectoryWritable()) enterDataHome();
    recordThisRun();
    char commandLine[] = "";
    int result = WinMain(PROGRAM_INSTANCE, 0, commandLine, SW_SHOWNORMAL);
    stopRecording();
    return result;
}
