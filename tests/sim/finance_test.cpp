// The financial statements dialog: its 22 figures, the dollar signs, the balance of the sheet and
// its closing on the timer or a click.
#include "sim_fixture.h"

#include <string>

#include "dialogs/finance.h"
#include "platform/resource.h"
#include "platform/win16.h"
#include "sim/accounts.h"
#include "sim/model.h"

namespace {

// The texts are indexed by control id. Ids reach 31, hence 32 entries, and ids the dialog does not
// use stay empty.
struct Shown {
    std::string items[32];
};

// The reader is registered before the dialog opens because showFinancialStatements returns only
// once the dialog has closed. It fills the local through a reference, which is still alive while
// the dialog runs.
Shown showStatements() {
    Shown shown;
    headlessOnWindow(
        "DIALOG_FINANCE",
        [&shown](HWND dialog) {
            for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
                char text[64] = {};
                GetDlgItemText(dialog, id, text, sizeof text);
                shown.items[id] = text;
            }
        },
        1);
    showFinancialStatements(0);
    return shown;
}

}  // namespace

// The rates come from recomputeModel, so it runs before the quarters that book them. Three
// quarters are booked directly, without the clock, so no year end clears the totals for the year.
class FinanceTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        staff(1, 2, 3, 2);
        recomputeModel(0);
        for (int q = 0; q < 3; ++q) runQuarterOperations(0);
    }
};

TEST_F(FinanceTest, TemplateHasTheSheetPictureAndTwentyTwoFigures) {
    const DialogTemplate* t = findDialogTemplate("DIALOG_FINANCE");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cx, 265);
    EXPECT_EQ(t->cy, 174);
    ASSERT_EQ(t->itemCount, 23u);
    EXPECT_EQ(t->items[0].id, 801);
    int figures = 0;
    // Item 0 is the picture, so the figures start at 1. Ids 1 to 11 form the left column and 21 to
    // 31 the right one.
    for (size_t i = 1; i < t->itemCount; ++i) {
        const DialogItemTemplate& item = t->items[i];
        EXPECT_EQ(item.x, item.id <= 11 ? 65 : 195);
        EXPECT_EQ(item.cx, 59);
        EXPECT_EQ(item.cy, 7);
        EXPECT_STREQ(item.text, "0");
        ++figures;
    }
    EXPECT_EQ(figures, 22);
}

TEST_F(FinanceTest, ShowsTheYearAndABalancedSheetWithDollarSignsWhereTheyBelong) {
    game.creditLimit = 50;
    const Shown shown = showStatements();
    // The two totals must agree as displayed text, after rounding.
    EXPECT_EQ(shown.items[25], shown.items[31]);
    // A negative total opens with a parenthesis rather than a dollar sign, so either is accepted.
    for (int id : {5, 11, 25, 31})
        EXPECT_TRUE(shown.items[id][0] == '$' || shown.items[id][0] == '(') << id << " " << shown.items[id];
    for (int id : {1, 2, 3, 4, 6, 7, 8, 9, 10, 21, 22, 23, 24, 26, 27, 28, 29, 30})
        EXPECT_EQ(shown.items[id].find('$'), std::string::npos) << id << " " << shown.items[id];
    EXPECT_EQ(shown.items[28], "1,000");  // capital, in thousands
    const BalanceSheet sheet = deriveBalanceSheet();
    EXPECT_FLOAT_EQ(+game.cash, sheet.cash);
    EXPECT_FLOAT_EQ(+game.accountsReceivable, sheet.accountsReceivable);
    // The sums are single-precision, so they may differ by a millionth of the assets plus one.
    EXPECT_NEAR(sheet.assets, sheet.liabilitiesAndEquity, std::fabs(sheet.assets) * 1e-6 + 1);

    // Shown again without a tick in between: the same figures.
    const Shown again = showStatements();
    // The dialog leaves cash and receivables in the record, so a second showing must not build on
    // the first.
    for (int id = 1; id < 32; ++id) EXPECT_EQ(again.items[id], shown.items[id]) << id;
}

TEST_F(FinanceTest, WithoutCreditAnOverstockedCompanyShowsNegativeCash) {
    game.creditLimit = 0;
    // A million units in stock tie up more money than the company has. With no credit line to
    // cover it, the shortfall appears as negative cash in parentheses.
    game.inventory = 1e6f;
    const Shown shown = showStatements();
    EXPECT_EQ(shown.items[27], "0");
    EXPECT_EQ(shown.items[21].front(), '(');
    EXPECT_EQ(shown.items[21].back(), ')');
    EXPECT_LT(+game.cash, 0);
}

TEST_F(FinanceTest, ClosesOnAClickOrAfterTwentySeconds) {
    // The time is read around the call. Left alone, the dialog must last at least
    // FINANCE_CLOSE_MS, while a click ends it well before that.
    DWORD start = headlessNow();
    showFinancialStatements(0);
    EXPECT_GE(headlessNow() - start, FINANCE_CLOSE_MS);
    EXPECT_LT(headlessNow() - start, FINANCE_CLOSE_MS + 1000);

    headlessOnWindow("DIALOG_FINANCE", [](HWND) { headlessClick("DIALOG_FINANCE", 100, 100, 500); }, 1);
    start = headlessNow();
    showFinancialStatements(0);
    EXPECT_LT(headlessNow() - start, 5000u);
}
