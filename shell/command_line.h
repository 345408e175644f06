// The program's command line: the options it takes, what they ask for, and the texts of --help
// and --version. A file name given after the options is ignored: every start is a new company.
#pragma once

#include <string>

#include "platform/start_options.h"

struct CommandLine {
    enum class Action { RUN, HELP, VERSION, USAGE_ERROR };
    Action action = Action::RUN;
    StartOptions start;
    // Started from the desktop entry: the player's files go to the data home, not the current
    // directory (which is then the home directory).
    bool desktop = false;
    std::string error;  // what was wrong, for USAGE_ERROR
    // Playing a recorded run back instead of playing: the recording, in a window at `replaySpeed`
    // times its pace, or with `headless` as fast as it goes.
    std::string replay;
    double replaySpeed = 1;
    bool headless = false;
};

CommandLine parseCommandLine(int argc, char** argv);

std::string helpText(const std::string& program);
std::string versionText();

constexpr int MAX_SCALE = 8;
