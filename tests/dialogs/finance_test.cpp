// The financial statements dialog: its face, its 22 figures, the dollar signs, the balance of the
// sheet and its closing on the timer or a click.
#include "tests/sim/sim_fixture.h"

#include <string>

#include "dialogs/finance.h"
#include "platform/resource.h"
#include "platform/win16.h"
#include "sim/accounts.h"
#include "sim/model.h"
#include "tests/support/expected_image.h"
#include "tests/support/record_fields.h"

namespace {

// Opens the financial statements and checks their picture, figures, balance and ways of closing.
// showStatements copies the dialog's items into a Shown, indexed by item id, and lets the dialog
// run to its timer. FinanceTest starts from a company that has worked three quarters, and a test
// overwrites the figures it wants to control. After a showing, the game record holds the derived
// cash, receivables and payables, which the tests compare with the sheet.
struct Shown {
    std::string items[32];
};

Shown showStatements() {
    Shown shown;
    headlessOnWindow(
        "DIALOG_FINANCE",
        [&shown](HWND dialog) {
            // Items 1 to 11 are the income statement and 21 to 31 the balance sheet. The ids
            // between them are not read, so their strings stay empty.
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

class FinanceTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        staff(1, 2, 3, 2);
        recomputeModel();
        for (int q = 0; q < 3; ++q) runQuarterOperations();
    }
};

// The statements as the player reads them, held still as an expected image.
TEST_F(FinanceTest, TheStatementsFace) {
    game.creditLimit = 50;
    HeadlessImage face;
    headlessOnWindow("DIALOG_FINANCE", [&face](HWND dialog) {
        // Nothing clicks here, so the dialog goes on to its timer; the image is compared after it
        // has closed.
        headlessCall([&face, dialog] { face = headlessCapture(dialog, true); }, 100);
    }, 1);
    showFinancialStatements(0);
    expectImage(face, "statements");
}

// Every line carries a figure of its own, so an item showing another line's value is seen.
TEST_F(FinanceTest, EachItemShowsItsOwnLine) {
    // The income statement; marketing is the selling and the advertising, 4,000.
    testsupport::setFields(game, "salesYtd=1e6 costOfGoodsYtd=2e6 sellerPayYtd=3e6 advertisingYtd=1e6 shippingYtd=5e6 "
                                 "grossProfitYtd=6e6 managementYtd=7e6 rentYtd=8e6 depreciationYtd=9e6 "
                                 "interestYtd=10e6 otherExpenseYtd=11e6 profitYtd=-12e6");
    // The balance sheet: receivables 1 * 90 days of 20,000 at 1 * 1 = 20,000; payables 30,000;
    // stock 40,000; equipment 50,000; credit line 50 / 125 of 110,000 = 44,000.
    testsupport::setFields(game, "receivablesBase=20000 unitPrice=1 priceIndex=1 receivablesDays=90 production=30000 "
                                 "unitMaterialCost=1 payablesDays=90 inventory=40000 unitCost=1 "
                                 "furnitureAndEquipment=50000 creditLimit=50 capital=60e6 retainedEarnings=70e6");
    // cash = 44,000 + 60e6 - 12e6 + 70e6 - 50,000 + 30,000 - 40,000 - 20,000
    const Shown shown = showStatements();
    const char* expected[32] = {};
    expected[1] = "1,000";
    expected[2] = "2,000";
    expected[3] = "4,000";
    expected[4] = "5,000";
    expected[5] = "$6,000";
    expected[6] = "7,000";
    expected[7] = "8,000";
    expected[8] = "9,000";
    expected[9] = "10,000";
    expected[10] = "11,000";
    expected[11] = "(12,000)";
    expected[21] = "117,964";
    expected[22] = "20";
    expected[23] = "40";
    expected[24] = "50";
    expected[25] = "$118,074";
    expected[26] = "30";
    expected[27] = "44";
    expected[28] = "60,000";
    expected[29] = "70,000";
    expected[30] = "(12,000)";
    expected[31] = "$118,074";
    for (int id = 1; id < 32; ++id)
        if (expected[id]) {
            EXPECT_EQ(shown.items[id], expected[id]) << "item " << id;
        }
    EXPECT_FLOAT_EQ(+game.accountsReceivable, 20000);
    EXPECT_FLOAT_EQ(+game.accountsPayable, 30000);
    EXPECT_FLOAT_EQ(+game.cash, 117964000);
}

TEST_F(FinanceTest, ShowsTheYearAndABalancedSheetWithDollarSignsWhereTheyBelong) {
    game.creditLimit = 50;
    const Shown shown = showStatements();
    EXPECT_EQ(shown.items[25], shown.items[31]);
    // These four are the money lines. A negative amount opens with a parenthesis instead of the
    // dollar sign, so either character is accepted.
    for (int id : {5, 11, 25, 31})
        EXPECT_TRUE(shown.items[id][0] == '$' || shown.items[id][0] == '(') << id << " " << shown.items[id];
    for (int id : {1, 2, 3, 4, 6, 7, 8, 9, 10, 21, 22, 23, 24, 26, 27, 28, 29, 30})
        EXPECT_EQ(shown.items[id].find('$'), std::string::npos) << id << " " << shown.items[id];
    EXPECT_EQ(shown.items[28], "1,000");  // capital, in thousands
    const BalanceSheet sheet = deriveBalanceSheet();
    EXPECT_FLOAT_EQ(+game.cash, sheet.cash);
    EXPECT_FLOAT_EQ(+game.accountsReceivable, sheet.accountsReceivable);
    // The two sides are sums of rounded floating-point figures, so the allowance grows with the
    // amount: one millionth plus 1, or about 119 on assets of 118 million.
    EXPECT_NEAR(sheet.assets, sheet.liabilitiesAndEquity, std::fabs(sheet.assets) * 1e-6 + 1);

    // Shown again without a tick in between: the same figures.
    const Shown again = showStatements();
    for (int id = 1; id < 32; ++id) EXPECT_EQ(again.items[id], shown.items[id]) << id;
}

TEST_F(FinanceTest, WithoutCreditAnOverstockedCompanyShowsNegativeCash) {
    game.creditLimit = 0;
    // With no credit line to draw on, a stock of a million units has to be paid from cash, which
    // drives it below zero.
    game.inventory = 1e6f;
    const Shown shown = showStatements();
    EXPECT_EQ(shown.items[27], "0");
    EXPECT_EQ(shown.items[21].front(), '(');
    EXPECT_EQ(shown.items[21].back(), ')');
    EXPECT_LT(+game.cash, 0);
}

TEST_F(FinanceTest, ClosesOnAClickOrAfterTwentySeconds) {
    DWORD start = headlessNow();
    showFinancialStatements(0);
    EXPECT_GE(headlessNow() - start, FINANCE_CLOSE_MS);
    EXPECT_LT(headlessNow() - start, FINANCE_CLOSE_MS + 1000);

    headlessOnWindow("DIALOG_FINANCE", [](HWND) { headlessClick("DIALOG_FINANCE", 100, 100, 500); }, 1);
    start = headlessNow();
    showFinancialStatements(0);
    // Far below the timer, so the click at 500 ms must have closed it.
    EXPECT_LT(headlessNow() - start, 5000u);
}

// A click anywhere in the statements closes them: on the figures, on the picture, on the strip
// below the picture, on the dialog's own edges and on its frame.
TEST_F(FinanceTest, AClickAnywhereClosesTheStatements) {
    RECT client{};
    // This first showing serves to measure the client area; it gets no click and closes on the
    // timer.
    headlessOnWindow("DIALOG_FINANCE", [&](HWND dialog) { GetClientRect(dialog, &client); }, 1);
    showFinancialStatements(0);
    const int w = client.right, h = client.bottom;
    ASSERT_GT(w, 0);
    // Points are in client coordinates, so negative values and h + 2 fall outside the client area.
    // The rows just above h - 1 probe the strip below the picture.
    const POINT points[] = {{int16_t(w / 2), int16_t(h / 2)}, {int16_t(w / 2), int16_t(h - 1)}, {int16_t(w / 2), int16_t(h - 2)},
                            {int16_t(w / 2), int16_t(h - 4)}, {5, int16_t(h - 1)}, {int16_t(w - 1), int16_t(h - 1)},
                            {int16_t(w - 1), int16_t(h / 2)}, {0, 0}, {int16_t(w / 3), int16_t(h * 9 / 10)},
                            {int16_t(w / 2), int16_t(h + 2)}, {-2, int16_t(h / 2)}, {int16_t(w / 2), -2}};  // the frame
    for (const POINT& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        headlessOnWindow("DIALOG_FINANCE", [p](HWND) { headlessClick("DIALOG_FINANCE", p.x, p.y, 500); }, 1);
        const DWORD start = headlessNow();
        showFinancialStatements(0);
        EXPECT_LT(headlessNow() - start, 5000u);
    }
}

// The title bands name the year the figures cover: the running year from the statement button,
// the year just closed at the year's end (the calendar has already turned then).
TEST_F(FinanceTest, TheTitlesNameTheYearTheFiguresCover) {
    game.year = 1904;
    std::vector<std::string> tags;
    auto readTags = [&tags](HWND dialog) {
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char cls[32] = {}, text[16] = {};
            GetClassName(child, cls, sizeof cls);
            GetWindowText(child, text, sizeof text);
            if (std::string(cls) == "QuberonSheetYear") tags.push_back(text);
        }
        headlessClick("DIALOG_FINANCE", 100, 100, 100);
    };
    headlessOnWindow("DIALOG_FINANCE", readTags, 1);
    showFinancialStatements(0);
    headlessOnWindow("DIALOG_FINANCE", readTags, 1);
    showYearEndFinancialStatements(0);
    const std::vector<std::string> expected = {"1904", "1904", "1903", "1903"};
    EXPECT_EQ(tags, expected);
    EXPECT_EQ(statementsYear(), 1904);
}
