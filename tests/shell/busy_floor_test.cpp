// A running public company with a full floor of offices: the people, the parcels, the tower's
// window scenes and the ticker as the player sees them, held still as an expected image.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "shell/globals.h"
#include "sim/game_state.h"
#include "shell_harness.h"
#include "view/pictures.h"
#include "view/window_scenes.h"
#include "tests/support/expected_image.h"
#include "tests/view/life_fixture.h"

namespace {

void furnishBusyFloor() {
    game.topFloor = 5;
    game.currentFloor = 2;
    std::memcpy(game.floorLabel, " 3", 2);
    const int kinds[16] = {0, 1, 1, 0, 2, 3, 3, 2, 2, 3, 1, 1, 3, 2, 0, 1};
    for (int floor = 0; floor <= game.topFloor; ++floor)
        for (int slot = 0; slot < 16; ++slot) {
            if (floor != game.currentFloor && slot % 3 != 0) continue;
            OfficeSlot& office = game.offices[floor][slot];
            office.kind = int16_t(kinds[slot]);
            office.furnishing = int16_t(1 + (slot + floor) % 3);
            office.animationTicks = int16_t((slot * 7) % 40);
            game.staffCount[kinds[slot]] += 1;
        }
    // Scenes playing behind most windows of the tower.
    sceneLife().windowScenesSeeded = 1;
    for (int floor = 0; floor < FLOOR_COUNT; ++floor)
        for (int w = 0; w < 4; ++w) sceneLife().windowScenes[floor][w] = {int16_t((floor + w) % 4), int16_t((floor * 3 + w * 2) % 12)};
    game.isPublic = 1;
    game.sharePrice = 23.75f;
    std::strcpy(game.stockSymbol, "ACME");
    InvalidateRect(app().mainWindow, nullptr, FALSE);
}

TEST(LifeScreenshot, ABusyFloorWithTheTickerRunning) {
    freshProgram();
    closeStartupPicture();
    retype("DIALOG_SETUP", SETUP_COMPANY, "Acme Widgets");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    HeadlessImage running, repainted;
    std::vector<Block> expectedWindows, shownWindows;
    headlessCall(furnishBusyFloor, 300);
    headlessCall([&] {
        running = headlessCapture(app().mainWindow, true);
        for (int floor = 0; floor <= game.topFloor; ++floor)
            for (int w = 0; w < 4; ++w) {
                expectedWindows.push_back(pictureBlock(scenePictureAt(sceneLife().windowScenes[floor][w].scene, sceneLife().windowScenes[floor][w].time), 28, 14));
                shownWindows.push_back(screenBlock(running, mainView().floorRects[floor].left + 28 * w, mainView().floorRects[floor].top, 28, 14));
            }
        InvalidateRect(app().mainWindow, nullptr, FALSE);
        UpdateWindow(app().mainWindow);
        repainted = headlessCapture(app().mainWindow, true);
    }, 6000);
    closeWithoutSaving();
    ASSERT_EQ(runProgram(), 0);
    expectImage(running, "busy_floor_ticker");

    ASSERT_GE(running.width, 531);
    // Every office of the floor has people (or parcels) drawn over its picture.
    for (int slot = 0; slot < 16; ++slot) {
        const RECT& room = mainView().officeSlotRects[slot];
        int differing = 0;
        for (int y = room.top; y < room.bottom; ++y)
            for (int x = room.left; x < room.right; ++x) differing += running.at(x, y) != repainted.at(x, y);
        EXPECT_GT(differing, 10) << "slot " << slot;
    }
    // Each tower window shows the frame its scene has reached.
    ASSERT_EQ(shownWindows.size(), 24u);
    for (size_t i = 0; i < shownWindows.size(); ++i)
        EXPECT_EQ(shownWindows[i], expectedWindows[i]) << "floor " << i / 4 << " window " << i % 4;
    // The ticker line shows text above the floor plan.
    std::set<uint8_t> tickerColours;
    int inked = 0;
    for (int y = 3; y < 18; ++y)
        for (int x = 40; x < running.width; ++x) {
            tickerColours.insert(running.at(x, y));
            inked += running.at(x, y) == 0;
        }
    EXPECT_GE(tickerColours.size(), 2u);
    EXPECT_GT(inked, 200);
}

}  // namespace
