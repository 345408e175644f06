// What a menu or a dialog covered comes back as it was when it closes: the program runs a
// terrorist attack, whose wrecked offices are drawn outside any paint, then opens and closes the
// File menu and the "Save As ..." dialog; every bombed office's picture is the same before and
// after, in the window and on the screen the display shows.
#include <gtest/gtest.h>

#include <vector>

#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/game_state.h"
#include "tests/shell/shell_harness.h"
#include "res/ids/menu_main.h"

namespace {

// The pixels of one office slot of the main window's client area.
std::vector<uint8_t> slotPixels(const HeadlessImage& image, const RECT& r, int dy = 0) {
    std::vector<uint8_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) pixels.push_back(image.at(x, y + dy));
    return pixels;
}

TEST(Uncovering, BombedOfficesSurviveAMenuAndADialogOverThem) {
    freshProgram();
    // The year's headline shows at the first tick; a click closes it.
    headlessOnWindow("DLG_HEADLINES", [](HWND h) { PostMessage(h, WM_LBUTTONDOWN, 0, 0); });
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE, 300);  // pause: no office life moves meanwhile
    // Offices of every kind in the sixteen slots (their layout is fixed).
    static const int lefts[4][4] = {{43, 125, 180, 263}, {43, 125, 180, 263}, {43, 125, 180, 263},
                                    {43, 98, 208, 263}};
    static const int tops[4] = {43, 126, 181, 264};
    for (int slot = 0; slot < 16; ++slot) {
        const RECT& tool = TOOL_BUTTONS[TOOL_MANAGER - 1 + slot % 4];
        headlessClick(MAIN_TITLE, (tool.left + tool.right) / 2, (tool.top + tool.bottom) / 2);
        headlessClick(MAIN_TITLE, lefts[slot / 4][slot % 4] + 26, tops[slot / 4] + 26);
    }
    bool furnished[16] = {};
    headlessCall([&] {
        for (int s = 0; s < 16; ++s) furnished[s] = game.offices[game.currentFloor][s].furnishing >= 1;
    });
    headlessMenuCommand(MAIN_TITLE, CMD_EVENT_TERRORIST);  // the terrorist, on the next tick

    HeadlessImage before, after, screen;
    std::vector<int> bombed;
    headlessCall([&] {
        for (int s = 0; s < 16; ++s)
            if (furnished[s] && game.offices[game.currentFloor][s].furnishing == 0) bombed.push_back(s);
        before = headlessCapture(app().mainWindow, true);
    }, 1000);
    bool menuWasOpen = false, dialogWasOpen = false;
    headlessKey(MAIN_TITLE, 'F', HEADLESS_ALT, 500);  // after the attack's headline has come and gone
    headlessCall([&] { menuWasOpen = menuOpenWindow() == app().mainWindow; }, 100);
    headlessKey("", VK_ESCAPE);
    headlessKey("", VK_ESCAPE);
    headlessMenuCommand(MAIN_TITLE, CMD_SAVE_AS, 100);  // "Save As ..."
    headlessCall([&] { dialogWasOpen = headlessFindWindow("FILESAVE") != 0; }, 100);
    headlessKey("FILESAVE", VK_ESCAPE);
    headlessCall([&] {
        after = headlessCapture(app().mainWindow, true);
        screen = headlessCaptureScreen();
    }, 300);
    closeWithoutSaving();
    EXPECT_EQ(runProgram(), 0);

    ASSERT_TRUE(menuWasOpen);
    ASSERT_TRUE(dialogWasOpen);
    ASSERT_FALSE(bombed.empty());
    ASSERT_GT(after.width, 0);
    // The main window fills the screen from its top-left; its client area lies under the bar.
    const int barHeight = screen.height - after.height;
    for (int s : bombed) {
        SCOPED_TRACE(s);
        std::vector<uint8_t> wreck = slotPixels(before, mainView().officeSlotRects[s]);
        int notWhite = 0;
        for (uint8_t p : wreck) notWhite += p != PAL_WHITE;
        EXPECT_GT(notWhite, 100);  // the wreck, not an empty room
        EXPECT_EQ(slotPixels(after, mainView().officeSlotRects[s]), wreck);
        EXPECT_EQ(slotPixels(screen, mainView().officeSlotRects[s], barHeight), wreck);
    }
}

}  // namespace
