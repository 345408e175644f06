// The terrorist's walk on the virtual clock: its length and path, the rooms attacked after each
// leg and what an attack does and shows, and the attack's event at the end.
#include <cstring>
#include <string>
#include <vector>

#include "scenes_fixture.h"
#include "sim/events.h"
#include "view/floors.h"
#include "view/terrorist.h"

namespace {

// The walk as the player sees it: seven legs from (182, 271), 4 pixels a step.
struct Leg {
    int dx, dy, direction, steps, choices;
    std::vector<int> attacks;
};
const Leg LEGS[] = {
    {0, -4, DIR_UP, 8, 3, {10, 9}},
    {-4, 0, DIR_LEFT, 20, 3, {13, 12, 8}},
    {0, -4, DIR_UP, 34, 3, {5, 4, 0, 1}},
    {4, 0, DIR_RIGHT, 34, 3, {2, 6, 3, 7}},
    {0, 4, DIR_DOWN, 34, 3, {14, 11, 15}},
    {-4, 0, DIR_LEFT, 15, 2, {}},
    {0, 4, DIR_DOWN, 8, 2, {}},
};
constexpr int WALK_STEPS = 8 + 20 + 34 + 34 + 34 + 15 + 8;
constexpr double STEP_MS = 8 * 1000.0 / 60;

void paste(HeadlessImage& screen, int x, int y, const HeadlessImage& picture) {
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px)
            if (screen.inside(x + px, y + py))
                screen.pixels[size_t(y + py) * screen.width + x + px] = picture.at(px, py);
}

class TerroristTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        game.topFloor = 2;
        game.currentFloor = 1;
        game.reputation = 200;
    }

    // What the screen should show after the walk, replayed from the same seed: each step's picture
    // chosen among the leg's choices, and after each leg a bomb picture on every room hit (an
    // occupied room is hit when its draw below 2 is 0), the wreck of that room's own furnishing.
    static HeadlessImage expectedWalk(HeadlessImage screen, uint32_t seed) {
        seedRandom(seed);
        int x = 182, y = 271;
        for (const Leg& leg : LEGS) {
            for (int i = 0; i < leg.steps; ++i) {
                int choice = randomBelow(leg.choices);
                paste(screen, x, y, pictureImage(pictures().terroristPictures[leg.direction][choice], 22, 22));
                x += leg.dx;
                y += leg.dy;
            }
            for (int slot : leg.attacks) {
                const OfficeSlot& office = game.offices[game.currentFloor][slot];
                if (office.furnishing < 1 || randomBelow(2) != 0) continue;
                const RECT& r = mainView().officeSlotRects[slot];
                paste(screen, r.left, r.top, pictureImage(pictures().bombPictures[office.kind][office.furnishing - 1], 53, 53));
            }
        }
        return screen;
    }

    static int differingPixels(const HeadlessImage& a, const HeadlessImage& b) {
        int n = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
        return n;
    }

    static std::vector<const SoundLogEntry*> attackSounds() {
        std::vector<const SoundLogEntry*> sounds;
        for (const SoundLogEntry& e : headlessSoundLog())
            if (e.call == SoundCall::WAVE && (e.name == "lowuzi.wav" || e.name == "explode.wav")) sounds.push_back(&e);
        return sounds;
    }
};

TEST_F(TerroristTest, AnEmptyFloorIsWalkedWholeAndTheEventStillApplied) {
    DWORD start = headlessNow();
    runTerroristAttack();
    DWORD walked = headlessNow() - start;
    EXPECT_GE(walked, DWORD(WALK_STEPS * STEP_MS));
    EXPECT_LE(walked, DWORD(WALK_STEPS * (STEP_MS + 2)));
    EXPECT_GE(headlessHeldMs(), walked - 20) << "the walk sleeps, it does not spin";
    EXPECT_EQ(countWave("lowuzi.wav"), 0);
    EXPECT_EQ(countWave("explode.wav"), 0);
    EXPECT_EQ(simRun().headlinesPending, 1);
    EXPECT_NE(std::strstr(simRun().headlineText, "HIT BY DISGRUNTLED WORKER - EMPLOYEES KILLED."), nullptr) << simRun().headlineText;
    EXPECT_FLOAT_EQ(+game.reputation, 200 - 25);
}

TEST_F(TerroristTest, HeWalksTheLoopRoundTheCentralRooms) {
    HeadlessImage before = paint();
    seedRandom(99);
    runTerroristAttack();
    HeadlessImage after = capture();
    HeadlessImage expected = expectedWalk(before, 99);
    EXPECT_EQ(differingPixels(after, expected), 0);
    // his pictures stand on the corridor's grey, so only his last picture is left on the floor
    int trail = 0, figure = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            bool last = x >= 178 && x < 200 && y >= 267 && y < 289;
            (last ? figure : trail) += after.at(x, y) != before.at(x, y);
        }
    EXPECT_EQ(trail, 0) << "the walk leaves no trail";
    EXPECT_GT(figure, 20) << "he is seen";
    // the last step is drawn 4 pixels above the end of the loop, (178, 271), and stays until the
    // next paint, for which exactly his last rectangle is invalidated
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 178);
    EXPECT_EQ(update.top, 267);
    EXPECT_EQ(update.right, 200);
    EXPECT_EQ(update.bottom, 289);
    UpdateWindow(window);
    HeadlessImage painted = capture();
    for (int y = 267; y < 289; ++y)
        for (int x = 178; x < 200; ++x) ASSERT_EQ(painted.at(x, y), before.at(x, y)) << x << "," << y;
}

TEST_F(TerroristTest, AFullFloorIsAttackedRoomByRoomInHisOrder) {
    // managers and sellers are shot, assemblers and shippers bombed; slot 4 embezzles
    const int kinds[16] = {0, 2, 1, 3, 3, 0, 2, 1, 1, 0, 2, 3, 0, 1, 2, 3};
    for (int s = 0; s < 16; ++s) place(1, s, kinds[s], s == 4);
    place(0, 0, KIND_ASSEMBLER);  // another floor, never attacked
    game.furnitureAndEquipment = 17000;
    GameState start = game;
    HeadlessImage before = paint();
    const uint32_t seed = 2024;
    HeadlessImage expected = expectedWalk(before, seed);
    DWORD started = headlessNow();
    seedRandom(seed);
    runTerroristAttack();
    EXPECT_EQ(differingPixels(capture(), expected), 0) << "the bombed rooms show the wreck";

    std::vector<int> hits;
    for (const TerroristLeg& leg : TERRORIST_LEGS)
        for (int i = 0; i < leg.attackCount; ++i)
            if (const int slot = leg.attacks[i]; game.offices[1][slot].furnishing == 0) hits.push_back(slot);
    ASSERT_GT(hits.size(), 2u);
    ASSERT_LT(hits.size(), 16u) << "some escape";
    float lost[4] = {};
    for (int slot : hits) {
        lost[kinds[slot]] += 1;
        EXPECT_EQ(game.offices[1][slot].kind, kinds[slot]) << "the kind stays";
    }
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_FLOAT_EQ(+game.staffCount[kind], start.staffCount[kind] - lost[kind]) << kind;
    EXPECT_EQ(game.offices[0][0].furnishing, 1);
    EXPECT_FLOAT_EQ(+game.reputation, 200 - 4.0f * float(hits.size()) - 25);
    bool embezzlerHit = game.offices[1][4].furnishing == 0;
    EXPECT_EQ(game.embezzlerCount, embezzlerHit ? 0 : 1);
    EXPECT_EQ(game.offices[1][4].embezzler, embezzlerHit ? 0 : 1);
    EXPECT_LT(+game.furnitureAndEquipment, 17000);

    // one sound per hit, in his order, each after the leg that leads to the room
    std::vector<const SoundLogEntry*> sounds = attackSounds();
    ASSERT_EQ(sounds.size(), hits.size());
    int stepsBefore[16] = {};
    int walkedSteps = 0;
    for (const Leg& leg : LEGS) {
        walkedSteps += leg.steps;
        for (int slot : leg.attacks) stepsBefore[slot] = walkedSteps;
    }
    for (size_t i = 0; i < hits.size(); ++i) {
        int slot = hits[i];
        bool factory = kinds[slot] == KIND_ASSEMBLER || kinds[slot] == KIND_SHIPPER;
        EXPECT_EQ(sounds[i]->name, factory ? "explode.wav" : "lowuzi.wav") << slot;
        EXPECT_GE(sounds[i]->time - started, DWORD(stepsBefore[slot] * STEP_MS)) << slot;
        EXPECT_EQ(sounds[i]->flags & SND_ASYNC, 0u) << "the sound plays to its end";
    }
}

TEST_F(TerroristTest, TheEmbezzlersOfficeHitLowersTheCount) {
    place(1, 10, KIND_SELLER, 1);
    place(0, 3, KIND_SELLER, 1);
    // find a seed whose first attack hits slot 10: its draw below 2, after the first leg's 8 steps
    uint32_t seed = 1;
    for (;; ++seed) {
        seedRandom(seed);
        for (int i = 0; i < 8; ++i) randomBelow(3);
        if (randomBelow(2) == 0) break;
    }
    seedRandom(seed);
    runTerroristAttack();
    EXPECT_EQ(game.offices[1][10].furnishing, 0);
    EXPECT_EQ(game.offices[1][10].embezzler, 0);
    EXPECT_EQ(game.embezzlerCount, 1);
    EXPECT_EQ(countWave("lowuzi.wav"), 1);
}

}  // namespace
