// Autosave and resume in the running program: each closed quarter goes into the ring of twelve in
// the data directory, the oldest replaced first; a failure is told once and the game goes on; a run
// left out of order offers its newest autosave after the start-up picture, and one ended in order
// (Quit, the player's own save) offers nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>

#include "files/autosave.h"
#include "files/history_file.h"
#include "platform/run_files.h"
#include "files/saved_games.h"
#include "platform/file_io.h"
#include "platform/msgbox.h"
#include "platform/user_dirs.h"
#include "shell/globals.h"
#include "shell_harness.h"
#include "sim/clock.h"
#include "sim/game_state.h"
#include "res/ids/menu_main.h"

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
        // Turned off here as well as in the test that sets it, so an assertion that ends that test
        // early can't leave later tests unable to write files.
        filesFailWritesAfter(-1);
        headlessClearReactions();
        headlessSetDataDirectory("");
        // The process has to step out of the temporary directory before that directory is removed,
        // or later tests would start in one that no longer exists.
        fs::current_path(previous);
        fs::remove_all(dataDir);
    }

    // Message boxes are answered from `answers` in turn (IDNO once they run out), at once: a
    // scripted click would wait behind the rest of the script.
    void answerBox(HWND box) {
        // The text is recorded before the answer goes out, so `boxes` holds every message box in
        // the order shown and a test can compare the whole list, which also catches a box too
        // many.
        char text[512] = {};
        messageBoxText(box, text, sizeof text);
        boxes.push_back(text);
        int button = IDNO;
        if (!answers.empty()) {
            button = answers.front();
            answers.erase(answers.begin());
        }
        RECT r;
        // A box that lacks the chosen button, such as a plain notice when the answer has defaulted
        // to IDNO, is closed with OK instead; otherwise it would stay open and hold up the script.
        if (!messageBoxButtonRect(box, button, &r)) button = IDOK;
        PostMessage(box, WM_COMMAND, button, 0);
    }

    // Starts a company named `name` and lets `quarters` slow quarters pass with no events.
    void playQuarters(const char* name, int quarters, std::function<void()> atEnd = {}) {
        closeStartupPicture();
        headlessType("DIALOG_SETUP", name);
        headlessKey("DIALOG_SETUP", VK_RETURN);
        headlessMenuCommand(MAIN_TITLE, CMD_EVENT_NO_EVENTS, 300);  // "No Events"
        for (int q = 0; q < quarters; ++q) headlessCall([] {}, 15100);
        headlessCall([] {}, 200);
        if (atEnd) headlessCall(atEnd);
    }

    // The program ends as a crash would leave it: nothing after the last tick runs.
    void endOutOfOrder() {
        // The exception leaves through runProgram() itself, so the steps of an orderly end are
        // skipped and the mark stays as the last tick left it.
        headlessCall([] { throw std::runtime_error("killed"); });
        EXPECT_THROW(runProgram(), std::runtime_error);
    }

    std::string autosaves() { return dataDir + "/quberon/autosave"; }
    // The run folders, oldest name first (the names are random: the order means nothing).
    std::vector<std::string> runFolders() {
        std::vector<std::string> runs;
        if (fs::exists(autosaves()))
            for (auto& entry : fs::directory_iterator(autosaves()))
                if (entry.is_directory()) runs.push_back(entry.path().filename().string().substr(4));
        std::sort(runs.begin(), runs.end());
        return runs;
    }
    std::string onlyRun() {
        std::vector<std::string> runs = runFolders();
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? "" : runs.front();
    }
    bool markLeft(const std::string& run) { return fs::exists(autosaveRunDirectory(run) + "/running"); }
    bool markLeft() {
        for (const std::string& run : runFolders())
            if (markLeft(run)) return true;
        return false;
    }
    size_t autosaveCount() {
        size_t n = 0;
        if (fs::exists(autosaves()))
            for (auto& entry : fs::recursive_directory_iterator(autosaves()))
                n += entry.path().extension() == ".QUB";
        return n;
    }
    static std::vector<uint8_t> bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
    }
    // The sequence number and the rows of a slot's history sidecar.
    static uint64_t sequenceOf(const std::string& slotPath, std::vector<HistoryRow>* rows = nullptr) {
        std::vector<uint8_t> save = bytesOf(slotPath), sidecar = bytesOf(historySidecarPath(slotPath));
        if (save.size() != SAVE_FILE_SIZE) return 0;
        std::vector<HistoryRow> read;
        HistoryTag tag;
        if (decodeHistory(sidecar.data(), sidecar.size(), save.data(), read, &tag) != HistoryReading::TAKEN)
            return 0;
        if (rows) *rows = read;
        return tag.sequence;
    }
    // Every file of the autosave directory written "in the future", as a clock set back sees it.
    void stampInTheFuture() {
        struct timespec times[2] = {{4000000000, 0}, {4000000000, 0}};
        for (auto& entry : fs::recursive_directory_iterator(autosaves()))
            ASSERT_EQ(utimensat(AT_FDCWD, entry.path().c_str(), times, 0), 0);
    }
    // A new start of the program in this process, its boxes answered from `answers`.
    void restart() {
        freshProgram();
        headlessSetDataDirectory(dataDir + "/quberon");
        boxes.clear();
        headlessOnWindow("Quberon", [this](HWND box) { answerBox(box); });
        closeStatementsAtOnce();
    }
    static std::string resumeQuestion(const char* company, int year, int quarter) {
        static const char* const ORDINALS[] = {"1st", "2nd", "3rd", "4th"};
        return std::string("Resume ") + company + ", " + std::to_string(year) + " " + ORDINALS[quarter - 1] +
               " Quarter";
    }

    std::string dataDir;
    fs::path previous;
    std::vector<int> answers;
    std::vector<std::string> boxes;
};

TEST_F(Autosave, EveryClosedQuarterGoesIntoItsRunsRingNumberedInTheFiles) {
    playQuarters("Ring Co", 6, [this] { stampInTheFuture(); });
    for (int q = 0; q < 8; ++q) headlessCall([] {}, 15100);
    headlessCall([&] {
        const std::string run = onlyRun();
        EXPECT_EQ(run, autosaveRunIdentity());
        EXPECT_EQ(autosaveCount(), size_t(AUTOSAVE_RING));
        // Fourteen quarters: slots 1 and 2 were written again, slot 2 last, whatever the files'
        // times say; every slot carries the history up to its quarter.
        uint64_t newest = 0;
        int newestSlot = -1;
        for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
            uint64_t sequence = sequenceOf(autosavePath(run, slot));
            EXPECT_GT(sequence, 0u) << slot;
            if (sequence > newest) newest = sequence, newestSlot = slot;
        }
        EXPECT_EQ(newestSlot, 1);
        std::vector<HistoryRow> rows;
        sequenceOf(autosavePath(run, 1), &rows);
        EXPECT_EQ(rows.size(), 14u);
        EXPECT_EQ(rows, companyHistory);
        std::vector<uint8_t> bytes = bytesOf(autosavePath(run, 1));
        ASSERT_EQ(bytes.size(), size_t(SAVE_FILE_SIZE));
        GameState saved;
        decodeGameState(bytes.data(), saved);
        EXPECT_STREQ(saved.companyName, "Ring Co");
        EXPECT_EQ(saved.year * 4 + saved.quarter, game.year * 4 + game.quarter);
        EXPECT_TRUE(markLeft(run));
    });
    headlessCloseWindow(MAIN_TITLE);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_FALSE(markLeft()) << "an orderly end clears the mark";
    EXPECT_EQ(boxes, std::vector<std::string>{SAVE_QUESTION});  // closing asks, answered No
}

TEST_F(Autosave, TheNewestCrashOfARunThatNoLongerRunsIsOfferedWhateverTheFilesTimes) {
    playQuarters("Older Co", 2);
    endOutOfOrder();
    const std::string older = onlyRun();
    stampInTheFuture();  // the older run's files look newer than anything to come
    restart();
    answers = {IDNO};    // the older run's crash is not resumed: its mark goes
    ASSERT_NO_FATAL_FAILURE(playQuarters("Newer Co", 1));
    endOutOfOrder();
    ASSERT_EQ(runFolders().size(), 2u);
    EXPECT_FALSE(markLeft(older));
    std::string newer = runFolders()[0] == older ? runFolders()[1] : runFolders()[0];
    stampInTheFuture();

    // While another copy of the program holds the newer run's lock, the older run is offered.
    startAutosaveRun();  // the crashed run's process is gone, and its lock with it
    LockTaken taken;
    int held = takeFileLock(autosaveRunDirectory(newer) + "/lock", &taken);
    ASSERT_EQ(taken, LockTaken::TAKEN);
    for (bool newerRuns : {true, false}) {
        SCOPED_TRACE(newerRuns ? "the newer run still runs" : "the newer run has ended");
        if (!newerRuns) releaseFileLock(held);
        // The older crash is offered again once its mark is back: the newer one comes first.
        std::ofstream(autosaveRunDirectory(older) + "/running") << "quberon-resume 2\n";
        restart();
        answers = {IDNO};
        std::vector<std::string> asked;
        headlessOnWindow("Quberon", [&](HWND box) {
            answerBox(box);
            asked.push_back(boxes.back());
        });
        closeStartupPicture();
        headlessKey("DIALOG_SETUP", VK_RETURN);
        headlessCloseWindow(MAIN_TITLE, 300);
        EXPECT_EQ(runProgram(), 0);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front().rfind(newerRuns ? "Resume Older Co" : "Resume Newer Co", 0), 0u)
            << asked.front();
        EXPECT_EQ(markLeft(older), !newerRuns) << "a No clears the mark of the run offered only";
    }
}

TEST_F(Autosave, AFailureIsToldOnceAndTheGameGoesOn) {
    int quarterBefore = 0;
    playQuarters("Full Disk Co", 0, [&] {
        // Writes start to fail only once the company is running, so the quarters queued below are
        // the first to meet the failure.
        filesFailWritesAfter(0);
        quarterBefore = game.year * 4 + game.quarter;
    });
    // Answers the failure notice. The save question at the close then finds the list empty and
    // gets IDNO.
    answers = {IDOK};
    for (int q = 0; q < 3; ++q) headlessCall([] {}, 15100);
    headlessCall([&] {
        // Three quarters closed and three autosaves failed, yet `boxes` below holds a single
        // notice, and the clock was not held up by it.
        EXPECT_EQ(game.year * 4 + game.quarter, quarterBefore + 3);
        filesFailWritesAfter(-1);
    });
    headlessCloseWindow(MAIN_TITLE, 300);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Cannot Autosave To " + autosaves(), SAVE_QUESTION}));
    EXPECT_EQ(autosaveCount(), 0u);
}

TEST_F(Autosave, ARunLeftOutOfOrderOffersItsNewestAutosaveWithItsWholeHistory) {
    int16_t year = 0, quarter = 0;
    std::vector<HistoryRow> lived;
    playQuarters("Crashed Co", 6, [&] {
        year = int16_t(game.year);
        quarter = game.quarter;
        lived = companyHistory;
    });
    endOutOfOrder();
    ASSERT_TRUE(markLeft());
    ASSERT_EQ(lived.size(), 6u);

    restart();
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
        EXPECT_EQ(companyHistory, lived);
    }, 300);
    headlessCall([&] { EXPECT_EQ(companyHistory.size(), 7u) << "the resumed company goes on"; }, 15100);
    headlessCloseWindow(MAIN_TITLE, 100);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_FALSE(setupSeen);
    EXPECT_STREQ(title, MAIN_TITLE);
    EXPECT_EQ(boxes, (std::vector<std::string>{resumeQuestion("Crashed Co", year, quarter), SAVE_QUESTION}));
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
        {"a damaged mark",
         [this] { std::ofstream(autosaveRunDirectory(runFolders()[0]) + "/running") << "quberon-resume 2 ../x\n"; },
         false},
        {"a whole mark whose autosaves are none of them saves",
         [this] {
             const std::string run = runFolders()[0];
             for (int slot = 0; slot < AUTOSAVE_RING; ++slot) fs::remove(autosavePath(run, slot));
             std::ofstream(autosavePath(run, 4)) << "junk";
             std::ofstream(autosaveRunDirectory(run) + "/running") << "quberon-resume 2\n";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        answers = {IDNO};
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
