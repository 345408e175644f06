// The advisors', memo and notice dialogs run as the player sees them on the headless backend:
// their items, the bars that appear 200 ms after opening, how each closes, and the order in which
// the heartbeat shows waiting notices.
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/advisors.h"
#include "dialogs/memos.h"
#include "dialogs/notices.h"
#include "res/ids/dialogs_advisors.h"
#include "res/ids/dialogs_notices.h"
#include "res/ids/strings_memos.h"
#include "tests/support/record_fields.h"
#include "tests/view/view_fixture.h"

namespace {

// Runs each advisor, memo and notice dialog through hooks. headlessOnWindow ties a callback to a
// dialog name, and when that dialog opens the callback reads its items, queues captures and queues
// the click or key that closes it. The hook has to be in place before the show call, which comes
// back once the dialog has closed, so the expectations after it work on what the callback
// collected. Where no input is queued, the dialog's own timer ends the call. Game fields set
// beforehand decide the figures and which memos or notices appear.
class DialogsTest : public ViewTest {
protected:
    static std::string item(HWND dialog, int id) {
        char text[512] = "";
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    // Takes the expected wording from the string resources, so the tests check which sentences a
    // dialog picks and in what order, not how they are phrased.
    static std::string sentence(int id) {
        char text[256];
        LoadString(0, UINT(id), text, sizeof text);
        return text;
    }
};

TEST_F(DialogsTest, AccountantShowsTheRatioAndDrawsItsBarAfter200ms) {
    testsupport::setFields(game, "capital=2500 production=1000 unitMaterialCost=1 priceIndex=1 payablesDays=90 "
                                 "creditLimit=0 staffCount[0]=0 staffCount[1]=4 embezzlerCount=2 isPublic=1 "
                                 "profitableYears=2");
    game.sellerCapacity = game.rawDemand = 100;  // productivity 100
    std::vector<std::string> items;
    HeadlessImage opened, early, late;
    headlessOnWindow("DIALOG_ACCT", [&](HWND dialog) {
        for (int id = 2; id <= 7; ++id) items.push_back(item(dialog, id));
        opened = headlessCapture(dialog, true);
        // Queued steps run one after another, each delay counting from the step before: this
        // capture falls at 150 ms, the next at 150 + 100 = 250 ms, on either side of the bar's 200
        // ms.
        headlessCall([&, dialog] { early = headlessCapture(dialog, true); }, 150);
        headlessCall([&, dialog] { late = headlessCapture(dialog, true); }, 100);
        // Queued last, so the dialog is still open for both captures.
        headlessClick("DIALOG_ACCT", 5, 5);
    }, 1);
    DWORD start = headlessNow();
    showAccountant(window);
    // Well below the 20 seconds of the closing timer, so only the click can have ended the dialog.
    EXPECT_LT(headlessNow() - start, 1000u) << "a click closes it";
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], sentence(13002) + sentence(13006) + sentence(13011) + sentence(13012));
    EXPECT_EQ(items[1], "2");  // 2.5 rounds to the even neighbour
    EXPECT_EQ(items[2], "1");
    EXPECT_EQ(items[3], "EMBEZZLEMENT");
    EXPECT_EQ(items[4], "100");
    EXPECT_EQ(items[5], "CURRENTLY PUBLIC");
    ASSERT_GT(late.width, 384);
    // PtInRect leaves out the right and bottom edges, so the bar covers columns 231 to 383 and
    // rows 85 to 95. The loops go a few pixels beyond it on each side to catch a bar that is too
    // large or misplaced.
    const RECT bar = {231, 85, 384, 96};
    for (int y = 80; y < 100; ++y)
        for (int x = 225; x < 390; ++x) {
            // POINT has 16-bit members here, and brace initialization refuses to narrow an int
            // without the casts.
            POINT p = {int16_t(x), int16_t(y)};
            EXPECT_EQ(early.at(x, y), opened.at(x, y)) << "no bar before 200 ms";
            // The bar inverts what lies under it: XOR with 15 flips the low four bits, so 0
            // becomes 15 and 3 becomes 12. The expected value therefore comes from the capture at
            // opening.
            int expected = PtInRect(&bar, p) ? (opened.at(x, y) ^ 15) : opened.at(x, y);
            // ASSERT stops at the first wrong pixel instead of reporting thousands of them.
            ASSERT_EQ(late.at(x, y), expected) << "at (" << x << ", " << y << ")";
        }
}

TEST_F(DialogsTest, AccountantOfferingEstimate) {
    game.profitableYears = 3;
    // Capital and retained earnings add up to the 1,500,000 behind the estimate; times 250 that is
    // 375,000,000, shown as 375,000 thousands.
    game.capital = 1000000;
    game.retainedEarnings = 500000;
    game.primeRate = 0;
    std::string offering, control;
    headlessOnWindow("DIALOG_ACCT", [&](HWND dialog) {
        offering = item(dialog, ACCOUNTANT_COMPANY_VALUE);
        control = item(dialog, ACCOUNTANT_CONTROLS);
        headlessClick("DIALOG_ACCT", 5, 5);
    }, 1);
    showAccountant(window);
    EXPECT_EQ(offering, "$375,000");  // 1,500,000 x 250 in thousands
    EXPECT_EQ(control, "NONE KNOWN");
}

TEST_F(DialogsTest, AgentShowsTheNegativeImageAndItsBar) {
    game.competition = 40;
    game.marketAwareness = 50;
    game.image = -30;
    game.potentialMarket = 1234567890;
    std::vector<std::string> items;
    HeadlessImage opened, late;
    headlessOnWindow("DIALOG_PR_AGENT", [&](HWND dialog) {
        for (int id = 3; id <= 7; ++id) items.push_back(item(dialog, id));
        opened = headlessCapture(dialog, true);
        // A single step at 250 ms, just after the bar is due; the click queued behind it cannot
        // close the dialog first.
        headlessCall([&, dialog] { late = headlessCapture(dialog, true); }, 250);
        headlessClick("DIALOG_PR_AGENT", 5, 5);
    }, 1);
    showPrAgent(window);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], "1,235");  // in millions
    EXPECT_EQ(items[1], "30");
    EXPECT_EQ(items[2], "60");
    EXPECT_EQ(items[3], "40");
    EXPECT_EQ(items[4], "(30)");
    ASSERT_GT(late.width, 320);
    // One pixel row is enough here: columns 303 to 317 must be inverted, while the eight columns
    // before them and the seven after must stay as they were at opening.
    for (int x = 295; x < 325; ++x) {
        bool inBar = x >= 303 && x < 318;
        EXPECT_EQ(late.at(x, 118), inBar ? (opened.at(x, 118) ^ 15) : opened.at(x, 118)) << x;
    }
}

TEST_F(DialogsTest, EconomistAndLawyerShowTheirFigures) {
    game.primeRate = 4;
    game.unemploymentRate = 8.4f;
    game.inflationRate = -2.6f;
    game.potentialMarket = 2500000;
    game.marketSize = 1;
    std::vector<std::string> econ;
    headlessOnWindow("DIALOG_ECON", [&](HWND dialog) {
        for (int id = 2; id <= 6; ++id) econ.push_back(item(dialog, id));
        headlessClick("DIALOG_ECON", 5, 5);
    }, 1);
    showEconomist(window);
    ASSERT_EQ(econ.size(), 5u);
    EXPECT_EQ(econ[0], sentence(12801) + sentence(12806) + sentence(12807) + sentence(12812));
    EXPECT_EQ(econ[1], "4");
    EXPECT_EQ(econ[2], "8");
    // -2.6 rounds to -3 and keeps a minus sign, unlike the agent's image, which puts a negative
    // figure in parentheses.
    EXPECT_EQ(econ[3], "-3");
    EXPECT_EQ(econ[4], "2");  // 2.5 million rounds to even

    game.lawsuitExposure[0] = 0;
    // The exposure with index n appears in law[n + 1], so this one is read back from law[4], as
    // whole dollars and not thousands: 1234.6 gives 1,235.
    game.lawsuitExposure[3] = 1234.6f;
    game.liabilityInsurance = 1;
    std::vector<std::string> law;
    headlessOnWindow("DIALOG_LAWYER", [&](HWND dialog) {
        for (int id = 2; id <= 7; ++id) law.push_back(item(dialog, id));
    }, 1);
    DWORD start = headlessNow();
    showLawyer(window);  // no click: it closes on its 20-second timer
    EXPECT_GE(headlessNow() - start, 20000u);
    EXPECT_LT(headlessNow() - start, 21000u);
    ASSERT_EQ(law.size(), 6u);
    EXPECT_EQ(law[0], sentence(13102) + sentence(13105) + sentence(13110));
    EXPECT_EQ(law[1], "0");
    EXPECT_EQ(law[4], "1,235");
}

TEST_F(DialogsTest, MemoSequenceOfOneClick) {
    // Orders of 200 exceed both the 100 + 50 = 150 units available and the shipping capacity of
    // 150, so two memos are due. Demand equal to orders keeps the sellers' memo away.
    testsupport::setFields(game, "inventory=100 production=50 orders=200 rawDemand=200 shippingCapacity=150");
    std::vector<std::pair<std::string, std::string>> memos;
    // No count of 1 here: the callback has to run for both memos, and each must be clicked away
    // before the next can open.
    headlessOnWindow("DIALOG_MEMO", [&](HWND dialog) {
        memos.emplace_back(item(dialog, MEMO_SENDER), item(dialog, MEMO_MESSAGE));
        headlessClick("DIALOG_MEMO", 20, 20);
    });
    mainWindowClick(window, 30, 30);  // the memo button
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0].first, sentence(MEMO_FROM_SHIPPING));
    EXPECT_EQ(memos[0].second, sentence(MEMO_SHORT_OF_STOCK));
    EXPECT_EQ(memos[1].first, sentence(MEMO_FROM_PRODUCTION));
    EXPECT_EQ(memos[1].second, sentence(MEMO_SHORT_OF_SHIPPING));
}

TEST_F(DialogsTest, MemoClosesAfterTwentySeconds) {
    // With stock, orders and shipping all equal, neither shortage memo applies; the demand of 101
    // against 100 orders leaves just the sellers' memo.
    game.inventory = game.production = game.orders = game.shippingCapacity = 100;
    game.rawDemand = 101;
    game.salesYtd = 0;
    game.capital = 1000000;
    int shown = 0;
    // The hook stays active for further openings, so an unexpected second memo would raise the
    // count above 1.
    headlessOnWindow("DIALOG_MEMO", [&](HWND dialog) {
        ++shown;
        EXPECT_EQ(item(dialog, MEMO_MESSAGE), sentence(MEMO_SELLERS_OVERRUN));
    });
    DWORD start = headlessNow();
    runMemoChecks(0, window);
    EXPECT_EQ(shown, 1);
    EXPECT_GE(headlessNow() - start, 20000u);
    EXPECT_LT(headlessNow() - start, 21000u);
}

// The statement, memo and value buttons open their dialogs; the hall of fame keeps its file in
// the current directory, so this test works in a directory of its own.
TEST_F(DialogsTest, ButtonsOfTheToolbarOpenTheirDialogs) {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path scratch = std::filesystem::temp_directory_path() / "quberon_view_buttons";
    std::filesystem::create_directories(scratch);
    // The directory must exist before it can become the current one, or this call throws.
    std::filesystem::current_path(scratch);
    std::vector<std::string> shown;
    for (const char* name : {"DIALOG_FINANCE", "DIALOG_MEMO", "DIALOG_QUB_PEN"})
        headlessOnWindow(name, [&, name](HWND) {
            shown.push_back(name);
            headlessClick(name, 10, 10);
        });
    game.rawDemand = game.orders + 1;  // one memo waits
    mainWindowClick(window, 10, 30);   // the statements
    mainWindowClick(window, 30, 30);   // the memos
    mainWindowClick(window, 250, 30);  // the value: the hall of fame
    // Leave the scratch directory before deleting it, as Windows does not remove a process's
    // current directory. Both steps come before the first ASSERT, whose failure would return early
    // and skip them.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(scratch);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "DIALOG_FINANCE");
    EXPECT_EQ(shown.back(), "DIALOG_QUB_PEN");
    EXPECT_EQ(shown[1], "DIALOG_MEMO");
}

// The audit waits for its button: a click on the picture does nothing, Enter closes it.
TEST_F(DialogsTest, AuditClosesOnlyThroughItsButton) {
    bool openAfterClick = false;
    headlessOnWindow("DIALOG_AUDIT", [&](HWND dialog) {
        headlessClick("DIALOG_AUDIT", 40, 40);
        // A minute after the click the dialog must still be there, which also shows that it has no
        // 20-second timer like the lawyer's.
        headlessCall([&, dialog] { openAfterClick = IsWindow(dialog) && IsWindowVisible(dialog); }, 60000);
        headlessKey("DIALOG_AUDIT", VK_RETURN);
    }, 1);
    // The highest value without consequences: bankruptcy needs more than 5, so the pending flag
    // stays 0 below.
    game.payrollTaxes = 5;
    showAuditNotice(window);
    EXPECT_TRUE(openAfterClick);
    EXPECT_EQ(simRun().bankruptPending, 0);
    EXPECT_EQ(countWave("audit.wav"), 1);
    EXPECT_EQ(countWave("irs.wav"), 1);
}

// One tick's notices in their order; the audit that finds payroll taxes above 5 raises the
// bankruptcy for the next tick.
TEST_F(DialogsTest, PendingNoticesInTheirOrder) {
    std::vector<std::string> shown;
    // A value no dialog would show, so the empty string expected later proves that the hook really
    // read the item.
    std::string headline = "unset";
    auto closeByClick = [&](const char* name) {
        headlessOnWindow(name, [&, name](HWND dialog) {
            shown.push_back(name);
            // Wrapped in std::string to compare the characters; two const char pointers would
            // compare addresses.
            if (std::string(name) == "DLG_HEADLINES") headline = item(dialog, HEADLINE_TEXT);
            headlessClick(name, 30, 30);
        });
    };
    closeByClick("DLG_HEADLINES");
    closeByClick("DIALOG_STRIKE");
    headlessOnWindow("DIALOG_AUDIT", [&](HWND) {
        shown.push_back("DIALOG_AUDIT");
        headlessKey("DIALOG_AUDIT", VK_ESCAPE);
    });
    simRun().headlineText[0] = 0;
    // All four are raised together, so the order seen below comes from showPendingNotices and not
    // from the order of raising.
    simRun().headlinesPending = simRun().strikePending = simRun().auditPending = simRun().terroristPending = 1;
    game.payrollTaxes = 6;
    showPendingNotices(window);
    EXPECT_EQ(shown, (std::vector<std::string>{"DLG_HEADLINES", "DIALOG_STRIKE", "DIALOG_AUDIT"}));
    EXPECT_EQ(headline, "") << "an empty headline shows an empty newspaper";
    EXPECT_EQ(simRun().strikePending + simRun().auditPending + simRun().terroristPending, 0);
    // The attack's event has raised its own headline for the next tick.
    EXPECT_EQ(simRun().headlinesPending, 1);
    // Searched for as a part, since the event may put other words around this phrase.
    EXPECT_NE(std::string(simRun().headlineText).find("HIT BY DISGRUNTLED WORKER - EMPLOYEES KILLED."),
              std::string::npos) << simRun().headlineText;
    // Taxes of 6 are above the limit of 5. The flag is still set after the call, so the bankruptcy
    // was not handled in the same round.
    EXPECT_EQ(simRun().bankruptPending, 1);
    std::vector<std::string> waves = waveNames();
    std::vector<std::string> expected = {"audit.wav", "gotcha.wav", "terror.wav"};
    std::vector<std::string> got;
    // Other sounds may play in between; keeping these three alone still preserves their order.
    for (const std::string& w : waves)
        if (w == "audit.wav" || w == "gotcha.wav" || w == "terror.wav") got.push_back(w);
    EXPECT_EQ(got, expected);
}

}  // namespace
