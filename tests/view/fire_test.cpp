// The fire scene: where a new fire breaks out, its first step, the flames and ashes drawn only while
// the burning floor is shown, the extinguisher's spray, and the fire event applied once, at the
// step that finds nothing burning.
#include <cstring>
#include <set>
#include <string>

#include "scenes_fixture.h"
#include "sim/commands.h"
#include "sim/events.h"
#include "sim/fire.h"
#include "view/fire.h"
#include "view/floors.h"

namespace {

// Drives the fire one step at a time through advanceFire and checks both the record and the pixels
// each step leaves behind. The tests share the global game: fireFloor is -1 while nothing burns,
// and fireSlots holds one state for each of the four quarters of sixteen slots. Several tests
// first call burntOutFloor, which overwrites every quarter, and only then set the few they follow,
// so that no other quarter can catch. Chance is held in check by seeding the generator just before
// a step, or by accepting each outcome that the step allows. The last test pins down the draws
// behind those outcomes.
class FireTest : public ScenesTest {
protected:
    // Everything of the floor burnt out except the quarters the test sets: nothing can catch.
    static void burntOutFloor(int floor) {
        // A floor set here counts as a fire already under way, so the next advanceFire goes on
        // with it instead of drawing a floor and lighting a first quarter.
        game.fireFloor = int16_t(floor);
        for (auto& slot : game.fireSlots)
            for (int16_t& q : slot) q = FIRE_BURNT_OUT;
    }

    // The index counts pictures, not states: 0 is the ashes, 2 and 3 belong to a burning quarter,
    // 5 and 6 to a fierce one.
    static HeadlessImage quarterPicture(int index) { return pictureImage(pictures().fireFloorPictures[index], 27, 27); }

    // The quarters overlap by one pixel, so a later neighbour may cover the last row or column:
    // only the other 26 x 26 pixels are compared.
    bool quarterShows(const HeadlessImage& screen, int slot, int quarter, int picture) const {
        RECT r = fireQuarterRect(slot, quarter);
        HeadlessImage full = quarterPicture(picture), core;
        core.width = core.height = 26;
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 26; ++x) core.pixels.push_back(full.at(x, y));
        return shows(screen, r.left, r.top, core);
    }

    static bool headlineIs(const char* text) { return std::strstr(simRun().headlineText, text) != nullptr; }

    // Goes through the window's own click handling, so the shown floor must be the burning one.
    // One click in the middle of the slot sprays all four quarters.
    void clickSlot(int slot) {
        const RECT& r = mainView().officeSlotRects[slot];
        mainWindowClick(window, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

TEST_F(FireTest, TheQuartersOfASlotAreItsFourCorners) {
    const RECT& s = mainView().officeSlotRects[6];
    // Quarters are 27 pixels wide but start 26 apart: the left one covers columns 0 to 26, the
    // right one 26 to 52, so they share column 26 of a 53-pixel slot.
    const POINT corners[4] = {{0, 0}, {26, 0}, {0, 26}, {26, 26}};
    for (int q = 0; q < 4; ++q) {
        RECT r = fireQuarterRect(6, q);
        EXPECT_EQ(r.left, s.left + corners[q].x) << q;
        EXPECT_EQ(r.top, s.top + corners[q].y) << q;
        EXPECT_EQ(r.right - r.left, 27) << q;
        EXPECT_EQ(r.bottom - r.top, 27) << q;
    }
}

TEST_F(FireTest, ANewFireBreaksOutBelowTheTopFloor) {
    struct Case {
        int16_t topFloor;
        std::set<int> allowed;
    } cases[] = {{0, {0}}, {1, {0}}, {17, {}}};
    // With top floor 17 the fire may start on floors 0 to 16. A building of one floor is the
    // exception to "below the top", since floor 0 is all it has.
    for (int f = 0; f < 17; ++f) cases[2].allowed.insert(f);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            // Without a fresh state the fire of the previous seed would still be burning, and
            // advanceFire would continue it rather than draw a new floor.
            initGameState();
            game.topFloor = c.topFloor;
            seedRandom(seed);
            advanceFire();
            seen.insert(game.fireFloor);
        }
        for (int floor : seen) EXPECT_TRUE(c.allowed.count(floor)) << "top floor " << c.topFloor << ": fire on " << floor;
        if (c.topFloor == 17) {
            // 300 draws over 17 floors give about 17 hits for each floor, so more than 12
            // different floors leaves ample room for chance.
            EXPECT_GT(seen.size(), 12u) << "the floor is drawn at random";
        }
    }
}

TEST_F(FireTest, TheFirstStepLightsSlotZeroAndDestroysItsOffice) {
    place(0, 0, KIND_SELLER, 1);
    place(0, 1, KIND_MANAGER);
    game.furnitureAndEquipment = 2000;
    advanceFire();
    EXPECT_EQ(game.fireFloor, 0);
    EXPECT_EQ(game.fireSlots[0][0], FIRE_BURNING);
    EXPECT_EQ(game.offices[0][0].furnishing, 0);
    EXPECT_EQ(game.offices[0][0].kind, KIND_SELLER) << "the kind stays";
    // Fire clears the embezzler flag together with the count, unlike the dismiss tool, which
    // leaves both as they were.
    EXPECT_EQ(game.offices[0][0].embezzler, 0);
    EXPECT_EQ(game.embezzlerCount, 0);
    EXPECT_FLOAT_EQ(+game.staffCount[KIND_SELLER], 0);
    EXPECT_FLOAT_EQ(+game.furnitureAndEquipment, 1000) << "one office's share of two, counted before the loss";
    // Each untouched quarter of slot 1 also has its 1 in 200 catch draw in this step, so this
    // expectation rests on the random numbers in force here.
    EXPECT_EQ(game.offices[0][1].furnishing, 1);
    EXPECT_EQ(simRun().headlinesPending, 0) << "the event waits for the end of the fire";
}

TEST_F(FireTest, FlamesAreDrawnOnTheShownBurningFloor) {
    game.currentFloor = 0;
    burntOutFloor(0);
    game.fireSlots[4][2] = FIRE_BURNING;
    game.fireSlots[9][1] = FIRE_FIERCE;
    seedRandom(7);
    advanceFire();
    HeadlessImage screen = capture();
    // a quarter that changed state in this step shows what it became
    int burning = game.fireSlots[4][2], fierce = game.fireSlots[9][1];
    if (burning == FIRE_BURNING || burning == FIRE_FIERCE)
        EXPECT_TRUE(quarterShows(screen, 4, 2, burning) || quarterShows(screen, 4, 2, burning + 1));
    else
        EXPECT_TRUE(quarterShows(screen, 4, 2, 0));
    // A fierce quarter can only stay fierce or calm to burning within one step: the burn-out draw
    // comes first and counts only for a quarter that is burning at that moment.
    ASSERT_TRUE(fierce == FIRE_BURNING || fierce == FIRE_FIERCE);
    EXPECT_TRUE(quarterShows(screen, 9, 1, fierce) || quarterShows(screen, 9, 1, fierce + 1));
    EXPECT_FALSE(quarterShows(screen, 9, 1, 1)) << "FIRE_FLOOR1 and 4 are never shown";
    EXPECT_FALSE(quarterShows(screen, 9, 1, 4));
}

TEST_F(FireTest, BothFlamePicturesOfAStateAppear) {
    game.currentFloor = 0;
    std::set<int> seen;
    for (uint32_t seed = 1; seed < 40 && seen.size() < 2; ++seed) {
        // Wipes what the previous seed left, including a fire that has ended, so each round starts
        // from the same single burning quarter.
        burntOutFloor(0);
        game.fireSlots[2][0] = FIRE_BURNING;
        seedRandom(seed);
        advanceFire();
        // A quarter that flared up or burnt out in this step shows pictures of another state and
        // says nothing about 2 and 3.
        if (game.fireSlots[2][0] != FIRE_BURNING) continue;
        HeadlessImage screen = capture();
        for (int picture : {2, 3})
            if (quarterShows(screen, 2, 0, picture)) seen.insert(picture);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

TEST_F(FireTest, AFireOnAnotherFloorDestroysOfficesUnseen) {
    game.topFloor = 3;
    place(2, 0, KIND_ASSEMBLER);
    place(2, 1, KIND_SHIPPER);
    game.currentFloor = 1;
    game.fireFloor = 2;
    // Setting the state by hand does not touch the office. Slot 1 keeps its furnishing until one
    // of its untouched quarters catches.
    game.fireSlots[1][0] = FIRE_FIERCE;
    fillClient(RGB(0, 0, 128));
    // No paint is asked for between the two captures, so a changed pixel could only come from the
    // fire steps themselves.
    HeadlessImage before = capture();
    for (int i = 0; i < 5000 && game.fireFloor >= 0; ++i) advanceFire();
    HeadlessImage after = capture();
    int changed = 0;
    for (int y = 40; y < 320; ++y)
        for (int x = 40; x < 320; ++x) changed += before.at(x, y) != after.at(x, y);
    EXPECT_EQ(changed, 0) << "nothing of the fire is drawn on the floor in view";
    // Which of the two offices burn is left to chance, so the staff left is compared with the
    // offices still furnished, at whatever step the loop stopped.
    EXPECT_FLOAT_EQ(+game.staffCount[KIND_ASSEMBLER] + game.staffCount[KIND_SHIPPER],
                    float((game.offices[2][0].furnishing >= 1) + (game.offices[2][1].furnishing >= 1)));
}

TEST_F(FireTest, TheSprayCalmsAFierceQuarterAndDousesABurningOne) {
    game.currentFloor = 0;
    burntOutFloor(0);
    game.fireSlots[3][0] = FIRE_FIERCE;
    game.fireSlots[3][1] = FIRE_BURNING;
    game.fireSlots[3][2] = FIRE_UNTOUCHED;
    game.fireSlots[3][3] = FIRE_BURNT_OUT;
    game.fireSlots[8][0] = FIRE_BURNING;  // keeps the fire alive
    clickSlot(3);
    EXPECT_EQ(game.fireSlots[3][0], FIRE_BURNING);
    EXPECT_EQ(game.fireSlots[3][1], FIRE_DOUSED);
    EXPECT_EQ(game.fireSlots[3][2], FIRE_UNTOUCHED) << "spraying an untouched quarter changes nothing";
    EXPECT_EQ(game.fireSlots[3][3], FIRE_BURNT_OUT) << "nor a burnt-out one";
    // The sound belongs to the click, not to the quarters it changes: two changed here, yet it is
    // played once.
    EXPECT_EQ(countWave("spray.wav"), 1);
    clickSlot(3);
    EXPECT_EQ(game.fireSlots[3][0], FIRE_DOUSED) << "sprayed again, it is doused";
    EXPECT_EQ(game.fireSlots[3][1], FIRE_DOUSED);
    // A doused quarter lasts only until the next step, which turns it to burnt out whatever its
    // draw says.
    advanceFire();
    EXPECT_EQ(game.fireSlots[3][0], FIRE_BURNT_OUT);
    EXPECT_EQ(game.fireSlots[3][1], FIRE_BURNT_OUT);
    HeadlessImage screen = capture();
    EXPECT_TRUE(quarterShows(screen, 3, 0, 0)) << "ashes where the doused quarter burnt out";
    EXPECT_TRUE(quarterShows(screen, 3, 1, 0));
}

TEST_F(FireTest, TheEventIsAppliedOnceWhenTheLastFlameIsGone) {
    game.topFloor = 2;
    game.currentFloor = 1;
    burntOutFloor(1);
    game.fireSlots[12][3] = FIRE_BURNING;
    // Kept for comparison at the end. The test asks only that the event changes the reputation,
    // not by how much.
    float reputation = game.reputation;
    int steps = 0, headlines = 0, lastHeadlineStep = -1;
    // The single flame may flare and calm many times before its 1 in 100 burn-out draw succeeds.
    // The limit keeps a fire that never ends from hanging the test.
    while (game.fireFloor >= 0 && steps < 100000) {
        UpdateWindow(window);  // paint whatever an earlier step invalidated
        advanceFire();
        ++steps;
        if (simRun().headlinesPending) {
            ++headlines;
            lastHeadlineStep = steps;
            // Cleared after counting, so that a second headline would be counted as a new one.
            simRun().headlinesPending = 0;
        }
    }
    ASSERT_EQ(game.fireFloor, -1);
    EXPECT_EQ(headlines, 1);
    EXPECT_EQ(lastHeadlineStep, steps) << "the event comes with the step that finds nothing burning";
    EXPECT_TRUE(headlineIs("BUILDINGS ABLAZE. DAMAGE ESTIMATED IN MILLIONS.")) << simRun().headlineText;
    EXPECT_NE(game.reputation, reputation);
    // Quarters left burnt out could not catch in the next fire, so its end must set all of them
    // back to untouched.
    for (const auto& slot : game.fireSlots)
        for (int16_t q : slot) EXPECT_EQ(q, 0);
    RECT update;
    // The loop paints before each step, so what still waits here was invalidated by the last step
    // alone.
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    RECT band = mainView().floorRects[1], common;
    EXPECT_TRUE(IntersectRect(&common, &update, &band)) << "the burning floor's band is repainted";
}

TEST_F(FireTest, AWholeFireTakesTheOfficesItReachesAndNoOthers) {
    // Four offices of each kind, with the only embezzler in slot 7.
    for (int s = 0; s < 16; ++s) place(0, s, s % 4, s == 7);
    game.furnitureAndEquipment = 16000;
    int destroyedByFire = 0;
    // The first step has to run although fireFloor is still -1, because that step starts the fire.
    for (int i = 0; i < 100000 && (i == 0 || game.fireFloor >= 0); ++i) {
        int16_t quarters[16][4];
        int16_t furnished[16];
        // The states and furnishings are copied before the step, so that each loss can be matched
        // to a quarter that caught in that same step.
        std::memcpy(quarters, game.fireSlots, sizeof quarters);
        for (int s = 0; s < 16; ++s) furnished[s] = game.offices[0][s].furnishing;
        advanceFire();
        // The final step resets the quarters to 0, so there are no states left to compare.
        if (game.fireFloor < 0) break;
        for (int s = 0; s < 16; ++s) {
            bool caught = false;
            // A newly lit quarter ends its step as burning, never fierce, because the flare draw
            // has already passed when it catches.
            for (int q = 0; q < 4; ++q) caught = caught || (quarters[s][q] == 0 && game.fireSlots[s][q] == FIRE_BURNING);
            bool lost = furnished[s] != 0 && game.offices[0][s].furnishing == 0;
            // The loss must come with the first quarter that catches. A second one catching later
            // finds the office already empty and takes nothing more.
            EXPECT_EQ(lost, caught && furnished[s] != 0) << "slot " << s << " at step " << i;
        }
    }
    ASSERT_EQ(game.fireFloor, -1);
    for (int s = 0; s < 16; ++s) destroyedByFire += game.offices[0][s].furnishing == 0;
    EXPECT_GT(destroyedByFire, 0);
    for (int kind = 0; kind < 4; ++kind) EXPECT_FLOAT_EQ(+game.staffCount[kind], float(countOffices(kind))) << kind;
    // Holds either way: both are 1 if the office in slot 7 survived and 0 if it burnt.
    EXPECT_EQ(game.embezzlerCount, game.offices[0][7].embezzler);
    EXPECT_LT(+game.furnitureAndEquipment, 16000);
    // the destroyed offices are empty rooms at the next paint
    HeadlessImage screen = paint();
    for (int s = 0; s < 16; ++s) {
        if (game.offices[0][s].furnishing != 0) continue;
        const RECT& r = mainView().officeSlotRects[s];
        HeadlessImage office = pictureImage(pictures().officePictures[s % 4][0], 53, 53);
        // The kind stays in the record of a destroyed office, so the paint must go by the
        // furnishing to leave the room empty.
        EXPECT_FALSE(shows(screen, r.left, r.top, office)) << s;
    }
}

TEST_F(FireTest, TheEventsMenuFireIsDrawnToo) {
    game.currentFloor = 0;
    startEvent(CompanyEvent::FIRE);
    EXPECT_EQ(game.fireFloor, 0);
    EXPECT_EQ(countWave("onfire.wav"), 1);
    startEvent(CompanyEvent::FIRE);  // one more step of the same fire
    EXPECT_EQ(game.fireFloor, 0);
    HeadlessImage screen = capture();
    // This is the quarter that a new fire lights first, and after a further step it may have
    // flared up or burnt out.
    int16_t c = game.fireSlots[0][0];
    ASSERT_TRUE(c == FIRE_BURNING || c == FIRE_FIERCE || c == FIRE_BURNT_OUT);
    // The burnt-out state is 1 but its picture is number 0, while a flame's two pictures are its
    // state and the next number.
    if (c == FIRE_BURNT_OUT)
        EXPECT_TRUE(quarterShows(screen, 0, 0, 0));
    else
        EXPECT_TRUE(quarterShows(screen, 0, 0, c) || quarterShows(screen, 0, 0, c + 1));
}

}  // namespace

namespace {

// The fire step written out draw by draw, as the player's game depends on it: per quarter the
// burn-out, flare and calm draws, then either the flame picture's draw (only while the burning
// floor is shown) or the catch draw. A new fire first draws its floor.
void replayFireStep(int16_t states[16][4], bool shown, bool isNew, int topFloor) {
    // The bound is exclusive, which keeps the fire below the top floor.
    if (isNew) randomBelow(topFloor);
    bool lit = false;
    for (int s = 0; s < 16; ++s)
        for (int q = 0; q < 4; ++q) {
            int c = states[s][q];
            // The draw stands left of the && here and in the tests below, so it is used up
            // whatever the state. Swapping the operands would skip draws and shift all later
            // numbers.
            if ((randomBelow(100) == 2 && c == 2) || c == 7) c = 1;
            if (randomBelow(50) == 2 && c == 2) c = 5;
            // Sees the result of the flare draw, so a quarter can go from 2 to 5 and back to 2
            // within one step.
            if (randomBelow(50) == 2 && c == 5) c = 2;
            if (c > 1) {
                // A quarter takes four draws, except a flame out of view, which takes three. A
                // step with the floor shown thus takes 64 x 4 = 256, and a new fire 257 with its
                // floor.
                if (shown) randomBelow(2);
            } else if ((randomBelow(200) == 1 && c == 0) || (isNew && !lit)) {
                // The first quarter of a new fire is lit whatever its catch draw says, but that
                // draw is still made. The picture draw is not reached in the step that lights a
                // quarter.
                c = 2;
                lit = true;
            }
            states[s][q] = int16_t(c);
        }
}

}  // namespace

TEST_F(FireTest, EachStepDrawsItsRandomNumbersInTheFixedOrder) {
    const int16_t mix[5] = {FIRE_UNTOUCHED, FIRE_BURNT_OUT, FIRE_BURNING, FIRE_FIERCE, FIRE_DOUSED};
    struct Case {
        const char* name;
        // For a new fire the shown flag makes no difference, since no quarter is in flames when
        // the picture draw would be made.
        bool shown, isNew;
    } cases[] = {{"burning floor shown", true, false},
                 {"burning floor not shown", false, false},
                 {"new fire", false, true}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            initGameState();
            game.topFloor = 3;
            game.fireFloor = c.isNew ? int16_t(-1) : int16_t(1);
            game.currentFloor = c.shown ? 1 : 2;
            int16_t expected[16][4];
            for (int s = 0; s < 16; ++s)
                for (int q = 0; q < 4; ++q) {
                    // a fierce quarter in every slot keeps the fire alive through the step
                    int16_t state = c.isNew ? int16_t(FIRE_UNTOUCHED) : (q == 3 ? int16_t(FIRE_FIERCE) : mix[(s * 4 + q + seed) % 5]);
                    game.fireSlots[s][q] = expected[s][q] = state;
                }
            seedRandom(seed);
            advanceFire();
            // One more number marks how far the generator has moved. The replay starts from the
            // same seed, so its next number agrees only if it used as many draws.
            int after = randomBelow(32768);
            seedRandom(seed);
            replayFireStep(expected, c.shown, c.isNew, game.topFloor);
            ASSERT_EQ(after, randomBelow(32768)) << c.name << ", seed " << seed << ": the number of draws differs";
            // Equal counts could still hide draws used for the wrong purpose, so the resulting
            // states of all 64 quarters must match too.
            ASSERT_EQ(std::memcmp(expected, game.fireSlots, sizeof expected), 0) << c.name << ", seed " << seed;
        }
}
