// The mouse over the scene: the click's order of tests as one table of points, the spray on the
// burning floor, and the cursor of each area.
#include <cstring>
#include <string>

#include "tests/view/view_fixture.h"

namespace {

class MouseTest : public ViewTest {
protected:
    void click(int x, int y) { mainWindowClick(window, x, y); }
    float staff() const {
        return game.staffCount[0] + game.staffCount[1] + game.staffCount[2] + game.staffCount[3];
    }
};

struct ClickCase {
    const char* what;
    int x, y;
    int expectedTool;     // mainView().selectedTool afterwards (starts at TOOL_MANAGER)
    int expectedFloor;    // currentFloor afterwards (starts at 1 of floors 0..2)
    float expectedStaff;  // offices placed afterwards
    bool clickSound;
};

// Starting state of every case: three floors, the view on the middle one, the manager tool.
const ClickCase CLICK_CASES[] = {
    {"dismiss button", 10, 50, TOOL_DISMISS, 1, 0, true},
    {"zoom button", 30, 50, TOOL_ZOOM, 1, 0, true},
    {"shipper button", 40, 219, TOOL_SHIPPER, 1, 0, true},
    {"right edge of the dismiss button: between two buttons", 21, 50, TOOL_MANAGER, 1, 0, true},
    {"gap between two staff buttons", 20, 100, TOOL_MANAGER, 1, 0, true},
    {"bottom edge of the shipper button", 20, 220, TOOL_MANAGER, 1, 0, true},
    {"bottom of the tool column", 20, 222, TOOL_MANAGER, 1, 0, true},
    {"right edge of the tool column", 41, 70, TOOL_MANAGER, 1, 0, false},
    {"floor up", 5, 290, TOOL_MANAGER, 2, 0, false},
    {"right edge of floor up", 11, 290, TOOL_MANAGER, 1, 0, false},
    {"bottom edge of floor up", 5, 296, TOOL_MANAGER, 1, 0, false},
    {"floor down", 5, 300, TOOL_MANAGER, 0, 0, false},
    {"bottom edge of floor down", 5, 305, TOOL_MANAGER, 1, 0, false},
    {"top-left corner of slot 0", 43, 43, TOOL_MANAGER, 1, 1, true},
    {"right edge of slot 0: office area, no slot", 96, 60, TOOL_MANAGER, 1, 0, false},
    {"bottom edge of slot 15", 300, 317, TOOL_MANAGER, 1, 0, false},
    {"corridor of the office area", 120, 110, TOOL_MANAGER, 1, 0, false},
    {"last pixel of slot 15", 315, 316, TOOL_MANAGER, 1, 1, true},
    {"tower, floor 0", 400, 310, TOOL_MANAGER, 0, 0, false},
    {"tower, floor 2", 400, 280, TOOL_MANAGER, 2, 0, false},
    {"tower, sky above floor 2", 400, 270, TOOL_MANAGER, 1, 0, false},
    {"right edge of the tower column", 495, 310, TOOL_MANAGER, 1, 0, false},
    {"skyline beside the tower", 340, 310, TOOL_MANAGER, 1, 0, false},
};

TEST_F(MouseTest, ClickTable) {
    for (const ClickCase& c : CLICK_CASES) {
        initGameState();
        game.topFloor = 2;
        game.currentFloor = 1;
        mainView().selectedTool = TOOL_MANAGER;
        mainView().selectedToolRect = TOOL_BUTTONS[TOOL_MANAGER - 1];
        headlessClearSoundLog();
        click(c.x, c.y);
        EXPECT_EQ(mainView().selectedTool, c.expectedTool) << c.what;
        EXPECT_TRUE(EqualRect(&mainView().selectedToolRect, &TOOL_BUTTONS[mainView().selectedTool - 1])) << c.what;
        EXPECT_EQ(+game.currentFloor, c.expectedFloor) << c.what;
        EXPECT_EQ(staff(), c.expectedStaff) << c.what;
        EXPECT_EQ(countWave("click.wav") > 0, c.clickSound) << c.what;
    }
}

TEST_F(MouseTest, FloorUpOnTheTopFloorDoesNothing) {
    game.topFloor = 17;
    game.currentFloor = 17;
    click(5, 290);
    EXPECT_EQ(+game.currentFloor, 17);
    EXPECT_EQ(mainView().elevatorRidePending, 0);
    game.currentFloor = 0;
    click(5, 300);  // floor down on the ground floor
    EXPECT_EQ(+game.currentFloor, 0);
    EXPECT_EQ(mainView().elevatorRidePending, 0);
}

TEST_F(MouseTest, ToolClickSetsTheToolCursor) {
    click(10, 50);
    EXPECT_EQ(mainView().toolCursor, LoadCursor(app().instance, MAKEINTRESOURCE(134)));
    click(30, 50);
    EXPECT_EQ(mainView().toolCursor, LoadCursor(app().instance, MAKEINTRESOURCE(4)));
    click(20, 150);
    EXPECT_EQ(mainView().selectedTool, TOOL_ASSEMBLER);
    EXPECT_EQ(mainView().toolCursor, LoadCursor(app().instance, MAKEINTRESOURCE(3)));
}

// On the burning floor a click sprays: burning quarters are doused, then fierce ones calm down to
// burning, so one spray never puts out a fierce quarter.
TEST_F(MouseTest, SprayOnTheBurningFloor) {
    struct Case {
        int16_t before[4], after[4];
    } cases[] = {
        {{2, 5, 0, 1}, {7, 2, 0, 1}},
        {{5, 5, 5, 5}, {2, 2, 2, 2}},
        {{7, 2, 1, 0}, {7, 7, 1, 0}},
        {{0, 1, 0, 1}, {0, 1, 0, 1}},
    };
    game.topFloor = 3;
    game.currentFloor = 2;
    game.fireFloor = 2;
    game.offices[2][6] = {1, KIND_SELLER, 0, 0};
    game.staffCount[KIND_SELLER] = 1;
    for (const Case& c : cases) {
        std::memcpy(game.fireSlots[6], c.before, sizeof c.before);
        headlessClearSoundLog();
        click(mainView().officeSlotRects[6].left + 10, mainView().officeSlotRects[6].top + 10);
        for (int q = 0; q < 4; ++q) EXPECT_EQ(+game.fireSlots[6][q], c.after[q]) << q;
        EXPECT_EQ(countWave("spray.wav"), 1);
        EXPECT_EQ(headlessCurrentCursor(), LoadCursor(app().instance, MAKEINTRESOURCE(CURSOR_SPRAYING)));
    }
    EXPECT_EQ(+game.offices[2][6].furnishing, 1) << "the office stays: no tool is applied";
    EXPECT_EQ(+game.staffCount[KIND_SELLER], 1.0f);
    for (int s = 0; s < 16; ++s) {
        if (s == 6) continue;
        for (int q = 0; q < 4; ++q) EXPECT_EQ(+game.fireSlots[s][q], 0);
    }
}

// A record out of its ranges (a damaged file): clicks never address outside a table; the tower
// still leads back to a built floor.
TEST_F(MouseTest, DamagedRecordIsClickedSafely) {
    game.currentFloor = 40;
    game.topFloor = 50;
    game.fireFloor = 40;
    game.fireSlots[0][0] = 5;
    GameState before = game;
    click(5, 290);   // floor up
    click(5, 300);   // floor down
    mainWindowMouseMove(window, 100, 100);
    game.fireFloor = -1;
    click(60, 60);   // an office of the floor that does not exist
    game.fireFloor = 40;
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
    click(60, 60);   // a spray: the fire cells are the same sixteen slots on any floor
    EXPECT_EQ(+game.fireSlots[0][0], 2);
    click(400, 310);  // the tower's ground floor
    EXPECT_EQ(+game.currentFloor, 0);
    EXPECT_EQ(std::string(game.floorLabel, 2), " 1");
}

TEST_F(MouseTest, CursorOfEachArea) {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    HCURSOR hand = LoadCursor(app().instance, MAKEINTRESOURCE(CURSOR_HAND));
    HCURSOR extinguisher = LoadCursor(app().instance, MAKEINTRESOURCE(CURSOR_EXTINGUISHER));
    mainView().toolCursor = LoadCursor(app().instance, MAKEINTRESOURCE(3));
    struct Case {
        int x, y;
        int16_t fireFloor;
        HCURSOR expected;
    } cases[] = {
        {20, 280, -1, hand},          {39, 318, -1, hand},         {40, 300, -1, arrow},
        {100, 100, -1, mainView().toolCursor},   {315, 316, -1, mainView().toolCursor},  {316, 100, -1, arrow},
        {100, 100, 0, extinguisher},  {100, 100, 1, mainView().toolCursor},   {400, 300, 0, arrow},
        {10, 10, -1, arrow},
    };
    for (const Case& c : cases) {
        game.fireFloor = c.fireFloor;
        mainWindowMouseMove(window, c.x, c.y);
        EXPECT_EQ(headlessCurrentCursor(), c.expected) << c.x << "," << c.y;
    }
}

}  // namespace
