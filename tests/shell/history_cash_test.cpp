// Every history row's cash is the cash the statements show for its quarter, over four years: the
// year's statements that open by themselves at each year end, and the statements the player opens
// with the statement button during each quarter (nothing the company does between two quarters'
// ends moves its cash).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/format.h"
#include "platform/win16.h"
#include "res/ids/dialog_finance.h"
#include "shell_harness.h"
#include "sim/game_state.h"
#include "sim/history.h"
#include "res/ids/menu_main.h"

namespace {

struct Shown {
    size_t rowsBefore;  // the rows there were when the statements opened
    bool yearEnd;       // opened by the year's close (its row comes after them)
    std::string cash;
};

TEST(HistoryCash, EveryRowsCashIsWhatTheStatementsShowForItsQuarter) {
    freshProgram();
    std::vector<Shown> shown;
    bool byButton = false;
    headlessOnWindow("DIALOG_FINANCE", [&](HWND dialog) {
        char text[THOUSANDS_TEXT_SIZE] = {};
        GetDlgItemText(dialog, FINANCE_CASH, text, sizeof text);
        shown.push_back({companyHistory.size(), !byButton, text});
        PostMessage(dialog, WM_LBUTTONDOWN, 0, MAKELONG(100, 100));
    });
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Cash Counting Co");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    // Offices of every kind, so the company sells, owes and is owed.
    for (int i = 0; i < 6; ++i) headlessClick(MAIN_TITLE, 70 + 60 * (i % 4), 70 + 80 * (i / 4), 300);
    headlessMenuCommand(MAIN_TITLE, CMD_EVENT_NO_EVENTS, 300);  // "No Events"
    const int quarters = 16;
    // A slow quarter is 15 seconds: the button is clicked every five, so every quarter that
    // closed is looked at, however the quarters' ends fall.
    for (int look = 0; look < 3 * quarters + 2; ++look) {
        headlessCall([&] { byButton = true; }, 4800);
        headlessClick(MAIN_TITLE, 10, 29, 100);  // the statement button
        headlessCall([&] { byButton = false; }, 100);
    }
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);

    const std::vector<HistoryRow>& rows = companyHistory;
    ASSERT_GE(rows.size(), size_t(quarters));
    size_t yearEnds = 0, opened = 0;
    std::vector<bool> compared(rows.size(), false);
    for (const Shown& s : shown) {
        // At a year's end the fourth quarter's row is taken once the statements have been shown;
        // from the button, the quarter that closed last has its row.
        if (!s.yearEnd && s.rowsBefore == 0) continue;  // no quarter has closed yet
        size_t row = s.yearEnd ? s.rowsBefore : s.rowsBefore - 1;
        ASSERT_LT(row, rows.size());
        char expected[THOUSANDS_TEXT_SIZE] = {};
        thousandsText(rows[row][HISTORY_CASH], 0, expected);
        EXPECT_EQ(s.cash, expected) << "row " << row << " (" << rows[row][HISTORY_YEAR] << " quarter "
                                    << rows[row][HISTORY_QUARTER] << ")" << (s.yearEnd ? " at the year end" : "");
        compared[row] = true;
        (s.yearEnd ? yearEnds : opened) += 1;
    }
    EXPECT_EQ(yearEnds, size_t(quarters / 4));
    EXPECT_GE(opened, size_t(3 * quarters - 3));
    for (size_t row = 0; row < size_t(quarters); ++row) EXPECT_TRUE(compared[row]) << "row " << row << " not compared";
    // The cash moves: a column of zeros or of one figure would compare equal by chance.
    EXPECT_NE(rows[0][HISTORY_CASH], rows[5][HISTORY_CASH]);
    EXPECT_NE(rows[0][HISTORY_CASH], 0.0f);
}

}  // namespace
