// What a new player meets, played from the entry procedure: the setup dialog keeping what was
// typed across the plans, the Speed mark at the speed that runs, notices that wait for an open
// menu without taking its command, and the supply and demand gauge moving with the company.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/menus.h"
#include "res/ids/dialogs_files.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "shell_harness.h"
#include "sim/game_state.h"
#include "sim/runtime.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/main_window.h"
#include "view/pictures.h"
#include "res/ids/menu_main.h"

namespace {

POINT centreOf(const RECT& r) { return POINT{int16_t((r.left + r.right) / 2), int16_t((r.top + r.bottom) / 2)}; }

void clickAt(const RECT& r, DWORD delayMs = 0) {
    POINT p = centreOf(r);
    headlessClick(MAIN_TITLE, p.x, p.y, delayMs);
}

bool checked(UINT id) { return (GetMenuState(GetMenu(app().mainWindow), id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// The Speed items that wear the check mark.
std::vector<UINT> speedMarks() {
    std::vector<UINT> marks;
    for (UINT id = 501; id <= 504; ++id)
        if (checked(id)) marks.push_back(id);
    return marks;
}

class NewPlayer : public ::testing::Test {
protected:
    void SetUp() override { freshProgram(); }
};

TEST_F(NewPlayer, SetupKeepsWhatWasTypedAcrossEachPlan) {
    const struct {
        const char* plan;
        UnitRect button;
    } cases[] = {{"BUSINESS_PLAN", SETUP_BUSINESS}, {"MARKET_PLAN", SETUP_MARKETING}, {"FINANCIAL_PLAN", SETUP_FINANCIAL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        freshProgram();
        std::vector<std::string> shownAgain;
        std::string recordDuringPlan = "unset";
        int opened = 0;
        headlessOnWindow("DIALOG_SETUP", [&](HWND dialog) {
            if (++opened != 2) return;
            for (int id : {5, 6, 7, 8}) shownAgain.push_back(itemText(dialog, id));
        });
        headlessOnWindow(c.plan, [&](HWND) { recordDuringPlan = game.companyName; }, 1);
        closeStartupPicture();
        headlessType("DIALOG_SETUP", "Acme Widgets");
        retype("DIALOG_SETUP", SETUP_SYMBOL, "acme");
        retype("DIALOG_SETUP", SETUP_PRODUCT, "Gizmo");
        retype("DIALOG_SETUP", SETUP_YEAR, "1950");
        clickUnits("DIALOG_SETUP", c.button);
        headlessKey(c.plan, VK_RETURN);
        clickUnits("DIALOG_SETUP", SETUP_START);
        closeWithoutSaving();
        EXPECT_EQ(runProgram(), 0);
        EXPECT_EQ(shownAgain, (std::vector<std::string>{"Acme Widgets", "ACME", "Gizmo", "1950"}));
        EXPECT_EQ(recordDuringPlan, "");  // the record takes the names only at the start
        EXPECT_STREQ(game.companyName, "Acme Widgets");
        EXPECT_EQ(int32_t{game.year}, 1950);
    }
}

class SpeedMark : public ScratchDir {
protected:
    void SetUp() override {
        ScratchDir::SetUp();
        freshProgram();
    }
};

// The check mark stands at the speed that runs: "Slow" for a new company, the loaded game's speed
// after an Open, "Slow" again after New.
TEST_F(SpeedMark, ShowsTheSpeedThatRuns) {
    std::vector<UINT> atStart, afterSave, afterNew, afterOpen;
    int16_t speedAfterOpen = -1;
    headlessOnWindow("FILESAVE", [](HWND d) {
        SetDlgItemText(d, FILE_NAME_BOX, "FAST.QUB");
        PostMessage(d, WM_COMMAND, IDOK, 0);
    });
    headlessOnWindow("FILEOPEN", [](HWND d) {
        SetDlgItemText(d, FILE_NAME_BOX, "FAST.QUB");
        PostMessage(d, WM_COMMAND, IDOK, 0);
    });
    headlessOnWindow("Quberon", [](HWND box) { PostMessage(box, WM_COMMAND, IDNO, 0); });  // not saved again
    closeStartupPicture();
    clickUnits("DIALOG_SETUP", SETUP_START);
    const char* const SAVED_TITLE = "Quberon - FAST.QUB";
    headlessCall([&] { atStart = speedMarks(); }, 300);
    headlessMenuCommand(MAIN_TITLE, CMD_EVENT_NO_EVENTS);  // No Events: nothing opens on its own meanwhile
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_FAST);  // Fast
    headlessMenuCommand(MAIN_TITLE, CMD_SAVE_AS);  // Save As
    headlessCall([&] { afterSave = speedMarks(); }, 300);
    headlessMenuCommand(SAVED_TITLE, 101);  // New: nothing changed since the save, no question
    headlessCall([&] { afterNew = speedMarks(); }, 300);
    headlessMenuCommand(MAIN_TITLE, CMD_OPEN);  // Open
    headlessCall([&] {
        afterOpen = speedMarks();
        speedAfterOpen = game.speedLevel;
    }, 300);
    headlessCloseWindow(SAVED_TITLE);
    headlessKey("Quberon", 'N');  // the save question
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(atStart, std::vector<UINT>{502});
    EXPECT_EQ(afterSave, std::vector<UINT>{504});
    EXPECT_EQ(afterNew, std::vector<UINT>{502});
    EXPECT_EQ(speedAfterOpen, 3);
    EXPECT_EQ(afterOpen, std::vector<UINT>{504});
}

// A notice that comes due while a menu is open waits until the menu has closed, and the command
// chosen from the menu is carried out: a tax audit raised by the simulation, and the year-end
// statements of a quarter that ends under the open menu.
TEST_F(NewPlayer, NoticesWaitForAnOpenMenuAndTheChosenCommandIsCarriedOut) {
    const struct {
        const char* what;
        const char* notice;
        std::function<void()> raise;
    } cases[] = {
        {"a tax audit", "DIALOG_AUDIT", [] { simRun().auditPending = 1; }},
        {"the year end", "DIALOG_FINANCE", [] { game.quarter = 4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        bool menuOpenAtNotice = true, commandDoneAtNotice = false;
        int notices = 0;
        headlessOnWindow(c.notice, [&](HWND) {
            ++notices;
            menuOpenAtNotice = menuOpenWindow() != 0;
            commandDoneAtNotice = simRun().noEvents != 0;
        });
        // Each notice, and whatever else the year brings, is closed at once.
        for (const char* name : {"DIALOG_FINANCE", "DLG_HEADLINES"})
            headlessOnWindow(name, [](HWND d) { PostMessage(d, WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20)); });
        headlessOnWindow("DIALOG_AUDIT", [](HWND d) { PostMessage(d, WM_COMMAND, IDOK, 0); });
        closeStartupPicture();
        clickUnits("DIALOG_SETUP", SETUP_START);
        headlessKey(MAIN_TITLE, 'E', HEADLESS_ALT, 300);  // the Events menu
        headlessCall([&] {
            EXPECT_NE(menuOpenWindow(), 0u);
            c.raise();
        });
        // The menu stays open for longer than a quarter at "Slow"; then its last item is chosen.
        headlessKey(MAIN_TITLE, VK_UP, 0, 16000);
        headlessCall([] {
            RECT r;
            EXPECT_TRUE(getOpenMenuItemRect(408, &r));  // still open
        });
        headlessKey(MAIN_TITLE, VK_RETURN);  // "No Events"
        headlessCall([] {}, 2000);
        closeWithoutSaving();
        EXPECT_EQ(runProgram(), 0);
        EXPECT_EQ(notices, 1);
        EXPECT_FALSE(menuOpenAtNotice);
        EXPECT_TRUE(commandDoneAtNotice);
        EXPECT_EQ(simRun().noEvents, 1);
    }
}

// After a quarter with stock and orders both bars of the gauge stand inverted over the picture
// from their tops to the bottom of the gauge, and nowhere else near it.
TEST_F(NewPlayer, TheSupplyAndDemandGaugeMovesWithTheCompany) {
    HeadlessImage shot;
    std::vector<int> picture;
    RECT stock{}, orders{};
    closeStartupPicture();
    clickUnits("DIALOG_SETUP", SETUP_START);
    // Two sellers and an assembler in the first three rooms of the ground floor.
    clickAt(TOOL_BUTTONS[3], 300);
    headlessClick(MAIN_TITLE, 69, 69);
    headlessClick(MAIN_TITLE, 151, 69);
    clickAt(TOOL_BUTTONS[4]);
    headlessClick(MAIN_TITLE, 206, 69);
    headlessCall([&] {
        stock = mainView().stockGauge;
        orders = mainView().ordersGauge;
        InvalidateRect(app().mainWindow, nullptr, FALSE);
        UpdateWindow(app().mainWindow);
        shot = headlessCapture(app().mainWindow, true);
        picture = testsupport::drawnPictureIndices(pictures().floorPicture, 530, 300);
    }, 16000);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);
    ASSERT_GT(shot.width, 0);
    // Each gauge's bar stands on its foot at 257, at most 33 high.
    const struct {
        const char* gauge;
        RECT bar;
        int left, right;
    } gauges[] = {{"stock", stock, 15, 20}, {"orders", orders, 23, 28}};
    for (const auto& g : gauges) {
        SCOPED_TRACE(g.gauge);
        EXPECT_EQ(g.bar.left, g.left);
        EXPECT_EQ(g.bar.right, g.right);
        EXPECT_EQ(g.bar.bottom, 257);
        EXPECT_LT(g.bar.top, 257);
        EXPECT_GE(g.bar.top, 257 - 33);
    }
    int inverted = 0;
    for (int y = 200; y < 262; ++y)
        for (int x = 12; x < 31; ++x) {
            POINT p{int16_t(x), int16_t(y)};
            const int under = picture[size_t(y - 20) * 530 + (x - 1)];
            const bool inBar = PtInRect(&stock, p) || PtInRect(&orders, p);
            ASSERT_EQ(shot.at(x, y), inBar ? under ^ 15 : under) << "at (" << x << ", " << y << ")";
            inverted += inBar;
        }
    EXPECT_GT(inverted, 0);
}

}  // namespace
