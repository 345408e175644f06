// Office life: one slot of the current floor per tick, the seated people of each kind at their
// places in random poses, the strike that empties the workshops, and the shippers' conveyors.
#include "life_fixture.h"
#include "view/office_life.h"

namespace {

class OfficeLifeTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        sceneLife().peopleSlot = 0;
    }

    void place(int floor, int slot, int kind, int furnishing = 1) {
        OfficeSlot& office = game.offices[floor][slot];
        office.furnishing = int16_t(furnishing);
        office.kind = int16_t(kind);
    }

    // Ticks until slot `slot` has had its turn (the slot is drawn by the last tick).
    void tickThrough(int slot) {
        while (sceneLife().peopleSlot != slot) animateOfficePeople();
        animateOfficePeople();
    }
};

struct Person {
    int x, y;
    Direction facing;
};

struct KindCase {
    int kind;
    std::vector<Person> people;
};

const std::vector<KindCase>& kindCases() {
    static const std::vector<KindCase> cases = {
        {KIND_MANAGER, {{22, 12, DIR_DOWN}}},
        {KIND_SELLER, {{25, 6, DIR_DOWN}, {15, 36, DIR_UP}, {6, 15, DIR_RIGHT}, {37, 25, DIR_LEFT}}},
        {KIND_ASSEMBLER, {{9, 12, DIR_UP}, {31, 15, DIR_RIGHT}, {31, 32, DIR_RIGHT}}},
        {KIND_SHIPPER, {{29, 30, DIR_RIGHT}, {16, 12, DIR_LEFT}}},
    };
    return cases;
}

Block personBlock(int kind, Direction facing, int pose) {
    bool upright = facing == DIR_UP || facing == DIR_DOWN;
    return pictureBlock(pictures().personPictures[kind][facing][pose], upright ? 13 : 10, upright ? 10 : 13);
}

// Each kind's people appear at their offsets from the slot's corner, facing their way, in the poses
// the generator gives in drawing order; nothing else of the room is drawn (but the parcels).
TEST_F(OfficeLifeTest, PeopleSitAtTheirPlacesInRandomPoses) {
    const int slot = 6;
    for (const KindCase& c : kindCases()) {
        place(0, slot, c.kind);
        game.offices[0][slot].animationTicks = 0;  // parcels at rows 1..10, clear of the people
        sceneLife().peopleSlot = slot;
        fillClient();
        seedRandom(777 + c.kind);
        animateOfficePeople();
        seedRandom(777 + c.kind);
        HeadlessImage image = capture();
        const RECT& room = mainView().officeSlotRects[slot];
        std::vector<bool> covered(53 * 53, false);
        for (const Person& p : c.people) {
            Block expected = personBlock(c.kind, p.facing, randomBelow(6));
            EXPECT_EQ(screenBlock(image, room.left + p.x, room.top + p.y, expected.width, expected.height), expected)
                << "kind " << c.kind << " person at " << p.x << "," << p.y;
            for (int y = 0; y < expected.height; ++y)
                for (int x = 0; x < expected.width; ++x) covered[(p.y + y) * 53 + p.x + x] = true;
        }
        if (c.kind == KIND_SHIPPER)
            for (int px : {7, 38})
                for (int y = 1; y < 11; ++y)
                    for (int x = px; x < px + 11; ++x) covered[y * 53 + x] = true;
        for (int y = 0; y < 53; ++y)
            for (int x = 0; x < 53; ++x)
                if (!covered[y * 53 + x]) {
                    ASSERT_EQ(image.at(room.left + x, room.top + y), MARK_INDEX)
                        << "kind " << c.kind << " drew outside its people at " << x << "," << y;
                }
    }
}

TEST_F(OfficeLifeTest, PosesChangeFromOneRedrawToTheNext) {
    place(0, 0, KIND_MANAGER);
    const RECT& room = mainView().officeSlotRects[0];
    std::vector<Block> shown;
    for (int round = 0; round < 30; ++round) {
        tickThrough(0);
        Block b = screenBlock(capture(), room.left + 22, room.top + 12, 13, 10);
        bool known = false;
        for (const Block& s : shown) known = known || s == b;
        if (!known) shown.push_back(b);
    }
    EXPECT_GE(shown.size(), 4u) << "the manager fidgets through his six poses";
}

// An empty slot still takes its tick: a floor with one office redraws it once every 16 ticks.
TEST_F(OfficeLifeTest, EachSlotHasItsTurnOnceInSixteenTicksEmptyOrNot) {
    place(0, 9, KIND_MANAGER);
    const RECT& room = mainView().officeSlotRects[9];
    std::vector<int> drawnAt;
    for (int tick = 0; tick < 48; ++tick) {
        ASSERT_EQ(sceneLife().peopleSlot, tick % 16);
        fillClient();
        animateOfficePeople();
        HeadlessImage image = capture();
        if (!allOf(screenBlock(image, room.left + 22, room.top + 12, 13, 10), MARK_INDEX)) drawnAt.push_back(tick);
    }
    EXPECT_EQ(drawnAt, (std::vector<int>{9, 25, 41}));
}

TEST_F(OfficeLifeTest, OnlyTheCurrentFloorLives) {
    game.topFloor = 2;
    game.currentFloor = 1;
    place(0, 3, KIND_SHIPPER);
    place(2, 3, KIND_SHIPPER);
    place(1, 4, KIND_SELLER);
    fillClient();
    for (int tick = 0; tick < 16; ++tick) animateOfficePeople();
    EXPECT_EQ(game.offices[0][3].animationTicks, 0) << "a conveyor off the current floor stands still";
    EXPECT_EQ(game.offices[2][3].animationTicks, 0);
    HeadlessImage image = capture();
    const RECT& seller = mainView().officeSlotRects[4];
    EXPECT_FALSE(allOf(screenBlock(image, seller.left + 25, seller.top + 6, 13, 10), MARK_INDEX));
    const RECT& shipper = mainView().officeSlotRects[3];
    EXPECT_TRUE(allOf(screenBlock(image, shipper.left, shipper.top, 53, 53), MARK_INDEX));
}

// During a strike the assemblers' and shippers' rooms are left empty and their belts stop where
// they are; managers and sellers go on moving.
TEST_F(OfficeLifeTest, StrikeEmptiesTheWorkshopsAndStopsTheConveyors) {
    for (int kind = 0; kind < 4; ++kind) place(0, kind, kind);
    game.offices[0][KIND_SHIPPER].animationTicks = 17;
    game.workersOnJob = 0;
    fillClient();
    for (int tick = 0; tick < 16; ++tick) animateOfficePeople();
    HeadlessImage image = capture();
    for (int kind = 0; kind < 4; ++kind) {
        const RECT& room = mainView().officeSlotRects[kind];
        bool empty = allOf(screenBlock(image, room.left, room.top, 53, 53), MARK_INDEX);
        EXPECT_EQ(empty, kind == KIND_ASSEMBLER || kind == KIND_SHIPPER) << "kind " << kind;
    }
    EXPECT_EQ(game.offices[0][KIND_SHIPPER].animationTicks, 17);
    // Back at work, the people reappear as their slots have their turn.
    game.workersOnJob = 1;
    fillClient();
    for (int tick = 0; tick < 16; ++tick) animateOfficePeople();
    image = capture();
    for (int kind = 0; kind < 4; ++kind) {
        const RECT& room = mainView().officeSlotRects[kind];
        EXPECT_FALSE(allOf(screenBlock(image, room.left, room.top, 53, 53), MARK_INDEX)) << "kind " << kind;
    }
    EXPECT_EQ(game.offices[0][KIND_SHIPPER].animationTicks, 18);
}

// The parcels go down one row a step from row 1 to row 39, vanish on the next step (their place is
// given back to the paint) and reappear at row 1 one step after that.
TEST_F(OfficeLifeTest, ParcelsRunDownTheConveyorAndStartAgainAtTheTop) {
    const int slot = 13;
    place(0, slot, KIND_SHIPPER, 2);
    repaint();
    const RECT& room = mainView().officeSlotRects[slot];
    Block parcel = pictureBlock(pictures().boxPicture, 11, 10);
    struct Step {
        int before, after;
        bool drawn;
    };
    for (Step s : {Step{0, 1, true}, Step{20, 21, true}, Step{38, 39, true}, Step{39, 0, false}}) {
        game.offices[0][slot].animationTicks = int16_t(s.before);
        repaint();
        validateAll();
        sceneLife().peopleSlot = slot;
        animateOfficePeople();
        EXPECT_EQ(game.offices[0][slot].animationTicks, s.after) << "from " << s.before;
        HeadlessImage image = capture();
        RECT left = {int16_t(room.left + 7), int16_t(room.top + s.before + 1), int16_t(room.left + 18),
                     int16_t(room.top + s.before + 11)};
        RECT right = left;
        OffsetRect(&right, 31, 0);
        if (s.drawn) {
            EXPECT_EQ(screenBlock(image, left.left, left.top, 11, 10), parcel) << "row " << s.after;
            EXPECT_EQ(screenBlock(image, right.left, right.top, 11, 10), parcel) << "row " << s.after;
            RECT box = updateBox();
            EXPECT_TRUE(IsRectEmpty(&box)) << "nothing to repaint at row " << s.after;
        } else {
            EXPECT_TRUE(waitsForPaint(left));
            EXPECT_TRUE(waitsForPaint(right));
            RECT both;
            UnionRect(&both, &left, &right);
            RECT box = updateBox();
            EXPECT_TRUE(EqualRect(&box, &both)) << "only the two parcels at row 40 are given back";
            // The next paint shows the office picture there again.
            UpdateWindow(window);
            Block office = pictureBlock(pictures().officePictures[KIND_SHIPPER][1], 53, 53);
            Block shown = screenBlock(capture(), room.left, room.top, 53, 53);
            for (int y = 40; y < 50; ++y)
                for (int x = 7; x < 49; ++x)
                    if (x < 18 || x >= 38) {
                        ASSERT_EQ(shown.pixels[y * 53 + x], office.pixels[y * 53 + x]) << x << "," << y;
                    }
        }
    }
    // And the step after the vanishing puts them back at the top.
    sceneLife().peopleSlot = slot;
    animateOfficePeople();
    EXPECT_EQ(game.offices[0][slot].animationTicks, 1);
    EXPECT_EQ(screenBlock(capture(), room.left + 7, room.top + 1, 11, 10), parcel);
}

TEST_F(OfficeLifeTest, AConveyorPositionBeyondTheBeltStartsAgainAtTheTop) {
    place(0, 2, KIND_SHIPPER);
    for (int before : {40, 1000}) {
        game.offices[0][2].animationTicks = int16_t(before);
        sceneLife().peopleSlot = 2;
        animateOfficePeople();
        EXPECT_EQ(game.offices[0][2].animationTicks, 0) << before;
    }
}

TEST_F(OfficeLifeTest, AnOfficeKindOrFloorOutsideTheTablesDrawsNothing) {
    place(0, 0, 7);
    fillClient();
    animateOfficePeople();
    EXPECT_TRUE(allOf(screenBlock(capture(), mainView().officeSlotRects[0].left, mainView().officeSlotRects[0].top, 53, 53), MARK_INDEX));
    game.currentFloor = 40;
    animateOfficePeople();
    EXPECT_EQ(sceneLife().peopleSlot, 2) << "the slot still moves on";
    sceneLife().peopleSlot = 99;
    game.currentFloor = 0;
    animateOfficePeople();
    EXPECT_EQ(sceneLife().peopleSlot, 1);
}

}  // namespace
