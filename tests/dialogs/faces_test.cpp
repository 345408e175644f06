// The advisors, the memo and the notices as the player sees them over the main window, each
// with its figures, texts and bars, held still as expected images.
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/advisors.h"
#include "dialogs/memos.h"
#include "dialogs/notices.h"
#include "shell/wndproc.h"
#include "sim/commands.h"
#include "tests/support/expected_image.h"
#include "tests/support/record_fields.h"
#include "tests/view/view_fixture.h"

namespace {

// Holds the dialogs' appearance against stored images. furnish builds one fixed company,
// captureOnOpen registers a hook that captures a dialog, compares it and then closes it, and the
// test alternates that registration with the matching show call. Each capture also adds its name
// to a shared list, so a dialog that never opened is noticed at the end.
class FacesTest : public ViewTest {
protected:
    void furnish() {
        std::strcpy(game.companyName, "Quberon Widgets");
        game.year = 1929;
        game.quarter = 3;
        game.companyValue = 1234567;
        game.topFloor = 5;
        for (int floor : {0, 3})
            for (int s = 0; s < 16; ++s) {
                // Sixteen slots spread evenly over four kinds, four of each per floor. Floor 3 is
                // shifted by one: its slot 2 gets kind 3, where floor 0 has kind 2.
                int kind = (s + floor / 3) % 4;
                game.offices[floor][s] = {int16_t(1 + (s + floor / 3) % 3), int16_t(kind), 0, 0};
                // Keeps the staff totals in step with the offices just filled.
                game.staffCount[kind] += 1;
            }
        moveToFloor(3);
        createNameFont();  // as the main window's creation makes it
    }

    // The dialogs captured, in the order they opened.
    std::vector<std::string> captured;

    // Closes with a click at the given point, or with Enter when closeX is negative. The default
    // wait of 300 ms lets the bars due at 200 ms be in the picture.
    void captureOnOpen(const char* name, int closeX, int closeY, DWORD wait = 300) {
        headlessOnWindow(name, [=, this](HWND dialog) {
            // Captures by value, because the parameters no longer exist when the dialog opens and
            // the step runs.
            headlessCall([=, this] {
                expectImage(headlessCapture(dialog, true), name);
                captured.push_back(name);
            }, wait);
            if (closeX >= 0)
                headlessClick(name, closeX, closeY);
            else
                headlessKey(name, VK_RETURN);
        }, 1);
    }
};

TEST_F(FacesTest, AdvisorsMemoAndNotices) {
    furnish();
    testsupport::setFields(game, "capital=2500000 production=1000 unitMaterialCost=1000 priceIndex=1 payablesDays=90 "
                                 "sellerCapacity=1200 rawDemand=1000 primeRate=6 unemploymentRate=3 inflationRate=5 "
                                 "potentialMarket=90000000 marketSize=2000000 competition=45 marketAwareness=40 "
                                 "image=-20 lawsuitExposure[0]=125000 lawsuitExposure[3]=40000");
    captureOnOpen("DIALOG_ACCT", 5, 5);
    showAccountant(window);
    captureOnOpen("DIALOG_ECON", 5, 5);
    showEconomist(window);
    captureOnOpen("DIALOG_LAWYER", 5, 5);
    showLawyer(window);
    captureOnOpen("DIALOG_PR_AGENT", 5, 5);
    showPrAgent(window);

    // Stock of 10 against orders of 200 raises the shortage memo; ample shipping and demand equal
    // to orders hold back the others, so one hook suffices.
    testsupport::setFields(game, "inventory=10 production=0 orders=200 rawDemand=200 shippingCapacity=500");
    captureOnOpen("DIALOG_MEMO", 20, 20);
    runMemoChecks(0, window);

    std::strcpy(simRun().headlineText, "STOCK MARKET CRASHES. INVESTORS PANIC.");
    captureOnOpen("DLG_HEADLINES", 20, 20);
    showHeadlineNotice(window);
    captureOnOpen("DIALOG_STRIKE", 20, 20);
    showStrikeNotice(window);
    // The audit ignores clicks on its picture, so it is closed with Enter.
    captureOnOpen("DIALOG_AUDIT", -1, -1);
    game.payrollTaxes = 1;
    showAuditNotice(window);
    // Last: the bankruptcy ends the program (its resources released, the quit posted).
    captureOnOpen("DIALOG_BANKRUPT", 20, 20);
    showBankruptcyNotice(window);
    const std::vector<std::string> expected = {
        "DIALOG_ACCT",   "DIALOG_ECON",   "DIALOG_LAWYER", "DIALOG_PR_AGENT", "DIALOG_MEMO",
        "DLG_HEADLINES", "DIALOG_STRIKE", "DIALOG_AUDIT",  "DIALOG_BANKRUPT",
    };
    EXPECT_EQ(captured, expected) << "every dialog opened and was captured once";
}

}  // namespace
