// The hover hints of the main window as the player meets them: the pointer rests on a place, and
// after 0.7 s a box says what it is, with the figures of the moment; a key, a click or a move out
// of the place takes it away. Each kind of place is held as an expected image of its hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/hints.h"
#include "platform/msgbox.h"
#include "res/ids/menu_main.h"
#include "shell/globals.h"
#include "shell/main_hints.h"
#include "shell_harness.h"
#include "sim/event_costs.h"
#include "sim/game_state.h"
#include "sim/history.h"
#include "tests/support/expected_image.h"

namespace {

// The running program with a new company, paused, hints on.
void newCompany() {
    freshProgram();
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE, 300);
    headlessCall([] { EnableHints(TRUE); });
}

void endProgram() {
    closeWithoutSaving(300);
    EXPECT_EQ(runProgram(), 0);
}

// The screen around the hint, with the pointer's place: the box and 12 pixels about it.
HeadlessImage hintPicture() {
    HeadlessImage screen = headlessCaptureScreen();
    RECT r = shownHintRect();
    int left = std::max(0, r.left - 12), top = std::max(0, r.top - 12);
    int right = std::min(screen.width, r.right + 12), bottom = std::min(screen.height, r.bottom + 12);
    HeadlessImage part;
    part.width = std::max(0, right - left);
    part.height = std::max(0, bottom - top);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) part.pixels.push_back(screen.at(x, y));
    return part;
}

struct HintCase {
    const char* name;  // of the expected image
    int x, y;          // client pixels of the main window
    std::function<void()> before;
    std::vector<std::string> says;  // parts of the text, the live figures among them
};

TEST(Hints, EveryKindOfPlaceSaysWhatItIsWithItsFigures) {
    const HintCase cases[] = {
        {"hint_finance", 10, 29, nullptr, {"Financial statements"}},
        {"hint_memos", 31, 29, nullptr, {"Memos"}},
        {"hint_value", 250, 30,
         [] {
             HistoryRow before{}, now{};
             before[HISTORY_YEAR] = 1903, before[HISTORY_QUARTER] = 3, before[HISTORY_COMPANY_VALUE] = 100000;
             now[HISTORY_YEAR] = 1903, now[HISTORY_QUARTER] = 4, now[HISTORY_COMPANY_VALUE] = 136204;
             companyHistory = {before, now};
             game.companyValue = 136204;
         },
         {"Company value $136,204", "+$36,204 since 1903 3rd Quarter"}},
        {"hint_value_fall", 250, 30,
         [] {
             HistoryRow before{}, now{};
             before[HISTORY_YEAR] = 1920, before[HISTORY_QUARTER] = 4, before[HISTORY_COMPANY_VALUE] = 500000;
             now[HISTORY_YEAR] = 1921, now[HISTORY_QUARTER] = 1, now[HISTORY_COMPANY_VALUE] = 34000;
             companyHistory = {before, now};
             companyEventCosts = {QuarterEventCost{}, QuarterEventCost{412000.0f, CAUSE_FIRE}};
             game.companyValue = 34000;
         },
         {"-$466,000 since 1920 4th Quarter", "The largest cause: the fire damage, $412,000."}},
        {"hint_date", 60, 30, nullptr, {"1901, 1st Quarter", "Speed: Pause", "Tab"}},
        {"hint_gauge", 20, 240,
         [] {
             game.inventory = 120;
             game.production = 30;
             game.orders = 95;
         },
         {"Supply (stock and making): 150", "Orders: 95"}},
        {"hint_tool_dismiss", 10, 49, nullptr, {"Dismiss"}},
        {"hint_tool_zoom", 31, 49, nullptr, {"Zoom"}},
        {"hint_tool_seller", 20, 120, [] { game.staffCount[1] = 3; }, {"Seller's office", "You have 3."}},
        {"hint_floor_up", 6, 290, [] { game.topFloor = 4; }, {"One floor up (floor 1 of 5)"}},
        {"hint_tower", 420, 200, [] { game.topFloor = 4; }, {"Your tower, 5 floors"}},
        {"hint_office_empty", 69, 69, nullptr, {"Empty office", "manager's office", "a quarter in pay", "$126"}},
        {"hint_office_taken", 150, 69,
         [] {
             game.offices[0][1] = {1, 1, 0, 0};
             mainView().selectedTool = TOOL_SHIPPER;
         },
         {"Seller's office: taken", "shipper's office"}},
        {"hint_office_dismiss", 150, 69,
         [] {
             game.offices[0][1] = {2, 3, 0, 0};
             mainView().selectedTool = TOOL_DISMISS;
         },
         {"Shipper's office. A click dismisses the shipper."}},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        newCompany();
        std::string early = "?", shown;
        HeadlessImage picture;
        if (c.before) headlessCall(c.before);
        headlessMouseMove(MAIN_TITLE, c.x, c.y);
        headlessCall([&] { early = shownHintText(); }, 600);
        headlessCall([&] {
            shown = shownHintText();
            picture = hintPicture();
        }, 200);
        headlessMouseMove(MAIN_TITLE, c.x + 1, c.y);  // within the place: the hint stays
        headlessCall([&] { EXPECT_EQ(shownHintText(), shown); }, 50);
        endProgram();
        EXPECT_EQ(early, "") << "no hint before 0.7 s of rest";
        for (const std::string& part : c.says) EXPECT_NE(shown.find(part), std::string::npos) << shown;
        EXPECT_EQ(shown.find(".00"), std::string::npos) << "whole figures: " << shown;
        if (!shown.empty()) expectImage(picture, c.name);
    }
}

// A plan bar says its value and what it does, at rest and while it moves.
TEST(Hints, APlanBarGivesItsValueAndMeaning) {
    newCompany();
    std::string resting, moved;
    HeadlessImage picture;
    headlessMenuCommand(MAIN_TITLE, CMD_PLAN_FINANCIAL);
    // "GROSS MARGIN": bar 5 at (9, 57), 64 x 8 dialog units.
    const int x = dialogUnitsToPixelsX(9), y = dialogUnitsToPixelsY(57) + 6, w = dialogUnitsToPixelsX(64);
    headlessMouseMove("FINANCIAL_PLAN", x + w / 2, y, 200);
    headlessCall([&] {
        resting = shownHintText();
        picture = hintPicture();
    }, 800);
    headlessClick("FINANCIAL_PLAN", x + w - 4, y);  // the right arrow: one more
    headlessCall([&] { moved = shownHintText(); }, 100);
    headlessKey("FINANCIAL_PLAN", VK_RETURN);
    endProgram();
    EXPECT_NE(resting.find("Gross Margin: 40 (0 to 100)"), std::string::npos) << resting;
    EXPECT_NE(resting.find("Your price over a unit's cost"), std::string::npos) << resting;
    EXPECT_NE(moved.find("Gross Margin: 41 (0 to 100)"), std::string::npos) << moved;
    EXPECT_EQ(+game.grossMargin, 41);
    if (!resting.empty()) expectImage(picture, "hint_plan_bar");
}

// An office tool on a taken office beeps and says why at once, hints on or off.
TEST(Hints, ATakenOfficeRefusesWithABeepAndSaysWhy) {
    newCompany();
    headlessCall([] { EnableHints(FALSE); });
    int beeps = 0;
    std::string said;
    headlessClick(MAIN_TITLE, 69, 69);  // a manager's office in slot 0
    headlessCall([&] { beeps = messageBeepCount(); });
    headlessClick(MAIN_TITLE, 70, 70, 200);  // again: taken
    headlessCall([&] {
        said = shownHintText();
        beeps = messageBeepCount() - beeps;
    });
    endProgram();
    EXPECT_EQ(beeps, 1);
    EXPECT_NE(said.find("Manager's office: taken"), std::string::npos) << said;
    EXPECT_EQ(+game.staffCount[0], 1.0f);
}

TEST(Hints, GoAtAKeyAClickOrAMoveAwayAndNeverWhileOff) {
    newCompany();
    std::vector<std::string> seen;
    auto note = [&](DWORD delay) { headlessCall([&] { seen.push_back(shownHintText()); }, delay); };
    headlessMouseMove(MAIN_TITLE, 10, 29);
    note(800);                                      // shown
    headlessKey(MAIN_TITLE, VK_SHIFT);
    note(0);                                        // a key took it away
    note(1000);                                     // and the pointer has not moved since
    headlessMouseMove(MAIN_TITLE, 11, 29);
    note(800);                                      // shown again
    headlessMouseMove(MAIN_TITLE, 250, 30);
    note(0);                                        // moved out of the place
    note(800);                                      // the value box's own
    headlessMouseDown(MAIN_TITLE, 420, 200);        // a click on the tower
    note(0);
    headlessMouseUp(MAIN_TITLE, 420, 200);
    headlessMenuCommand(MAIN_TITLE, CMD_EXTRAS_HINTS);  // off
    headlessMouseMove(MAIN_TITLE, 10, 29);
    note(1500);
    headlessCall([] { EXPECT_FALSE(HintsEnabled()); });
    headlessMenuCommand(MAIN_TITLE, CMD_EXTRAS_HINTS);  // on again
    headlessCall([] {
        EXPECT_TRUE(HintsEnabled());
        EXPECT_TRUE(GetMenuState(GetMenu(app().mainWindow), CMD_EXTRAS_HINTS, MF_BYCOMMAND) & MF_CHECKED);
    });
    endProgram();
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_NE(seen[0].find("Financial statements"), std::string::npos);
    EXPECT_EQ(seen[1], "");
    EXPECT_EQ(seen[2], "");
    EXPECT_NE(seen[3].find("Financial statements"), std::string::npos);
    EXPECT_EQ(seen[4], "");
    EXPECT_NE(seen[5].find("Company value"), std::string::npos);
    EXPECT_EQ(seen[6], "");
    EXPECT_EQ(seen[7], "");
}

}  // namespace

namespace {

// The first company ever gets a note of how to start, once; a click takes it away and still does
// what it does (here: the tower chooses a floor, which there is only one of).
TEST(FirstCompany, ANoteOfHowToStartShowsOnce) {
    freshProgram();
    setFirstRunEver(TRUE);
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    std::string note, afterClick;
    bool stillFirst = true;
    HeadlessImage picture;
    headlessCall([&] {
        note = shownHintText();
        stillFirst = FirstRunEver() != FALSE;
        picture = hintPicture();
    }, 500);
    headlessClick(MAIN_TITLE, 420, 300);
    headlessCall([&] { afterClick = shownHintText(); }, 300);
    endProgram();
    EXPECT_EQ(note.rfind("Your first company", 0), 0u) << note;
    EXPECT_NE(note.find("F1"), std::string::npos);
    EXPECT_FALSE(stillFirst);
    EXPECT_EQ(afterClick, "");
    if (!note.empty()) expectImage(picture, "first_company_note");

    // The next run is not the first.
    freshProgram();
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessCall([&] { note = shownHintText(); }, 500);
    endProgram();
    EXPECT_EQ(note, "");
}

}  // namespace
