// Floors and offices: adding floors, moving between them, the floor label, and the tools that
// place and dismiss offices with the staff counts.
#include <cstring>
#include <string>

#include "view_fixture.h"

namespace {

class FloorsTest : public ViewTest {
protected:
    std::string label() const { return std::string(game.floorLabel, 2); }
    OfficeSlot& slot(int s) { return game.offices[game.currentFloor][s]; }
};

TEST_F(FloorsTest, SeventeenExpansionsGiveEighteenFloorsAndTheNextChangesNothing) {
    for (int i = 1; i <= 17; ++i) {
        addFloor();
        EXPECT_EQ(+game.topFloor, i);
    }
    EXPECT_EQ(countWave("hammer1.wav"), 17 * 4);
    EXPECT_EQ(countWave("chhhk.wav"), 17 * 3);
    headlessClearSoundLog();
    GameState before = game;
    addFloor();
    EXPECT_EQ(+game.topFloor, 17);
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
    EXPECT_TRUE(waveNames().empty()) << "no sound at eighteen floors";
    EXPECT_EQ(+game.currentFloor, 0) << "adding floors does not move the view";
}

TEST_F(FloorsTest, FloorLabelsForEveryFloor) {
    const char* expected[18] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9",
                                "10", "11", "12", "13", "14", "15", "16", "17", "18"};
    for (int floor = 0; floor < 18; ++floor) {
        char out[2];
        floorLabelFor(floor, out);
        EXPECT_EQ(std::string(out, 2), expected[floor]) << floor;
    }
}

TEST_F(FloorsTest, NinthToTenthFloorChangesTheLabelAndPlaysTheRide) {
    game.topFloor = 12;
    game.currentFloor = 8;
    floorLabelFor(8, game.floorLabel);
    EXPECT_EQ(label(), " 9");
    floorUp();
    EXPECT_EQ(+game.currentFloor, 9);
    EXPECT_EQ(label(), "10");
    EXPECT_EQ(mainView().elevatorRidePending, 1);
    paint();
    EXPECT_EQ(mainView().elevatorRidePending, 0) << "the paint plays the ride and clears it";
    EXPECT_EQ(countWave("elevator.wav"), 1);
    floorDown();
    EXPECT_EQ(label(), " 9");
}

TEST_F(FloorsTest, WithOneFloorTheArrowsDoNothing) {
    floorUp();
    floorDown();
    EXPECT_EQ(+game.currentFloor, 0);
    EXPECT_EQ(mainView().elevatorRidePending, 0);
    EXPECT_EQ(label(), " 1");
}

// Clicks on the tower: the band of a built floor changes to it; the current floor, the sky above
// the tower and the edges do nothing.
TEST_F(FloorsTest, SelectFloorAtTable) {
    struct Case {
        int x, y, topFloor, currentFloor, expectedFloor;
        bool ride;
    } cases[] = {
        {400, 310, 3, 2, 0, true},    // floor 0's band
        {400, 305, 3, 0, 0, false},   // the current floor: nothing, no ride
        {400, 291, 3, 0, 1, true},    // floor 1's band (291..304)
        {400, 263, 3, 0, 3, true},    // floor 3's band
        {400, 250, 3, 0, 0, false},   // floor 4's band, not built: sky
        {481, 310, 3, 1, 0, true},    // the last pixel inside
        {482, 310, 3, 1, 1, false},   // the right edge is outside
        {369, 310, 3, 1, 1, false},   // left of the band
        {400, 319, 3, 1, 1, false},   // the bottom edge of floor 0 is outside
        {400, 67, 17, 0, 17, true},   // the top floor of the tallest tower
    };
    for (const Case& c : cases) {
        game.topFloor = int16_t(c.topFloor);
        game.currentFloor = int16_t(c.currentFloor);
        mainView().elevatorRidePending = 0;
        selectFloorAt(POINT{int16_t(c.x), int16_t(c.y)});
        EXPECT_EQ(+game.currentFloor, c.expectedFloor) << c.x << "," << c.y;
        EXPECT_EQ(mainView().elevatorRidePending != 0, c.ride) << c.x << "," << c.y;
    }
}

TEST_F(FloorsTest, PlacingAndDismissingMoveTheStaffCountByExactlyOne) {
    for (int tool = TOOL_MANAGER; tool <= TOOL_SHIPPER; ++tool) {
        int kind = tool - TOOL_MANAGER;
        mainView().selectedTool = int16_t(tool);
        applyToolToSlot(kind);
        EXPECT_EQ(+game.staffCount[kind], 1.0f);
        EXPECT_EQ(slot(kind).kind, kind);
        EXPECT_GE(slot(kind).furnishing, 1);
        EXPECT_LE(slot(kind).furnishing, 3);
        OfficeSlot placed = slot(kind);
        applyToolToSlot(kind);  // occupied: nothing
        EXPECT_EQ(+game.staffCount[kind], 1.0f);
        EXPECT_EQ(std::memcmp(&placed, &slot(kind), sizeof placed), 0);
    }
    EXPECT_EQ(countWave("click.wav"), 4);
    mainView().selectedTool = TOOL_DISMISS;
    for (int kind = 0; kind < 4; ++kind) {
        applyToolToSlot(kind);
        EXPECT_EQ(+game.staffCount[kind], 0.0f);
        EXPECT_EQ(slot(kind).furnishing, 0);
        EXPECT_EQ(slot(kind).kind, 0);
        EXPECT_EQ(countOffices(kind), 0);
    }
    EXPECT_EQ(countWave("fired.wav"), 4);
    headlessClearSoundLog();
    applyToolToSlot(0);  // empty: nothing, silently
    EXPECT_EQ(+game.staffCount[0], 0.0f);
    EXPECT_TRUE(waveNames().empty());
}

TEST_F(FloorsTest, DismissingAnEmbezzlerLeavesTheFlagAndTheCount) {
    slot(3) = {2, KIND_ASSEMBLER, 0, 1};
    game.staffCount[KIND_ASSEMBLER] = 1;
    game.embezzlerCount = 1;
    mainView().selectedTool = TOOL_DISMISS;
    applyToolToSlot(3);
    EXPECT_EQ(slot(3).furnishing, 0);
    EXPECT_EQ(slot(3).embezzler, 1);
    EXPECT_EQ(+game.embezzlerCount, 1);
    EXPECT_EQ(+game.staffCount[KIND_ASSEMBLER], 0.0f);
    mainView().selectedTool = TOOL_SELLER;  // a new office in that slot keeps the flag
    applyToolToSlot(3);
    EXPECT_EQ(slot(3).embezzler, 1);
    EXPECT_EQ(slot(3).kind, KIND_SELLER);
}

TEST_F(FloorsTest, FurnishingIsSpreadOverOneToThree) {
    int seen[4] = {0, 0, 0, 0};
    mainView().selectedTool = TOOL_SELLER;
    for (int i = 0; i < 3000; ++i) {
        applyToolToSlot(i % 16);
        int f = slot(i % 16).furnishing;
        ASSERT_GE(f, 1);
        ASSERT_LE(f, 3);
        ++seen[f];
        slot(i % 16) = {0, 0, 0, 0};
    }
    for (int f = 1; f <= 3; ++f) {
        EXPECT_GT(seen[f], 850) << f;
        EXPECT_LT(seen[f], 1150) << f;
    }
}

TEST_F(FloorsTest, ZoomToolChangesNothing) {
    slot(0) = {1, KIND_MANAGER, 0, 0};
    game.staffCount[0] = 1;
    GameState before = game;
    mainView().selectedTool = TOOL_ZOOM;
    applyToolToSlot(0);
    applyToolToSlot(1);
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
}

// A record out of its ranges never makes the tools or the floor moves address outside a table.
TEST_F(FloorsTest, OutOfRangeRecordIsHandledSafely) {
    game.currentFloor = 25;
    game.topFloor = 40;
    mainView().selectedTool = TOOL_MANAGER;
    applyToolToSlot(0);
    applyToolToSlot(-1);
    applyToolToSlot(16);
    EXPECT_EQ(+game.staffCount[0], 0.0f);
    floorUp();
    EXPECT_EQ(+game.currentFloor, 25) << "no floor to go to above the tables";
    game.currentFloor = 0;
    game.topFloor = 0;
    game.offices[0][2] = {3, 77, 0, 0};  // a kind outside the table
    mainView().selectedTool = TOOL_DISMISS;
    applyToolToSlot(2);
    EXPECT_EQ(+game.offices[0][2].furnishing, 0);
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(+game.staffCount[kind], 0.0f) << kind;
    mainView().selectedTool = 9;
    applyToolToSlot(4);
    EXPECT_EQ(+game.offices[0][4].furnishing, 0);
    char out[2];
    floorLabelFor(99, out);
    EXPECT_EQ(std::string(out, 2), "18");
}

}  // namespace
