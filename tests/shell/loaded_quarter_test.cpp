// A load keeps the quarter clock, whichever way the company comes in: File > Open, "Load
// Autosave..." or the resume offer after a run that ended out of order. The time a quarter started
// is set only when one closes (0 when the program starts), so the loaded company's quarter closes
// when the one in progress before would have: at once, after a player who took longer than the rest
// of that quarter to choose; the next one a quarter's length after that.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "files/autosave.h"
#include "platform/msgbox.h"
#include "res/ids/menu_main.h"
#include "shell_harness.h"
#include "sim/game_state.h"
#include "sim/runtime.h"
#include "tests/support/scratch_dir.h"

namespace {

// How long the player takes in the file dialog, the list or the question before the load.
constexpr DWORD CHOOSING_MS = 8000;
constexpr DWORD QUARTER_MS = 15000;  // "Slow", the speed of every company here

class LoadedQuarter : public ScratchDir {
protected:
    void SetUp() override {
        ScratchDir::SetUp();
        freshProgram();
        headlessSetDataDirectory(dir + "/data");
    }
    void TearDown() override {
        headlessClearReactions();
        headlessSetDataDirectory("");
        ScratchDir::TearDown();
    }

    // A company of 1950 in its second quarter at "Slow", saved as "loaded.QUB".
    static void writeSavedCompany() {
        GameState running = game;
        initGameState();
        std::strcpy(game.companyName, "Loaded Co");
        game.year = 1950;
        game.quarter = 2;
        game.speedLevel = 1;
        uint8_t bytes[SAVE_FILE_SIZE];
        encodeGameState(game, bytes);
        game = running;
        writeBytes("loaded.QUB", std::vector<uint8_t>(bytes, bytes + SAVE_FILE_SIZE));
    }

    // A company started with the events off; its first quarter closes at 15 s and the script
    // stands 10 s into the second.
    static void startCompanyAndPlayOn() {
        closeStartupPicture();
        headlessKey("DIALOG_SETUP", VK_RETURN);
        headlessMenuCommand(MAIN_TITLE, CMD_EVENT_NO_EVENTS, 300);
        headlessCall([] {}, 24400);
    }

    // From the load on: the loaded company's quarter closes within the first second, and the next
    // one a quarter's length after that.
    void expectTheQuarterInProgressBefore(int16_t loadedQuarter) {
        headlessCall([this] { closedAtLoad = simRun().quartersClosed; });
        headlessCall([this] {
            closedSoon = simRun().quartersClosed - closedAtLoad;
            quarterSoon = game.quarter;
        }, 1000);
        headlessCall([this] { closedBeforeLength = simRun().quartersClosed - closedAtLoad; }, QUARTER_MS - 1500);
        headlessCall([this] { closedAfterLength = simRun().quartersClosed - closedAtLoad; }, 1000);
        closeWithoutSaving(100);
        EXPECT_EQ(runProgram(), 0);
        EXPECT_EQ(closedSoon, 1u) << "the loaded company's quarter did not close when the one before was due";
        EXPECT_EQ(quarterSoon, loadedQuarter + 1);
        EXPECT_EQ(closedBeforeLength, 1u);
        EXPECT_EQ(closedAfterLength, 2u);
    }

    uint32_t closedAtLoad = 0, closedSoon = 0, closedBeforeLength = 0, closedAfterLength = 0;
    int16_t quarterSoon = 0;
};

TEST_F(LoadedQuarter, FileOpen) {
    writeSavedCompany();
    startCompanyAndPlayOn();
    headlessMenuCommand(MAIN_TITLE, CMD_OPEN);
    headlessKey("Quberon", 'N');  // the save question
    headlessKey("FILEOPEN", VK_END, 0, CHOOSING_MS);
    for (int i = 0; i < 8; ++i) headlessKey("FILEOPEN", VK_BACK);
    headlessType("FILEOPEN", "loaded");
    headlessKey("FILEOPEN", VK_RETURN);
    headlessCall([] { EXPECT_STREQ(game.companyName, "Loaded Co"); });
    expectTheQuarterInProgressBefore(2);
}

TEST_F(LoadedQuarter, LoadAutosave) {
    startCompanyAndPlayOn();  // the first quarter's close autosaved the company in its 2nd quarter
    headlessMenuCommand(MAIN_TITLE, CMD_EXTRAS_LOAD_AUTOSAVE);
    headlessKey("Quberon", 'N');
    headlessKey("DIALOG_LOAD_AUTOSAVE", VK_RETURN, 0, CHOOSING_MS);
    expectTheQuarterInProgressBefore(2);
}

TEST_F(LoadedQuarter, ResumeAfterARunEndedOutOfOrder) {
    startCompanyAndPlayOn();
    headlessCall([] { throw std::runtime_error("killed"); });
    EXPECT_THROW(runProgram(), std::runtime_error);
    // The next start: the question waits while the clock of the new run passes a quarter's length.
    freshProgram();
    headlessSetDataDirectory(dir + "/data");
    closeStartupPicture();
    headlessKey("Quberon", 'Y', 0, QUARTER_MS + CHOOSING_MS);
    expectTheQuarterInProgressBefore(2);
}

}  // namespace
