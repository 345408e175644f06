// Parsing the command line with getopt_long. The messages are the program's own, so a test sees
// exactly what the player would.
#include "shell/command_line.h"

#include <getopt.h>

#include <cmath>
#include <cstdlib>

#include "quberon_config.h"

namespace {

// Turns the program's arguments into a CommandLine: what to do, the start settings, the replay
// settings, or a usage error with its text. parseCommandLine loops over getopt_long, has values
// checked by parseScale and parseSpeed, and returns at the first bad option with a result built by
// usageError. Nothing is printed here; messages, help and version text go back to the caller as
// strings. The values below start at 256 so that none can equal a character such as 'h', which
// comes back through the same return value.
enum LongOnly { WINDOWED = 256, FULLSCREEN, SCALE, MUTE, DESKTOP, VERSION, REPLAY, REPLAY_SPEED, HEADLESS };

// A null flag makes getopt_long return the row's last field. A new option needs a value in
// LongOnly, a row here and a case in parseCommandLine; without the case it ends in the default
// branch and is rejected. The row of zeros marks the end for getopt_long.
const option LONG_OPTIONS[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, VERSION},
    {"fullscreen", no_argument, nullptr, FULLSCREEN},
    {"windowed", no_argument, nullptr, WINDOWED},
    {"scale", required_argument, nullptr, SCALE},
    {"mute", no_argument, nullptr, MUTE},
    {"desktop", no_argument, nullptr, DESKTOP},
    {"replay", required_argument, nullptr, REPLAY},
    {"replay-speed", required_argument, nullptr, REPLAY_SPEED},
    {"headless", no_argument, nullptr, HEADLESS},
    {nullptr, 0, nullptr, 0},
};

// A whole number from 1 to MAX_SCALE, nothing else.
bool parseScale(const char* text, int* scale) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // `end == text` catches input with no number and `*end` catches trailing text such as "2x". A
    // number too large for long comes back as the largest long and fails the range check.
    if (end == text || *end != '\0' || value < 1 || value > MAX_SCALE) return false;
    *scale = (int)value;
    return true;
}

// A number above 0 and nothing else.
bool parseSpeed(const char* text, double* speed) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // `!(value > 0)` also turns away "nan", which `value <= 0` would let through. isfinite refuses
    // "inf" and numbers that overflow, such as "1e999".
    if (end == text || *end != '\0' || !(value > 0) || !std::isfinite(value)) return false;
    *speed = value;
    return true;
}

// What getopt_long rejected: a long option given a value it does not take (optopt is then the
// option's value), an unknown short option inside a word, or an unknown word.
std::string unknownOptionMessage(const char* word) {
    // This search has to come before the character message: for "--mute=1" optopt is MUTE, 259,
    // which does not fit a char. For an unknown long word optopt is 0, and the word itself is
    // quoted.
    for (const option& o : LONG_OPTIONS)
        if (o.name != nullptr && o.val == optopt && optopt != 0)
            return std::string("option '--") + o.name + "' takes no value";
    if (optopt != 0) return std::string("unknown option '-") + char(optopt) + "'";
    return std::string("unknown option '") + word + "'";
}

// Starts from a fresh CommandLine, so settings read before the error are not carried into the
// result.
CommandLine usageError(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::USAGE_ERROR;
    line.error = std::move(error);
    return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine line;
    opterr = 0;  // the messages below replace getopt's own
    optind = 0;  // a full restart, so the parser can be called more than once
    int scale = 0;
    for (;;) {
        int index = -1;
        // The leading ':' reports a missing argument apart from an unknown option.
        int c = getopt_long(argc, argv, ":h", LONG_OPTIONS, &index);
        // Words that are not options are left unread, which is why a FILE has no effect.
        if (c == -1) break;
        switch (c) {
            case 'h': line.action = CommandLine::Action::HELP; break;
            case VERSION:
                // Version replaces just the default action, while 'h' overwrites whatever is set,
                // so help wins in either order.
                if (line.action == CommandLine::Action::RUN) line.action = CommandLine::Action::VERSION;
                break;
            case FULLSCREEN: line.start.fullscreen = true; break;
            // Shares one flag with --fullscreen, so the later of the two on the line decides.
            case WINDOWED: line.start.fullscreen = false; break;
            case SCALE:
                if (!parseScale(optarg, &scale))
                    return usageError("--scale takes a whole number from 1 to " + std::to_string(MAX_SCALE) +
                                      ", not '" + optarg + "'");
                line.start.scale = scale;
                break;
            case MUTE: line.start.mute = true; break;
            case DESKTOP: line.desktop = true; break;
            case REPLAY: line.replay = optarg; break;
            case REPLAY_SPEED:
                if (!parseSpeed(optarg, &line.replaySpeed))
                    return usageError(std::string("--replay-speed takes a number above 0, not '") + optarg + "'");
                break;
            case HEADLESS: line.headless = true; break;
            // A value can be missing only when the option is the last word, and optind has already
            // moved past it, so the word before optind is the option to name.
            case ':': return usageError(std::string("option '") + argv[optind - 1] + "' needs a value");
            default: return usageError(unknownOptionMessage(argv[optind - 1]));
        }
    }
    // Checked after the loop so that --headless may stand before --replay. With --help or
    // --version the rule is skipped, since nothing is played.
    if (line.action == CommandLine::Action::RUN && line.headless && line.replay.empty())
        return usageError("--headless plays a recording back: it needs --replay FILE");
    return line;
}

std::string helpText(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]... [FILE]\n"
           "Found a company, plan its business and fill an office tower, quarter by quarter.\n"
           "A FILE is ignored: every start begins with a new company.\n"
           "\n"
           "      --fullscreen  start in fullscreen\n"
           "      --windowed    start in a window\n"
           "      --scale N     show the screen N times its size (1 to " +
           std::to_string(MAX_SCALE) +
           ")\n"
           "      --mute        start with the sound off\n"
           "      --desktop     keep saved games and the hall of fame in the data home\n"
           "                    ($XDG_DATA_HOME/quberon), as the desktop entry does\n"
           "  -h, --help        show this help and exit\n"
           "      --version     show the version and exit\n"
           "\n"
           "Every run is recorded in the data home; to play a recording back:\n"
           "      --replay FILE     in a window, checking every quarter against the recording\n"
           "      --replay-speed N  at N times its pace (a number above 0)\n"
           "      --headless        without a window, as fast as it goes\n"
           "\n"
           "Keys of the window: Alt+Enter or F11 fullscreen, Ctrl+Plus and Ctrl+Minus the scale,\n"
           "Ctrl+M the sound off and on.\n";
}

std::string versionText() {
    // QUBERON_VERSION is joined to its neighbours at compile time, so it has to be a string
    // literal.
    return "quberon " QUBERON_VERSION
           "\n"
           "Copyright (C) 2026 the Quberon developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
