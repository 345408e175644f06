// Autosave and resume in the running program: each closed quarter goes into the ring of twelve in
// the data directory, the oldest replaced first; a failure is told once and the game goes on; a run
// left out of order offers its newest autosave after the start-up picture, and one ended in order
// (Quit, the player's own save) offers nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>

#include "files/autosave.h"
#include "files/saved_games.h"
#include "platform/file_io.h"
#include "platform/msgbox.h"
#include "platform/user_dirs.h"
#include "shell/globals.h"
#include "shell_harness.h"
#include "sim/clock.h"
#include "sim/game_state.h"

namespace {

// What closing the main window asks before the program ends.
const std::string SAVE_QUESTION = "Save current changes: (Untitled)";

namespace fs = std::filesystem;

class Autosave : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quberon-autosave-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
        previous = fs::current_path();
        fs::current_path(dataDir);
        freshProgram();
        headlessSetDataDirectory(dataDir + "/quberon");
        headlessOnWindow("Quberon", [this](HWND box) { answerBox(box); });
        closeStatementsAtOnce();
    }
    // The year-end statements close at once, so every quarter takes its fifteen seconds.
    static void closeStatementsAtOnce() {
        headlessOnWindow("DIALOG_FINANCE",
                         [](HWND d) { PostMessage(d, WM_LBUTTONDOWN, 0, MAKELONG(100, 100)); });
    }
    void TearDown() override {
        filesFailWritesAfter(-1);
        headlessClearReactions();
        headlessSetDataDirectory("");
        fs::current_path(previous);
        fs::remove_all(dataDir);
    }

    // Message boxes are answered from `answers` in turn (IDNO once they run out), at once: a
    // scripted click would wait behind the rest of the script.
    void answerBox(HWND box) {
        char text[512] = {};
        messageBoxText(box, text, sizeof text);
        boxes.push_back(text);
        int button = IDNO;
        if (!answers.empty()) {
            button = answers.front();
            answers.erase(answers.begin());
        }
        RECT r;
        if (!messageBoxButtonRect(box, button, &r)) button = IDOK;
        PostMessage(box, WM_COMMAND, button, 0);
    }

    // Starts a company named `name` and lets `quarters` slow quarters pass with no events.
    void playQuarters(const char* name, int quarters, std::function<void()> atEnd = {}) {
        closeStartupPicture();
        headlessType("DIALOG_SETUP", name);
        headlessKey("DIALOG_SETUP", VK_RETURN);
        headlessMenuCommand(MAIN_TITLE, 408, 300);  // "No Events"
        for (int q = 0; q < quarters; ++q) headlessCall([] {}, 15100);
        headlessCall([] {}, 200);
        if (atEnd) headlessCall(atEnd);
    }

    // The program ends as a crash would leave it: nothing after the last tick runs.
    void endOutOfOrder() {
        headlessCall([] { throw std::runtime_error("killed"); });
        EXPECT_THROW(runProgram(), std::runtime_error);
    }

    std::string autosaves() { return dataDir + "/quberon/autosave"; }
    bool markLeft() { return fs::exists(autosaves() + "/running"); }
    size_t autosaveCount() {
        size_t n = 0;
        if (fs::exists(autosaves()))
            for (auto& entry : fs::directory_iterator(autosaves()))
                n += entry.path().extension() == ".QUB";
        return n;
    }

    std::string dataDir;
    fs::path previous;
    std::vector<int> answers;
    std::vector<std::string> boxes;
};

TEST_F(Autosave, EveryClosedQuarterGoesIntoTheRingAndTheOldestIsReplaced) {
    std::vector<uint8_t> firstQuarter(SAVE_FILE_SIZE);
    playQuarters("Ring Co", 14, [] {});
    headlessCall([&] {
        EXPECT_EQ(autosaveCount(), size_t(AUTOSAVE_RING));
        // Fourteen quarters: slots 1 and 2 were written again, slot 2 last.
        int64_t newest = -1;
        int newestSlot = -1;
        for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
            int64_t t = fileModifiedTime(autosavePath(slot));
            if (t > newest) newest = t, newestSlot = slot;
        }
        EXPECT_EQ(newestSlot, 1);
        std::ifstream in(autosavePath(1), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_EQ(bytes.size(), size_t(SAVE_FILE_SIZE));
        GameState saved;
        std::memcpy(&saved, bytes.data(), SAVE_FILE_SIZE);
        EXPECT_STREQ(saved.companyName, "Ring Co");
        EXPECT_EQ(saved.year * 4 + saved.quarter, game.year * 4 + game.quarter);
        EXPECT_TRUE(markLeft());
    });
    headlessCloseWindow(MAIN_TITLE);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_FALSE(markLeft()) << "an orderly end clears the mark";
    EXPECT_EQ(boxes, std::vector<std::string>{SAVE_QUESTION});  // closing asks, answered No
}

TEST_F(Autosave, ARestartedProgramReplacesTheOldestFirst) {
    ASSERT_TRUE(makeDirectories(autosaves()));
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
        std::ofstream(autosavePath(slot)) << "old";
        struct timespec times[2] = {{1000000 + (slot == 7 ? 0 : 100 + slot), 0},
                                    {1000000 + (slot == 7 ? 0 : 100 + slot), 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, autosavePath(slot).c_str(), times, 0), 0);
    }
    playQuarters("Restart Co", 1);
    headlessCloseWindow(MAIN_TITLE);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(fs::file_size(autosavePath(7)), uintmax_t(SAVE_FILE_SIZE));
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
        if (slot == 7) continue;
        EXPECT_EQ(fs::file_size(autosavePath(slot)), 3u) << slot;
    }
}

TEST_F(Autosave, AFailureIsToldOnceAndTheGameGoesOn) {
    int quarterBefore = 0;
    playQuarters("Full Disk Co", 0, [&] {
        filesFailWritesAfter(0);
        quarterBefore = game.year * 4 + game.quarter;
    });
    answers = {IDOK};
    for (int q = 0; q < 3; ++q) headlessCall([] {}, 15100);
    headlessCall([&] {
        EXPECT_EQ(game.year * 4 + game.quarter, quarterBefore + 3);
        filesFailWritesAfter(-1);
    });
    headlessCloseWindow(MAIN_TITLE, 300);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Cannot Autosave To " + autosaves(), SAVE_QUESTION}));
    EXPECT_EQ(autosaveCount(), 0u);
}

TEST_F(Autosave, ARunLeftOutOfOrderOffersItsNewestAutosave) {
    int16_t year = 0, quarter = 0;
    playQuarters("Crashed Co", 2, [&] {
        year = int16_t(game.year);
        quarter = game.quarter;
    });
    endOutOfOrder();
    ASSERT_TRUE(markLeft());

    freshProgram();
    headlessSetDataDirectory(dataDir + "/quberon");
    headlessOnWindow("Quberon", [this](HWND box) { answerBox(box); });
    closeStatementsAtOnce();
    answers = {IDYES};
    bool setupSeen = false;
    headlessOnWindow("DIALOG_SETUP", [&](HWND) { setupSeen = true; });
    closeStartupPicture();
    char title[64] = {};
    headlessCall([&] {
        GetWindowText(app().mainWindow, title, sizeof title);
        EXPECT_STREQ(game.companyName, "Crashed Co");
        EXPECT_EQ(+game.year, year);  // read by value: the record's fields are packed
        EXPECT_EQ(+game.quarter, quarter);
    }, 300);
    headlessCloseWindow(MAIN_TITLE, 100);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_FALSE(setupSeen);
    EXPECT_STREQ(title, MAIN_TITLE);
    char expected[128];
    std::snprintf(expected, sizeof expected, "Resume Crashed Co, %d %s Quarter", int(year),
                  quarter == 1 ? "1st" : quarter == 2 ? "2nd" : quarter == 3 ? "3rd" : "4th");
    EXPECT_EQ(boxes, (std::vector<std::string>{expected, SAVE_QUESTION}));
}

TEST_F(Autosave, NoGoesOnToSetupAndAnOrderlyEndOrADamagedMarkAsksNothing) {
    playQuarters("Declined Co", 1);
    endOutOfOrder();
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool asked;
    };
    const Case cases[] = {
        {"a mark left by the crash, answered No", [] {}, true},
        {"no mark after the No", [] {}, false},
        {"a damaged mark", [this] { std::ofstream(autosaves() + "/running") << "quberon-resume 1 ../x\n"; }, false},
        {"a whole mark whose autosaves are none of them saves",
         [this] {
             for (int slot = 0; slot < AUTOSAVE_RING; ++slot) fs::remove(autosavePath(slot));
             std::ofstream(autosavePath(4)) << "junk";
             std::ofstream(autosaves() + "/running") << "quberon-resume 1\n";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        headlessSetDataDirectory(dataDir + "/quberon");
        boxes.clear();
        answers = {IDNO};
        headlessOnWindow("Quberon", [this](HWND box) { answerBox(box); });
        closeStatementsAtOnce();
        c.prepare();
        bool setupSeen = false;
        headlessOnWindow("DIALOG_SETUP", [&](HWND) { setupSeen = true; });
        closeStartupPicture();
        headlessKey("DIALOG_SETUP", VK_RETURN);
        headlessCloseWindow(MAIN_TITLE, 300);
        EXPECT_EQ(runProgram(), 0);
        EXPECT_TRUE(setupSeen);
        EXPECT_EQ(boxes.size(), c.asked ? 2u : 1u);  // and the save question of the close
    }
}

TEST_F(Autosave, ThePlayersOwnSaveClearsTheMark) {
    playQuarters("Saved Co", 1, [this] { EXPECT_TRUE(markLeft()); });
    headlessCall([] {
        OFSTRUCT record;
        char name[DIALOG_FILE_NAME_SIZE] = "mine.QUB";
        EXPECT_EQ(saveGame(0, app().mainWindow, &record, name, 0), 1);
    });
    headlessCall([this] { EXPECT_FALSE(markLeft()); });
    endOutOfOrder();
    EXPECT_FALSE(markLeft());
}

}  // namespace
