// The command line as the executable's main reads it: every option alone and in combination,
// the file name that is ignored, and the mistakes that end in the usage message.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

using Action = CommandLine::Action;

// Builds the argv a C program gets: the program's name first, then the words, then a null pointer
// that the count leaves out. The pointers lead into the strings of `words`, so nothing may be
// added to it once they are taken; being a copy, it lives until the parser returns.
CommandLine parse(std::vector<std::string> words) {
    words.insert(words.begin(), "quberon");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return parseCommandLine((int)words.size(), argv.data());
}

// One command line and what it must give. An empty optional means the option was not given, which
// differs from false: "--windowed" yields false, while no option at all leaves the choice open.
struct Case {
    std::vector<std::string> words;
    Action action;
    std::optional<bool> fullscreen;
    std::optional<int> scale;
    bool mute, desktop;
    std::string error;  // a part of the message, for USAGE_ERROR
};

TEST(CommandLine, EveryOptionAndMistake) {
    // The rows fix these rules. Of "--fullscreen" and "--windowed" the later one wins, and help
    // beats version in either order. A scale may be joined by "=" or follow as its own word; 1 and
    // 8 are accepted, 0 and 9 refused. After "--" a word is no longer an option, so "--mute" there
    // mutes nothing. "-hx" is read letter by letter, and the unknown x outweighs the h. "-2" after
    // "--scale" is taken as its value and refused as such, not as an unknown option.
    const std::vector<Case> cases = {
        {{}, Action::RUN, std::nullopt, std::nullopt, false, false, ""},
        {{"--fullscreen"}, Action::RUN, true, std::nullopt, false, false, ""},
        {{"--windowed"}, Action::RUN, false, std::nullopt, false, false, ""},
        {{"--fullscreen", "--windowed"}, Action::RUN, false, std::nullopt, false, false, ""},
        {{"--scale", "3"}, Action::RUN, std::nullopt, 3, false, false, ""},
        {{"--scale=8"}, Action::RUN, std::nullopt, 8, false, false, ""},
        {{"--scale=1", "--mute", "--desktop"}, Action::RUN, std::nullopt, 1, true, true, ""},
        // a saved game's name is taken and ignored, before or after the options
        {{"GAME.QUB"}, Action::RUN, std::nullopt, std::nullopt, false, false, ""},
        {{"GAME.QUB", "--mute"}, Action::RUN, std::nullopt, std::nullopt, true, false, ""},
        {{"--", "--mute"}, Action::RUN, std::nullopt, std::nullopt, false, false, ""},
        {{"--help"}, Action::HELP, std::nullopt, std::nullopt, false, false, ""},
        {{"-h"}, Action::HELP, std::nullopt, std::nullopt, false, false, ""},
        {{"--version"}, Action::VERSION, std::nullopt, std::nullopt, false, false, ""},
        {{"--version", "--help"}, Action::HELP, std::nullopt, std::nullopt, false, false, ""},
        {{"--help", "--version"}, Action::HELP, std::nullopt, std::nullopt, false, false, ""},
        {{"--bogus"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "unknown option '--bogus'"},
        {{"-x"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "unknown option '-x'"},
        {{"--mute=yes"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "'--mute' takes no value"},
        {{"--help=me"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "'--help' takes no value"},
        {{"-hx"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "unknown option '-x'"},
        {{"--scale"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "'--scale' needs a value"},
        {{"--scale", "0"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "not '0'"},
        {{"--scale", "9"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "not '9'"},
        {{"--scale", "2x"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "not '2x'"},
        {{"--scale", ""}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "not ''"},
        {{"--scale", "-2"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "not '-2'"},
        {{"--replay"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "'--replay' needs a value"},
        {{"--replay", "r.qrec", "--replay-speed", "0"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false,
         "--replay-speed takes a number above 0, not '0'"},
        {{"--replay-speed", "fast"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "not 'fast'"},
        {{"--replay-speed", "inf"}, Action::USAGE_ERROR, std::nullopt, std::nullopt, false, false, "not 'inf'"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Puts the whole command line into the trace, for example "quberon --scale 3", since a
        // failure in the loop would otherwise not tell which row it came from.
        for (const std::string& w : c.words) shown += " " + w;
        SCOPED_TRACE("quberon" + shown);
        CommandLine line = parse(c.words);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::USAGE_ERROR) {
            // Looks for a part of the message, so its wording around that part can change without
            // touching the table. The settings are not compared after a mistake; such rows carry
            // mere fillers there.
            EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
            continue;
        }
        // Compares the optionals themselves, so a setting filled in with a default when no option
        // was given would fail.
        EXPECT_EQ(line.start.fullscreen, c.fullscreen);
        EXPECT_EQ(line.start.scale, c.scale);
        EXPECT_EQ(line.start.mute, c.mute);
        EXPECT_EQ(line.desktop, c.desktop);
    }
}

// Playing a recording back: the file, the pace and whether a window shows it.
TEST(CommandLine, ReplayOptions) {
    CommandLine plain = parse({});
    EXPECT_EQ(plain.replay, "");
    // Exact comparison is sound here: 1.0 and the 2.5 below both have exact binary forms.
    EXPECT_EQ(plain.replaySpeed, 1.0);
    EXPECT_FALSE(plain.headless);
    CommandLine fast = parse({"--replay", "runs/3.qrec", "--replay-speed", "2.5"});
    // Playback is no action of its own; it remains RUN with the recording's name filled in.
    EXPECT_EQ(fast.action, Action::RUN);
    EXPECT_EQ(fast.replay, "runs/3.qrec");
    EXPECT_EQ(fast.replaySpeed, 2.5);
    EXPECT_FALSE(fast.headless);
    // Covers the joined "=" form and an option placed before the recording; only here is the
    // window left out, as the run above shows that a replay alone does not do so.
    CommandLine headless = parse({"--headless", "--replay=3.qrec"});
    EXPECT_EQ(headless.replay, "3.qrec");
    EXPECT_TRUE(headless.headless);
}

// The help names every option the parser takes, and --version names the version of the build.
TEST(CommandLine, HelpAndVersionTexts) {
    std::string help = helpText("quberon");
    // Options with a value are searched together with their placeholder, so the help must also
    // show that a value is expected. A new option has to be added to this list by hand to be
    // covered.
    for (const char* option : {"--fullscreen", "--windowed", "--scale N", "--mute", "--desktop", "--help", "--version",
                               "--replay FILE", "--replay-speed N", "--headless"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // rfind with position 0 can match only at the very start, so this is a test for a prefix: the
    // result is 0 or npos.
    EXPECT_EQ(help.rfind("Usage: quberon ", 0), 0u);
    // the version the start-up picture shows
    EXPECT_EQ(versionText().rfind("quberon 1.0.3\n", 0), 0u) << versionText();
    // The number above is written out and must be changed along with the build's version; its line
    // break makes sure nothing follows it on the first line, so "1.0.31" would not pass.
    EXPECT_NE(versionText().find("GPL version 3 or later"), std::string::npos);
}

}  // namespace
