// The scene inside the real program: started from its entry procedure on the headless backend,
// the tower expanded through the Events menu, offices placed with the tool buttons on two floors,
// the floor changed on the tower, an advisor opened from the menu, and the window closed without
// saving; the main window it leaves is held still as an expected image.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/win16.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/game_state.h"
#include "shell_harness.h"
#include "sim/runtime.h"
#include "tests/support/expected_image.h"

namespace {

const char* const MAIN = "Quberon - (Untitled)";

void clickCentre(const RECT& r) { headlessClick(MAIN, (r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// Offices of every kind on the current floor: slot s gets kind (s + shift) % 4.
void furnishFloor(int shift) {
    for (int s = 0; s < 16; ++s) {
        clickCentre(TOOL_BUTTONS[TOOL_MANAGER - 1 + (s + shift) % 4]);
        // The slot rectangles are filled at window creation; their layout is fixed.
        static const int lefts[4][4] = {{43, 125, 180, 263}, {43, 125, 180, 263},
                                        {43, 125, 180, 263}, {43, 98, 208, 263}};
        static const int tops[4] = {43, 126, 181, 264};
        headlessClick(MAIN, lefts[s / 4][s % 4] + 26, tops[s / 4] + 26);
    }
}

TEST(ProgramTest, OfficesOnTwoFloorsOfASixFloorTower) {
    freshProgram();
    headlessClick("DIALOG_STARTUP", 180, 120);
    headlessType("DIALOG_SETUP", "Quberon Widgets");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessMenuCommand(MAIN, 501, 300);  // pause, so that no quarter ends meanwhile
    for (int i = 0; i < 5; ++i) headlessMenuCommand(MAIN, 401);
    furnishFloor(0);
    headlessClick(MAIN, 400, 305 - 14 * 3 + 7);  // floor 4 on the tower
    furnishFloor(2);
    bool accountantShown = false;
    headlessOnWindow("DIALOG_ACCT", [&](HWND) { accountantShown = true; }, 1);
    headlessMenuCommand(MAIN, 301);
    headlessClick("DIALOG_ACCT", 10, 10, 400);
    HeadlessImage window;
    int16_t floorShown = -1;
    headlessCall([&] {
        window = headlessCapture(app().mainWindow, false);
        floorShown = game.currentFloor;
    }, 200);
    headlessCloseWindow(MAIN);
    headlessKey("Quberon", 'N');  // the save question
    char commandLine[] = "";
    EXPECT_EQ(WinMain(1, 0, commandLine, SW_SHOWNORMAL), 0);

    EXPECT_EQ(game.topFloor, 5);
    EXPECT_EQ(floorShown, 3);
    EXPECT_EQ(std::string(game.floorLabel, 2), " 4");
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(+game.staffCount[kind], 8.0f) << kind;
    for (int floor : {0, 3})
        for (int s = 0; s < 16; ++s) {
            EXPECT_GE(+game.offices[floor][s].furnishing, 1) << floor << " " << s;
            EXPECT_EQ(+game.offices[floor][s].kind, (s + (floor == 3 ? 2 : 0)) % 4) << floor << " " << s;
        }
    EXPECT_TRUE(accountantShown);
    expectImage(window, "program_six_floors");
}

}  // namespace
