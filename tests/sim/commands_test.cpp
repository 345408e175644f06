// The player's commands on the company, heard through the listener: offices opened and dismissed
// keep the staff counts equal to the building, the floor in view moves within the built floors,
// and one spray douses what burns and calms what burns fiercely.
#include "sim_fixture.h"

#include <cstring>
#include <string>

#include "sim/commands.h"
#include "sim/fire.h"

namespace {

using CommandsTest = SimTest;

TEST_F(CommandsTest, OfficesOpenAndCloseByTheRules) {
    game.topFloor = 2;
    seedRandom(7);
    const uint32_t before = randomState();
    ASSERT_TRUE(openOffice(1, 5, KIND_SHIPPER));
    EXPECT_NE(randomState(), before) << "the furnishing is drawn";
    EXPECT_GE(+game.offices[1][5].furnishing, 1);
    EXPECT_LE(+game.offices[1][5].furnishing, FURNISHING_COUNT);
    EXPECT_EQ(+game.offices[1][5].kind, KIND_SHIPPER);
    EXPECT_EQ(+game.staffCount[KIND_SHIPPER], 1);

    GameState held = game;
    const uint32_t state = randomState();
    // Refused: a taken slot, a slot or floor outside the building, a kind outside the four.
    EXPECT_FALSE(openOffice(1, 5, KIND_MANAGER));
    EXPECT_FALSE(openOffice(1, 16, KIND_MANAGER));
    EXPECT_FALSE(openOffice(-1, 0, KIND_MANAGER));
    EXPECT_FALSE(openOffice(FLOOR_COUNT, 0, KIND_MANAGER));
    EXPECT_FALSE(openOffice(0, 0, 4));
    EXPECT_FALSE(dismissOffice(0, 0));
    EXPECT_FALSE(dismissOffice(1, -1));
    EXPECT_EQ(std::memcmp(&held, &game, sizeof game), 0);
    EXPECT_EQ(randomState(), state) << "a refused command draws nothing";

    game.offices[1][5].embezzler = 1;
    game.embezzlerCount = 1;
    ASSERT_TRUE(dismissOffice(1, 5));
    EXPECT_EQ(+game.offices[1][5].furnishing, 0);
    EXPECT_EQ(+game.staffCount[KIND_SHIPPER], 0);
    EXPECT_EQ(+game.embezzlerCount, 1) << "the count of embezzlers is the company's";
    EXPECT_EQ(heard.officesChanged, (std::vector<std::pair<int, int>>{{1, 5}, {1, 5}}));
    EXPECT_EQ(::countOffices(KIND_SHIPPER), 0);
}

TEST_F(CommandsTest, TheFloorInViewStaysWithinTheBuiltFloors) {
    game.topFloor = 3;
    EXPECT_TRUE(moveToFloor(3));
    EXPECT_EQ(+game.currentFloor, 3);
    EXPECT_EQ(std::string(game.floorLabel, 2), " 4");
    for (int refused : {3, 4, -1, FLOOR_COUNT}) EXPECT_FALSE(moveToFloor(refused)) << refused;
    EXPECT_EQ(+game.currentFloor, 3);
    for (int i = 0; i < 20; ++i) addFloor();
    EXPECT_EQ(+game.topFloor, TOP_FLOOR_MAX);
    EXPECT_TRUE(moveToFloor(TOP_FLOOR_MAX));
    EXPECT_EQ(std::string(game.floorLabel, 2), "18");
}

TEST_F(CommandsTest, OneSprayDousesTheBurningAndCalmsTheFierce) {
    const int16_t start[FIRE_QUARTERS] = {FIRE_BURNING, FIRE_FIERCE, FIRE_UNTOUCHED, FIRE_BURNT_OUT};
    std::memcpy(game.fireSlots[6], start, sizeof start);
    sprayFireSlot(6);
    EXPECT_EQ(+game.fireSlots[6][0], FIRE_DOUSED);
    EXPECT_EQ(+game.fireSlots[6][1], FIRE_BURNING) << "calmed, not put out";
    EXPECT_EQ(+game.fireSlots[6][2], FIRE_UNTOUCHED);
    EXPECT_EQ(+game.fireSlots[6][3], FIRE_BURNT_OUT);
    GameState held = game;
    sprayFireSlot(16);
    sprayFireSlot(-1);
    EXPECT_EQ(std::memcmp(&held, &game, sizeof game), 0);
}

}  // namespace
