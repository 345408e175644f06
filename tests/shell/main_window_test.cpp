// The main window on the headless backend: its creation, the speed commands and their check
// marks, the "No Events" toggle, the heartbeat stopped around every dialog, and the three routes
// by which the program ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless_sound.h"
#include "shell/globals.h"
#include "shell/wndproc.h"
#include "shell_harness.h"
#include "sim/game_state.h"
#include "sim/runtime.h"
#include "res/ids/menu_main.h"

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        freshProgram();
        closeStartupPicture();
        headlessKey("DIALOG_SETUP", VK_RETURN);
    }

    // Runs `check` once the main window is up, then closes it; returns WinMain's result.
    int withMainWindow(std::function<void()> check, DWORD delayMs = 500) {
        headlessCall(std::move(check), delayMs);
        closeWithoutSaving();
        return runProgram();
    }

    static HMENU menu() { return GetMenu(app().mainWindow); }
    static bool checked(UINT id) {
        return (GetMenuState(menu(), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    static bool grey(UINT id) { return (GetMenuState(menu(), id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
};

TEST_F(MainWindow, CreationSetsUpTheWindow) {
    char title[64] = {}, className[32] = {};
    RECT client = {};
    bool publicGrey = false, fastChecked = false, slowChecked = true;
    int16_t speed = -1;
    const int result = withMainWindow([&] {
        GetWindowText(app().mainWindow, title, sizeof title);
        GetClassName(app().mainWindow, className, sizeof className);
        GetClientRect(app().mainWindow, &client);
        publicGrey = grey(402);
        fastChecked = checked(504);
        slowChecked = checked(502);
        speed = game.speedLevel;
    });
    EXPECT_EQ(result, 0);
    EXPECT_STREQ(title, MAIN_TITLE);
    EXPECT_STREQ(className, "QUBERON");
    EXPECT_GE(client.right, 531);  // the scene's floor picture spans x 1 to 530
    EXPECT_GE(client.bottom, 320);
    EXPECT_TRUE(publicGrey);
    EXPECT_FALSE(fastChecked);  // the mark shows the speed a new company runs at: "Slow"
    EXPECT_TRUE(slowChecked);
    EXPECT_EQ(speed, 1);
    EXPECT_EQ(mainView().selectedTool, TOOL_MANAGER);
    EXPECT_NE(mainView().toolCursor, 0u);
    EXPECT_EQ(app().instance, 1u);  // the instance WinMain was given
}

// The bar as the player meets it: seven popups, their commands in order, separators (0) between.
TEST_F(MainWindow, MenuLayout) {
    const std::vector<std::vector<UINT>> expected = {
        {100, 0, 101, 102, 0, 103, 104, 105, 0, 106, 0, 107},
        {201, 202, 203},
        {301, 302, 303, 304},
        {401, 402, 403, 404, 405, 406, 407, 0, 408},
        {501, 0, 502, 503, 504},
        {601, 602, 610, 620, 0, 611},
        {701, 702},
    };
    std::vector<std::vector<UINT>> found;
    std::vector<std::string> titles;
    EXPECT_EQ(withMainWindow([&] {
        HMENU bar = menu();
        for (int p = 0; p < GetMenuItemCount(bar); ++p) {
            char title[32] = {};
            GetMenuString(bar, p, title, sizeof title, MF_BYPOSITION);
            titles.push_back(title);
            HMENU popup = GetSubMenu(bar, p);
            std::vector<UINT> ids;
            for (int i = 0; i < GetMenuItemCount(popup); ++i) {
                const bool separator = (GetMenuState(popup, i, MF_BYPOSITION) & MF_SEPARATOR) != 0;
                ids.push_back(separator ? 0 : GetMenuItemID(popup, i));
            }
            found.push_back(ids);
        }
    }), 0);
    const std::vector<std::string> expectedTitles = {"&File", "&Plans", "&Advisors", "&Events",
                                                     "&Speed", "E&xtras", "&Help"};
    EXPECT_EQ(titles, expectedTitles);
    EXPECT_EQ(found, expected);
}

TEST_F(MainWindow, SpeedCommandsSetTheLevelAndMoveTheMark) {
    const struct {
        UINT command;
        int16_t level;
    } cases[] = {{501, 0}, {503, 2}, {504, 3}, {502, 1}};
    std::vector<int16_t> levels;
    std::vector<std::vector<bool>> marks;
    for (const auto& c : cases) {
        headlessMenuCommand(MAIN_TITLE, c.command, 200);
        headlessCall([&] {
            levels.push_back(game.speedLevel);
            marks.push_back({checked(501), checked(502), checked(503), checked(504)});
        });
    }
    EXPECT_EQ(withMainWindow([] {}), 0);
    ASSERT_EQ(levels.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].command);
        EXPECT_EQ(levels[i], cases[i].level);
        for (UINT id = 501; id <= 504; ++id) EXPECT_EQ(marks[i][id - 501], id == cases[i].command);
    }
}

TEST_F(MainWindow, NoEventsGreysOnlyTheEventItems) {
    std::vector<bool> on, off;
    auto snapshot = [](std::vector<bool>& into) {
        for (UINT id = 401; id <= 407; ++id) into.push_back(grey(id));
        into.push_back(checked(408));
    };
    headlessMenuCommand(MAIN_TITLE, CMD_EVENT_NO_EVENTS, 200);
    headlessCall([&] { snapshot(on); });
    int16_t flagOn = -1;
    headlessCall([&] { flagOn = simRun().noEvents; });
    headlessMenuCommand(MAIN_TITLE, CMD_EVENT_NO_EVENTS);
    headlessCall([&] { snapshot(off); });
    EXPECT_EQ(withMainWindow([] {}), 0);
    //                               401    402   403   404   405   406   407   408 checked
    const std::vector<bool> greyOn = {false, true, true, true, true, true, true, true};
    const std::vector<bool> greyOff = {false, true, false, false, false, false, false, false};
    EXPECT_EQ(flagOn, 1);
    EXPECT_EQ(on, greyOn);
    EXPECT_EQ(off, greyOff);
    EXPECT_EQ(simRun().noEvents, 0);
}

// The heartbeat runs ten times a second and not at all while a dialog from the menu is open.
TEST_F(MainWindow, NoTickRunsUnderADialog) {
    struct Case {
        UINT command;
        const char* dialog;
        std::function<void()> close;
    };
    const std::vector<Case> cases = {
        {CMD_ABOUT, "DIALOG_STARTUP", [] { headlessClick("DIALOG_STARTUP", 180, 120); }},
        {CMD_SETUP, "DIALOG_SETUP", [] { headlessKey("DIALOG_SETUP", VK_RETURN); }},
        {CMD_PLAN_BUSINESS, "BUSINESS_PLAN", [] { headlessKey("BUSINESS_PLAN", VK_RETURN); }},
        {CMD_PLAN_FINANCIAL, "FINANCIAL_PLAN", [] { headlessKey("FINANCIAL_PLAN", VK_RETURN); }},
        {CMD_PLAN_MARKETING, "MARKET_PLAN", [] { headlessKey("MARKET_PLAN", VK_RETURN); }},
        {CMD_ADVISOR_ACCOUNTANT, "DIALOG_ACCT", [] { headlessClick("DIALOG_ACCT", 20, 20); }},
        {CMD_ADVISOR_ECONOMIST, "DIALOG_ECON", [] { headlessClick("DIALOG_ECON", 20, 20); }},
        {CMD_ADVISOR_LAWYER, "DIALOG_LAWYER", [] { headlessClick("DIALOG_LAWYER", 20, 20); }},
        {CMD_ADVISOR_PR_AGENT, "DIALOG_PR_AGENT", [] { headlessClick("DIALOG_PR_AGENT", 20, 20); }},
        {CMD_EXTRAS_HISTORY, "DIALOG_HISTORY", [] { headlessKey("DIALOG_HISTORY", VK_ESCAPE); }},
    };
    struct Seen {
        uint32_t atOpen = 0, beforeClose = 0, after = 0;
        DWORD openedAt = 0;
    };
    std::vector<Seen> seen(cases.size());
    uint32_t firstSecond = 0;
    // Paused, so that no quarter closes and no event opens a notice during the minute this takes;
    // the heartbeat runs at "Pause" too.
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE);
    headlessCall([&] { firstSecond = app().heartbeatTicksRun; }, 1000);
    for (size_t i = 0; i < cases.size(); ++i) {
        headlessMenuCommand(MAIN_TITLE, cases[i].command, 300);
        headlessCall([&, i] {
            EXPECT_NE(headlessFindWindow(cases[i].dialog), 0u);
            seen[i].atOpen = app().heartbeatTicksRun;
        });
        headlessCall([&, i] { seen[i].beforeClose = app().heartbeatTicksRun; }, 5000);
        cases[i].close();
        headlessCall([&, i] { seen[i].after = app().heartbeatTicksRun; }, 1000);
    }
    EXPECT_EQ(withMainWindow([] {}), 0);
    EXPECT_GE(firstSecond, 8u);
    EXPECT_LE(firstSecond, 11u);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].dialog);
        EXPECT_EQ(seen[i].beforeClose, seen[i].atOpen);
        EXPECT_GE(seen[i].after, seen[i].beforeClose + 8);
    }
}

// A paused company still takes its notices: a tax audit from the Events menu is held on the next
// tick; the bankruptcy notice ends the program, and a second release by the window's destruction
// afterwards is harmless.
TEST_F(MainWindow, BankruptcyNoticeEndsTheProgram) {
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE, 300);
    headlessCall([] { simRun().bankruptPending = 1; });
    bool bankruptShown = false;
    headlessOnWindow("DIALOG_BANKRUPT", [&](HWND) { bankruptShown = true; }, 1);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(bankruptShown);
    EXPECT_EQ(mainView().nameFont, 0u);
    EXPECT_EQ(simRun().bankruptPending, 0);
    ASSERT_TRUE(IsWindow(app().mainWindow));
    DestroyWindow(app().mainWindow);
    EXPECT_EQ(mainView().nameFont, 0u);
}

// The desktop's close request asks the save question of "&Quit" while a company runs, also with a
// dialog open: Cancel leaves the player where they were (the heartbeat going, or the dialog still
// open and the heartbeat still stopped), No ends the program.
TEST_F(MainWindow, ClosingTheWindowAsksTheSaveQuestionFirst) {
    int questions = 0;
    uint32_t afterCancel = 0, later = 0, inDialog = 0, afterDialogCancel = 0;
    bool planStillOpen = false;
    headlessOnWindow("Quberon", [&](HWND) { ++questions; });
    headlessCloseWindow(MAIN_TITLE, 300);
    headlessKey("Quberon", VK_ESCAPE);
    headlessCall([&] { afterCancel = app().heartbeatTicksRun; }, 100);
    headlessCall([&] { later = app().heartbeatTicksRun; }, 1000);
    headlessMenuCommand(MAIN_TITLE, CMD_PLAN_BUSINESS);  // the business plan
    headlessCall([&] { inDialog = app().heartbeatTicksRun; }, 300);
    headlessCloseWindow(MAIN_TITLE);
    headlessKey("Quberon", VK_ESCAPE);
    headlessCall([&] {
        planStillOpen = headlessFindWindow("BUSINESS_PLAN") != 0;
        afterDialogCancel = app().heartbeatTicksRun;
    }, 1000);
    headlessCloseWindow(MAIN_TITLE);
    headlessKey("Quberon", 'N');
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(questions, 3);
    EXPECT_GE(later, afterCancel + 8);
    EXPECT_TRUE(planStillOpen);
    EXPECT_EQ(afterDialogCancel, inDialog);
    EXPECT_EQ(mainView().nameFont, 0u);
    EXPECT_FALSE(IsWindow(app().mainWindow));
}

// "&Quit" asks the save question: Cancel goes on with the heartbeat, No ends the program.
TEST_F(MainWindow, QuitAsksFirst) {
    uint32_t afterCancel = 0, later = 0;
    int questions = 0;
    headlessOnWindow("Quberon", [&](HWND) { ++questions; });
    headlessMenuCommand(MAIN_TITLE, CMD_QUIT, 300);
    headlessKey("Quberon", VK_ESCAPE);
    headlessCall([&] { afterCancel = app().heartbeatTicksRun; }, 100);
    headlessCall([&] { later = app().heartbeatTicksRun; }, 1000);
    headlessMenuCommand(MAIN_TITLE, CMD_QUIT);
    headlessKey("Quberon", 'N');
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(questions, 2);
    EXPECT_GE(later, afterCancel + 8);
    EXPECT_EQ(mainView().nameFont, 0u);
    ASSERT_TRUE(IsWindow(app().mainWindow));  // the quit route leaves the window to the platform
    DestroyWindow(app().mainWindow);
    EXPECT_EQ(mainView().nameFont, 0u);
}

// The quarter ends after 15 seconds a speed level; at "Pause" the simulation steps do not run.
TEST_F(MainWindow, SpeedDecidesWhenTheQuarterEnds) {
    const struct {
        UINT command;
        DWORD seconds;
        int16_t quarter;
    } cases[] = {
        {502, 14, 1}, {502, 16, 2}, {503, 29, 1}, {503, 31, 2},
        {504, 44, 1}, {504, 46, 2}, {501, 60, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " after " + std::to_string(c.seconds) + " s");
        freshProgram();
        closeStartupPicture();
        headlessKey("DIALOG_SETUP", VK_RETURN);
        headlessMenuCommand(MAIN_TITLE, c.command);
        int16_t quarter = 0;
        headlessCall([&] { quarter = game.quarter; }, c.seconds * 1000);
        EXPECT_EQ(withMainWindow([] {}, 0), 0);
        EXPECT_EQ(quarter, c.quarter);
    }
}

// A paused company still takes the notices the Events menu raises, on the next tick.
TEST_F(MainWindow, PausedCompanyHoldsTheAudit) {
    DWORD commandAt = 0, auditAt = 0;
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE, 300);
    headlessCall([&] { commandAt = headlessNow(); });
    headlessMenuCommand(MAIN_TITLE, CMD_EVENT_TAX_AUDIT);
    headlessOnWindow("DIALOG_AUDIT", [&](HWND) { auditAt = headlessNow(); }, 1);
    headlessKey("DIALOG_AUDIT", VK_RETURN, 0, 500);
    EXPECT_EQ(withMainWindow([] {}), 0);
    EXPECT_GT(auditAt, commandAt);
    EXPECT_LE(auditAt - commandAt, 200u);
    EXPECT_EQ(simRun().auditPending, 0);
    EXPECT_EQ(simRun().bankruptPending, 0);
}

// Bankruptcy and audit on the same tick: the bankruptcy notice, then still the audit, then the end.
TEST_F(MainWindow, BankruptcyAndAuditOnOneTick) {
    std::vector<std::string> shown;
    for (const char* name : {"DIALOG_BANKRUPT", "DIALOG_AUDIT"})
        headlessOnWindow(name, [&shown, name](HWND) { shown.push_back(name); });
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE, 300);
    headlessCall([] {
        simRun().bankruptPending = 1;
        simRun().auditPending = 1;
    });
    headlessKey("DIALOG_AUDIT", VK_RETURN);
    EXPECT_EQ(runProgram(), 0);
    const std::vector<std::string> expected = {"DIALOG_BANKRUPT", "DIALOG_AUDIT"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(mainView().nameFont, 0u);
}

TEST_F(MainWindow, ExpandOfficeStopsAtEighteenFloors) {
    std::vector<int16_t> floors;
    for (int i = 0; i < 18; ++i) {
        headlessMenuCommand(MAIN_TITLE, CMD_EXPAND_OFFICE, 50);
        headlessCall([&] { floors.push_back(game.topFloor); });
    }
    EXPECT_EQ(withMainWindow([] {}), 0);
    ASSERT_EQ(floors.size(), 18u);
    EXPECT_EQ(floors[0], 1);
    EXPECT_EQ(floors[16], 17);
    EXPECT_EQ(floors[17], 17);
}

// "About" plays the theme under the start-up picture and stops the wave when the picture closes.
TEST_F(MainWindow, AboutPlaysTheThemeUnderThePicture) {
    size_t logBefore = 0;
    headlessCall([&] { logBefore = headlessSoundLog().size(); }, 300);
    headlessMenuCommand(MAIN_TITLE, CMD_ABOUT);
    bool themeWhileOpen = false;
    headlessCall([&] { themeWhileOpen = currentWaveName() == "theme.wav"; });
    headlessClick("DIALOG_STARTUP", 180, 120, 500);
    bool silentAfter = false;
    headlessCall([&] { silentAfter = currentWaveName().empty(); });
    EXPECT_EQ(withMainWindow([] {}), 0);
    EXPECT_TRUE(themeWhileOpen);
    EXPECT_TRUE(silentAfter);
    bool themeLogged = false;
    const auto& log = headlessSoundLog();
    for (size_t i = logBefore; i < log.size(); ++i)
        if (log[i].call == SoundCall::WAVE && log[i].name == "theme.wav") themeLogged = true;
    EXPECT_TRUE(themeLogged);
}

// "Setup ..." during a game renames the running company and can visit a plan on the way.
TEST_F(MainWindow, SetupFromTheMenuRenamesTheCompany) {
    std::vector<HWND> owners;
    headlessOnWindow("DIALOG_SETUP", [&](HWND dialog) { owners.push_back(GetParent(dialog)); });
    headlessMenuCommand(MAIN_TITLE, CMD_SETUP, 300);
    clickUnits("DIALOG_SETUP", SETUP_MARKETING);
    headlessKey("MARKET_PLAN", VK_RETURN);
    retype("DIALOG_SETUP", SETUP_COMPANY, "Renamed Inc");
    retype("DIALOG_SETUP", SETUP_YEAR, "1929");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    EXPECT_EQ(withMainWindow([] {}), 0);
    EXPECT_STREQ(game.companyName, "Renamed Inc");
    EXPECT_EQ(int32_t{game.year}, 1929);
    ASSERT_EQ(owners.size(), 3u);  // at start-up without an owner, then twice from the menu
    EXPECT_EQ(owners[0], 0u);
    EXPECT_EQ(owners[1], app().mainWindow);
    EXPECT_EQ(owners[2], app().mainWindow);
}

}  // namespace
