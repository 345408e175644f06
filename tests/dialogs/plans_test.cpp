// The three plan dialogs on the headless backend: the bars step inside their ranges, the coupled
// pairs follow each other, the radio groups and check boxes set their fields, Escape does nothing
// and Done closes the dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "dialogs/plans.h"
#include "dialogs/run_dialog.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "res/ids/dialogs_plans.h"
#include "sim/game_state.h"
#include "tests/support/record_fields.h"

namespace {

// Each test opens a real plan dialog through runPlan, sends it messages or input while it is up,
// and looks at the game record once it has closed. What the controls show must be read inside the
// callback, because the dialog's windows are gone when runPlan returns. The record is a global, so
// every test begins with a new game.
class PlanDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        initGameState();
    }
};

// Runs `templateName` under `proc`; `during` runs once the dialog is up, then Enter presses Done.
// Returns the dialog's result.
int runPlan(const char* templateName, DLGPROC_FN proc, std::function<void(HWND)> during) {
    // The reaction is set up before runDialog, which does not return until the dialog closes. The
    // callback goes in ahead of the Enter key, or Done would close the dialog before the test had
    // touched it.
    headlessOnWindow(templateName, [during](HWND dialog) {
        headlessCall([dialog, during] { during(dialog); });
        headlessKey(headlessTemplateName(dialog), VK_RETURN);
    }, 1);
    // Because this blocks, callers may let the callback write to their own locals by reference and
    // read them on the next line.
    return runDialog(templateName, 0, proc);
}

// Sends the dialog what a scroll bar sends its parent: the code in the first parameter, the thumb
// position in the low word of the second and the bar's handle in the high word. The cast keeps a
// negative position such as -7 as a signed 16-bit word. If the bar is missing, the assertion
// leaves this function only and the caller goes on.
void scroll(HWND dialog, int barId, int code, int thumb = 0) {
    HWND bar = GetDlgItem(dialog, barId);
    ASSERT_NE(bar, 0u) << "bar " << barId;
    SendMessage(dialog, WM_HSCROLL, code, MAKELONG(static_cast<int16_t>(thumb), bar));
}

// One scroll message and its outcome. The field is a pointer to member, so that one loop can set
// and check a different field of the record for each row. The thumb matters for SB_THUMBPOSITION;
// the SB_THUMBTRACK row passes 77 and expects the field to stay at 40.
struct BarCase {
    const char* templateName;
    int barId;
    int16_t GameState::*field;
    int16_t start;
    int code;
    int thumb;
    int16_t expected;
};

// Any name other than the first two gets the financial procedure, so a misspelt name is not caught
// here.
DLGPROC_FN procedureOf(const std::string& name) {
    if (name == "BUSINESS_PLAN") return BUSINESSPROC;
    if (name == "MARKET_PLAN") return MARKETINGPROC;
    return FINANCIALPROC;
}

TEST_F(PlanDialogs, BarsStepInsideTheirRanges) {
    // The rows start near the ends of the ranges to show that a step is cut short, not refused.
    // Income moves by pages of 10, so 50 becomes 60, while 5 - 10 stops at 1. Receivables move by
    // pages of 20, from 30 to 10. A thumb position outside the range is pulled to the nearer end:
    // 500 becomes 100 and -7 becomes 1.
    const BarCase cases[] = {
        {"BUSINESS_PLAN", 5, &GameState::educationLevel, 15, SB_PAGERIGHT, 0, 16},
        {"BUSINESS_PLAN", 5, &GameState::educationLevel, 16, SB_PAGERIGHT, 0, 16},
        {"BUSINESS_PLAN", 5, &GameState::educationLevel, 0, SB_LINELEFT, 0, 0},
        {"BUSINESS_PLAN", 10, &GameState::recessionSensitivity, 10, SB_LINERIGHT, 0, 10},
        {"BUSINESS_PLAN", 12, &GameState::warSensitivity, -9, SB_PAGELEFT, 0, -10},
        {"BUSINESS_PLAN", 4, &GameState::incomeLevel, 50, SB_PAGERIGHT, 0, 60},
        {"BUSINESS_PLAN", 4, &GameState::incomeLevel, 5, SB_PAGELEFT, 0, 1},
        {"BUSINESS_PLAN", 7, &GameState::technology, 40, SB_THUMBPOSITION, 77, 77},
        {"BUSINESS_PLAN", 7, &GameState::technology, 40, SB_THUMBTRACK, 77, 40},
        {"BUSINESS_PLAN", 7, &GameState::technology, 40, SB_ENDSCROLL, 0, 40},
        {"BUSINESS_PLAN", 9, &GameState::research, 40, SB_THUMBPOSITION, 500, 100},
        {"BUSINESS_PLAN", 9, &GameState::research, 40, SB_THUMBPOSITION, -7, 1},
        {"MARKET_PLAN", 2, &GameState::salesEffort, 95, SB_PAGERIGHT, 0, 100},
        {"MARKET_PLAN", 5, &GameState::advertising, 1, SB_LINELEFT, 0, 1},
        {"FINANCIAL_PLAN", 10, &GameState::managementPay, -24, SB_PAGELEFT, 0, -25},
        {"FINANCIAL_PLAN", 13, &GameState::benefits, 24, SB_PAGERIGHT, 0, 25},
        {"FINANCIAL_PLAN", 7, &GameState::payablesDays, 190, SB_PAGERIGHT, 0, 200},
        {"FINANCIAL_PLAN", 6, &GameState::receivablesDays, 30, SB_PAGELEFT, 0, 10},
        {"FINANCIAL_PLAN", 5, &GameState::grossMargin, 0, SB_LINELEFT, 0, 0},
        {"FINANCIAL_PLAN", 9, &GameState::creditLimit, 1, SB_PAGELEFT, 0, 0},
        {"FINANCIAL_PLAN", 11, &GameState::skilledPay, 0, SB_THUMBPOSITION, -25, -25},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::string(c.templateName) + " bar " + std::to_string(c.barId) + " from " +
                     std::to_string(c.start) + " code " + std::to_string(c.code));
        // A new game for each row keeps the changes of the row before out of it. The starting
        // value must be in the record before the dialog opens, as the bars take their positions
        // from it then.
        initGameState();
        game.*c.field = c.start;
        // No bar's range holds -1000, so a callback that never ran cannot pass for a right
        // position.
        int shown = -1000;
        runPlan(c.templateName, procedureOf(c.templateName), [&](HWND dialog) {
            scroll(dialog, c.barId, c.code, c.thumb);
            shown = GetScrollPos(GetDlgItem(dialog, c.barId), SB_CTL);
        });
        // The record and the bar are checked apart, since one could move without the other.
        EXPECT_EQ(game.*c.field, c.expected);
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(PlanDialogs, CoupledBarsAddUpTo101) {
    // The partner becomes 101 minus the moved bar: 30 gives 71, and 75 gives 26. As both bars run
    // from 1 to 100, the partner's value is always in range too: 100 gives 1 and 1 gives 100. Each
    // pair is tried from both sides.
    const struct {
        int moved;
        int16_t GameState::*partner;
        int partnerBar;
        int thumb;
        int16_t expected;
    } cases[] = {
        {2, &GameState::ageRangeHigh, 3, 30, 71},
        {3, &GameState::ageRangeLow, 2, 100, 1},
        {6, &GameState::materialsShare, 8, 1, 100},
        {8, &GameState::laborShare, 6, 75, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        initGameState();
        int partnerShown = -1;
        runPlan("BUSINESS_PLAN", BUSINESSPROC, [&](HWND dialog) {
            scroll(dialog, c.moved, SB_THUMBPOSITION, c.thumb);
            partnerShown = GetScrollPos(GetDlgItem(dialog, c.partnerBar), SB_CTL);
        });
        EXPECT_EQ(game.*c.partner, c.expected);
        EXPECT_EQ(partnerShown, c.expected);
    }
}

// Only the business plan couples its bars; the same ids elsewhere move alone.
TEST_F(PlanDialogs, OtherPlansDoNotCouple) {
    runPlan("MARKET_PLAN", MARKETINGPROC,
            [](HWND dialog) { scroll(dialog, 2, SB_THUMBPOSITION, 30); });
    EXPECT_EQ(game.salesEffort, 30);
    // A coupled partner would stand at 101 - 30 = 71 here.
    EXPECT_EQ(game.publicRelations, 25);
}

TEST_F(PlanDialogs, OpeningShowsTheRecord) {
    game.educationLevel = 7;
    game.warSensitivity = -4;
    // The starting values are ones the checks below would refuse, so each must really be read from
    // the dialog.
    int education = -1, war = -1, minimum = 99, maximum = -99;
    runPlan("BUSINESS_PLAN", BUSINESSPROC, [&](HWND dialog) {
        education = GetScrollPos(GetDlgItem(dialog, BUSINESS_EDUCATION), SB_CTL);
        war = GetScrollPos(GetDlgItem(dialog, BUSINESS_WAR), SB_CTL);
        GetScrollRange(GetDlgItem(dialog, BUSINESS_WAR), SB_CTL, &minimum, &maximum);
    });
    EXPECT_EQ(education, 7);
    EXPECT_EQ(war, -4);
    EXPECT_EQ(minimum, -10);
    EXPECT_EQ(maximum, 10);

    // Set while no dialog is open: this part is about the buttons taking their state from the
    // record at opening.
    game.channelOutside = 1;
    game.channelMailOrder = 0;
    // A button reports 0 or 1 here, so 9 means it was never asked.
    UINT outside = 9, mail = 9;
    runPlan("MARKET_PLAN", MARKETINGPROC, [&](HWND dialog) {
        outside = IsDlgButtonChecked(dialog, MARKET_OUTSIDE);
        mail = IsDlgButtonChecked(dialog, MARKET_MAIL_ORDER);
    });
    EXPECT_EQ(outside, 1u);
    EXPECT_EQ(mail, 0u);
}

TEST_F(PlanDialogs, RadioGroupsKeepOneChecked) {
    UINT dealerShown = 0;
    runPlan("MARKET_PLAN", MARKETINGPROC, [&](HWND dialog) {
        SendMessage(dialog, WM_COMMAND, MARKET_DEALER, 0);
        SendMessage(dialog, WM_COMMAND, MARKET_DEALER, 0);  // again: stays checked
        // This button belongs to the other group, so choosing it must leave the dealer button
        // checked.
        SendMessage(dialog, WM_COMMAND, MARKET_SERVICE, 0);
        dealerShown = IsDlgButtonChecked(dialog, MARKET_DEALER);
    });
    EXPECT_EQ(dealerShown, 1u);
    testsupport::expectFields(game, "channelDealer=1 channelMailOrder=0 channelOutside=0 positionService=1 "
                                    "positionQuality=0 positionPrice=0 positionFeatures=0");
}

TEST_F(PlanDialogs, CheckBoxesToggle) {
    runPlan("MARKET_PLAN", MARKETINGPROC, [](HWND dialog) {
        SendMessage(dialog, WM_COMMAND, MARKET_RADIO, 0);
        SendMessage(dialog, WM_COMMAND, MARKET_RADIO, 0);
        SendMessage(dialog, WM_COMMAND, MARKET_TELEVISION, 0);
    });
    EXPECT_EQ(game.adRadio, 1);       // twice: back to its first value
    EXPECT_EQ(game.adTelevision, 1);
    EXPECT_EQ(game.adPrintMedia, 0);

    UINT shown = 9;
    runPlan("FINANCIAL_PLAN", FINANCIALPROC, [&](HWND dialog) {
        // One box is clicked and its neighbour is checked too, which shows that insurance boxes
        // are independent, unlike radio buttons.
        SendMessage(dialog, WM_COMMAND, FINANCIAL_PROPERTY, 0);
        shown = IsDlgButtonChecked(dialog, FINANCIAL_PROPERTY);
    });
    EXPECT_EQ(game.propertyInsurance, 1);
    EXPECT_EQ(game.liabilityInsurance, 0);
    EXPECT_EQ(shown, 1u);
}

// What a player's mouse does: a click on a bar's right arrow steps it, a click on a radio button
// or a check box chooses it.
TEST_F(PlanDialogs, MouseClicksReachTheFields) {
    // The bar's place in dialog units, turned into pixels as the dialog does with its template.
    // The click below lands 3 pixels inside the right edge and halfway down, which is on the right
    // arrow.
    const int barX = dialogUnitsToPixelsX(9), barW = dialogUnitsToPixelsX(64);
    const int barY = dialogUnitsToPixelsY(146), barH = dialogUnitsToPixelsY(8);
    headlessOnWindow("BUSINESS_PLAN", [&](HWND) {
        headlessClick("BUSINESS_PLAN", barX + barW - 3, barY + barH / 2);
        headlessKey("BUSINESS_PLAN", VK_RETURN);
    }, 1);
    runDialog("BUSINESS_PLAN", 0, BUSINESSPROC);
    EXPECT_EQ(game.educationLevel, 2);

    headlessOnWindow("MARKET_PLAN", [&](HWND) {
        // The few pixels added to each corner put the click inside the control and not on its
        // edge.
        headlessClick("MARKET_PLAN", dialogUnitsToPixelsX(15) + 4, dialogUnitsToPixelsY(129) + 6);
        headlessClick("MARKET_PLAN", dialogUnitsToPixelsX(92) + 4, dialogUnitsToPixelsY(149) + 6);
        headlessKey("MARKET_PLAN", VK_RETURN);
    }, 1);
    runDialog("MARKET_PLAN", 0, MARKETINGPROC);
    EXPECT_EQ(game.channelDealer, 1);
    EXPECT_EQ(game.channelMailOrder, 0);
    EXPECT_EQ(game.adDirectMail, 1);
}

TEST_F(PlanDialogs, EscapeDoesNothingAndDoneCloses) {
    for (const char* name : {"BUSINESS_PLAN", "MARKET_PLAN", "FINANCIAL_PLAN"}) {
        SCOPED_TRACE(name);
        // Clears the reactions of the plan before. The game is not started anew, so the copy to
        // compare with is taken afresh for each plan.
        headlessReset();
        bool openAfterEscape = false;
        headlessOnWindow(name, [&, name](HWND dialog) {
            headlessKey(name, VK_ESCAPE);
            // The look at the window has to fall between the two keys: too early and Escape has
            // not been handled yet, too late and Done has closed the dialog.
            headlessCall(
                [&, dialog] { openAfterEscape = IsWindow(dialog) && IsWindowVisible(dialog); },
                1000);
            headlessKey(name, VK_RETURN);
        }, 1);
        const GameState before = game;
        EXPECT_EQ(runDialog(name, 0, procedureOf(name)), 1);
        EXPECT_TRUE(openAfterEscape);
        // Escape is command 2, the financial plan's "Liability" box: it must stay as it was.
        EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
    }
}

// A message naming a control the plan does not have touches nothing.
TEST_F(PlanDialogs, UnknownControlsChangeNothing) {
    const GameState before = game;
    runPlan("FINANCIAL_PLAN", FINANCIALPROC, [](HWND dialog) {
        // Three kinds of stranger: a command with no control behind it, a scroll whose bar is the
        // dialog itself, and a scroll from control 2, which exists but is a check box.
        SendMessage(dialog, WM_COMMAND, 99, 0);
        SendMessage(dialog, WM_HSCROLL, SB_PAGERIGHT, MAKELONG(0, dialog));
        SendMessage(dialog, WM_HSCROLL, SB_PAGERIGHT, MAKELONG(0, GetDlgItem(dialog, 2)));
    });
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
}

// Whatever arrives, in any order, every bar's field stays inside its range, every radio group keeps
// exactly one member set and every box holds 0 or 1.
TEST_F(PlanDialogs, RandomInputKeepsEveryFieldInRange) {
    // The bounds are int and inclusive, and the list covers the bars of all three plans, because
    // every field is checked after each plan.
    struct Range {
        int16_t GameState::*field;
        int minimum, maximum;
    };
    const Range ranges[] = {
        {&GameState::ageRangeLow, 1, 100}, {&GameState::ageRangeHigh, 1, 100},
        {&GameState::incomeLevel, 1, 100}, {&GameState::educationLevel, 0, 16},
        {&GameState::laborShare, 1, 100}, {&GameState::technology, 1, 100},
        {&GameState::materialsShare, 1, 100}, {&GameState::research, 1, 100},
        {&GameState::recessionSensitivity, -10, 10}, {&GameState::boomSensitivity, -10, 10},
        {&GameState::warSensitivity, -10, 10}, {&GameState::inflationSensitivity, -10, 10},
        {&GameState::salesEffort, 1, 100}, {&GameState::publicRelations, 1, 100},
        {&GameState::marketResearch, 1, 100}, {&GameState::advertising, 1, 100},
        {&GameState::grossMargin, 0, 100}, {&GameState::receivablesDays, 1, 200},
        {&GameState::payablesDays, 1, 200}, {&GameState::payrollTaxes, 1, 200},
        {&GameState::creditLimit, 0, 100}, {&GameState::managementPay, -25, 25},
        {&GameState::skilledPay, -25, 25}, {&GameState::unskilledPay, -25, 25},
        {&GameState::benefits, -25, 25},
    };
    // A fixed seed gives the same messages on every run, so a failure can be repeated.
    std::mt19937 random(1901);
    // The game carries over from one plan to the next. The business plan has to come first: the
    // sum of 101 for labor and materials, checked after every plan, holds only once one of those
    // bars has moved.
    for (const char* name : {"BUSINESS_PLAN", "MARKET_PLAN", "FINANCIAL_PLAN"}) {
        SCOPED_TRACE(name);
        runPlan(name, procedureOf(name), [&](HWND dialog) {
            for (int i = 0; i < 3000; ++i) {
                // Ids run from 0 to 17, so some name no control or one of the wrong kind; a scroll
                // then carries a bar handle of 0 or of something that is not a bar.
                const int id = static_cast<int>(random() % 18);
                if (random() % 2 == 0) {
                    // Codes 0 to 8 are all the scroll codes there are, from SB_LINELEFT to
                    // SB_ENDSCROLL. The thumb runs from -300 to 300, past both ends of the widest
                    // range, 1 to 200.
                    const int code = static_cast<int>(random() % 9);
                    const int thumb = static_cast<int>(random() % 601) - 300;
                    HWND control = GetDlgItem(dialog, id);
                    SendMessage(dialog, WM_HSCROLL, code,
                                MAKELONG(static_cast<int16_t>(thumb), control));
                } else if (id != 1) {
                    // Command 1 is left out because it is Done, which would close the dialog in
                    // the middle of the run.
                    SendMessage(dialog, WM_COMMAND, id, 0);
                }
            }
        });
        for (const Range& r : ranges) {
            EXPECT_GE(game.*r.field, r.minimum);
            EXPECT_LE(game.*r.field, r.maximum);
        }
        // With members that are 0 or 1, a sum of 1 means exactly one is set: none would give 0 and
        // two would give 2.
        EXPECT_EQ(game.channelMailOrder + game.channelDealer + game.channelOutside, 1);
        EXPECT_EQ(game.positionQuality + game.positionPrice + game.positionService +
                      game.positionFeatures, 1);
        for (int16_t flag : {game.adRadio, game.adTelevision, game.adPrintMedia, game.adDirectMail,
                             game.liabilityInsurance, game.propertyInsurance,
                             game.interruptionInsurance}) {
            EXPECT_TRUE(flag == 0 || flag == 1);
        }
        EXPECT_EQ(game.ageRangeLow + game.ageRangeHigh, 101);
        // The new company's 10 and 90 make 100; once a coupled bar moves, the pair makes 101.
        EXPECT_EQ(game.laborShare + game.materialsShare, 101);
    }
}

}  // namespace
