// Where the program looks for its waves and where the player's files go: the wave directory is
// the first candidate holding a wave file, $QUBERON_DATA_DIR comes last and only when set, and the
// data home follows XDG_DATA_HOME and HOME, is made when it is missing and becomes the current
// directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/internal/core_state.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

// A scratch directory, removed afterwards.
struct Scratch {
    fs::path root;
    Scratch() {
        char name[] = "/tmp/quberon-paths-XXXXXX";
        root = mkdtemp(name);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string dir(const std::string& name, const std::vector<std::string>& files = {}) const {
        fs::create_directories(root / name);
        for (const std::string& f : files) std::ofstream(root / name / f) << "x";
        return (root / name).string();
    }
};

// Sets or unsets an environment variable for the life of the object.
struct EnvironmentVariable {
    std::string name;
    std::optional<std::string> saved;
    EnvironmentVariable(std::string n, std::optional<std::string> value) : name(std::move(n)) {
        if (const char* old = std::getenv(name.c_str())) saved = old;
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    ~EnvironmentVariable() {
        if (saved) setenv(name.c_str(), saved->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

// Runs in `directory` and comes back to the directory it started in.
struct InDirectory {
    fs::path before = fs::current_path();
    explicit InDirectory(const std::string& directory) { fs::current_path(directory); }
    ~InDirectory() { fs::current_path(before); }
};

TEST(WaveDirectory, TheFirstCandidateHoldingAWaveFile) {
    Scratch s;
    std::string missing = (s.root / "missing").string();
    std::string empty = s.dir("empty");
    std::string other = s.dir("other", {"readme.txt", "theme.wave"});
    std::string folderNamedWave = s.dir("folder");
    fs::create_directories(fs::path(folderNamedWave) / "theme.wav");
    std::string first = s.dir("first", {"click.wav"});
    std::string second = s.dir("second", {"theme.wav"});
    struct Case {
        std::vector<std::string> candidates;
        std::string found;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{missing, empty, other, folderNamedWave}, ""},
        {{missing, empty, first, second}, first},
        {{second, first}, second},
        {{other, second}, second},
    };
    for (const Case& c : cases) EXPECT_EQ(firstDirectoryWithWaves(c.candidates), c.found);
}

TEST(WaveDirectory, TheEnvironmentsDirectoryComesLastAndOnlyWhenSet) {
    {
        EnvironmentVariable unset("QUBERON_DATA_DIR", std::nullopt);
        std::vector<std::string> candidates = waveDirectoryCandidates();
        ASSERT_FALSE(candidates.empty());
        for (const std::string& c : candidates) EXPECT_FALSE(c.empty());
        EXPECT_EQ(candidates.back(), executableDirectory());
    }
    {
        EnvironmentVariable empty("QUBERON_DATA_DIR", "");
        EXPECT_EQ(waveDirectoryCandidates().back(), executableDirectory());
    }
    EnvironmentVariable set("QUBERON_DATA_DIR", "/opt/waves/");
    std::vector<std::string> candidates = waveDirectoryCandidates();
    EXPECT_EQ(candidates.back(), "/opt/waves");
    // The build's own waves lie beside the test programs, so they are found before it.
    EXPECT_EQ(firstDirectoryWithWaves(candidates), executableDirectory());
}

// The real backend's data directory (the base implementation the SDL backend keeps).
TEST(DataHome, FollowsXdgDataHomeThenHome) {
    selectHeadlessBackend();
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/x/data", "/home/p", "/x/data/quberon"},
        {std::nullopt, "/home/p", "/home/p/.local/share/quberon"},
        {"", "/home/p", "/home/p/.local/share/quberon"},
        {"relative/data", "/home/p", "/home/p/.local/share/quberon"},
        {"/x/data", std::nullopt, "/x/data/quberon"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "relative", ""},
    };
    for (const Case& c : cases) {
        EnvironmentVariable xdg("XDG_DATA_HOME", c.xdg);
        EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(backend()->Backend::dataDirectory(), c.expected)
            << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

// The data directory the backend names, set for one test and forgotten after it.
struct DataDirectory {
    explicit DataDirectory(const std::string& path) {
        selectHeadlessBackend();
        headlessSetDataDirectory(path);
    }
    ~DataDirectory() { headlessSetDataDirectory(""); }
};

TEST(DataHome, IsMadeAndEntered) {
    Scratch s;
    std::string start = s.dir("start");
    InDirectory in(start);
    DataDirectory data((s.root / "deep/data/quberon").string());
    ASSERT_TRUE(enterDataHome());
    EXPECT_EQ(fs::current_path(), s.root / "deep/data/quberon");
    struct stat made;
    ASSERT_EQ(stat((s.root / "deep/data/quberon").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    // a second start finds it there
    fs::current_path(start);
    ASSERT_TRUE(enterDataHome());
    EXPECT_EQ(fs::current_path(), s.root / "deep/data/quberon");
}

TEST(DataHome, WithoutOneTheCurrentDirectoryStays) {
    Scratch s;
    std::string start = s.dir("start");
    std::ofstream(s.root / "blocked") << "not a directory";
    InDirectory in(start);
    // the data directory would be a file, or lie below one; or there is none
    for (std::string path : {(s.root / "blocked").string(), (s.root / "blocked/quberon").string(), std::string()}) {
        DataDirectory data(path);
        EXPECT_FALSE(enterDataHome()) << path;
        EXPECT_EQ(fs::current_path(), fs::path(start));
    }
}

// Tried by writing, so even root sees that /proc takes no files; nothing is left behind.
TEST(DataHome, WhetherTheCurrentDirectoryTakesFiles) {
    Scratch s;
    std::string writable = s.dir("writable");
    {
        InDirectory in(writable);
        EXPECT_TRUE(currentDirectoryWritable());
    }
    EXPECT_TRUE(fs::is_empty(writable));
    InDirectory in("/proc");
    EXPECT_FALSE(currentDirectoryWritable());
}

}  // namespace
