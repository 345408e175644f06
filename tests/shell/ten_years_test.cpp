// Ten years of a company with offices of every kind, played at each speed by the program itself:
// the main window's heartbeat drives the model and the quarter clock, the year-end statements
// open and close on their timer, and the books balance every year.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "shell/globals.h"
#include "shell_harness.h"
#include "sim/accounts.h"
#include "sim/game_state.h"
#include "res/ids/menu_main.h"

namespace {

struct YearEnd {
    int year;
    int quarter;
    float profit;
    float sales;
    std::string assets, liabilities;
    float assetsValue, liabilitiesValue;
};

// Fills the first empty slot of `floor` with an office of `kind`, as the building tools leave it.
void place(int kind, int floor) {
    for (OfficeSlot& office : game.offices[floor]) {
        if (office.furnishing != 0) continue;
        office.furnishing = 1;
        office.kind = int16_t(kind);
        game.staffCount[kind] = game.staffCount[kind] + 1;
        return;
    }
}

class TenYears : public ::testing::TestWithParam<int> {};

TEST_P(TenYears, AtEachSpeedTheBooksBalanceEveryYear) {
    const int speed = GetParam();
    const UINT speedCommand = UINT(501 + speed);  // Slow, Medium, Fast
    freshProgram();
    std::vector<YearEnd> yearEnds;
    std::vector<DWORD> opened;  // when each year's statements opened
    headlessOnWindow("DIALOG_FINANCE", [&](HWND dialog) {
        const BalanceSheet sheet = deriveBalanceSheet();
        yearEnds.push_back({game.year, game.quarter, game.profitYtd, game.salesYtd, itemText(dialog, 25),
                            itemText(dialog, 31), sheet.assets, sheet.liabilitiesAndEquity});
        opened.push_back(headlessNow());
    });
    // The headline and strike notices stop the heartbeat for up to 10 seconds each; a quarter that
    // falls due under one closes when it has gone.
    int notices = 0;
    for (const char* notice : {"DLG_HEADLINES", "DIALOG_STRIKE"}) headlessOnWindow(notice, [&](HWND) { ++notices; });
    closeStartupPicture();
    retype("DIALOG_SETUP", SETUP_COMPANY, "ACME");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessCall([] {
        game.topFloor = 1;
        for (int i = 0; i < 4; ++i) place(0, 1);
        for (int i = 0; i < 4; ++i) place(1, 1);
        for (int i = 0; i < 8; ++i) place(2, 0);
        for (int i = 0; i < 8; ++i) place(3, 0);
        game.grossMargin = 45;
    });
    headlessMenuCommand(MAIN_TITLE, CMD_EVENT_NO_EVENTS);  // No Events
    headlessMenuCommand(MAIN_TITLE, speedCommand);
    // Looks every second whether the eleventh year has begun and its statements are closed, then
    // ends the program.
    std::function<void()> watch = [&] {
        if (game.year < 1911 || headlessFindWindow("DIALOG_FINANCE") != 0) return headlessCall(watch, 1000);
        DestroyWindow(app().mainWindow);
    };
    headlessCall(watch);
    ASSERT_EQ(runProgram(), 0);

    // From the first year's statements to the tenth: thirty-six quarters of speed x 15 seconds and
    // nine statements held open for 20 seconds, and at most the time of the notices on top.
    EXPECT_EQ(+game.quarter, 1);
    ASSERT_EQ(yearEnds.size(), 10u);
    const double expected = 36.0 * speed * 15000.0 + 9 * 20000.0;
    EXPECT_GE(double(opened[9] - opened[0]), expected - 36 * 200.0);
    EXPECT_LE(double(opened[9] - opened[0]), expected + notices * 10000.0 + 36 * 200.0);
    int profitable = 0;
    double retained = 0;
    for (size_t i = 0; i < yearEnds.size(); ++i) {
        const YearEnd& y = yearEnds[i];
        EXPECT_EQ(y.year, 1902 + int(i));
        EXPECT_EQ(y.quarter, 1);
        EXPECT_NE(y.sales, 0) << "the year is closed only after the statements";
        EXPECT_EQ(y.assets, y.liabilities);
        EXPECT_NEAR(y.assetsValue, y.liabilitiesValue, std::fabs(y.assetsValue) * 1e-6 + 1);
        if (y.profit > 0) ++profitable;
        retained += y.profit;
    }
    EXPECT_EQ(+game.profitableYears, profitable);
    EXPECT_GT(profitable, 0);
    EXPECT_NEAR(+game.retainedEarnings, retained, std::fabs(retained) * 1e-5 + 1);
    EXPECT_TRUE(nonFiniteGameStateFields(game).empty());
}

INSTANTIATE_TEST_SUITE_P(Speeds, TenYears, ::testing::Values(1, 2, 3));

}  // namespace
