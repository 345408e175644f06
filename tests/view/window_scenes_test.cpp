// The tower-window scenes: one floor's windows per tick, the scene clocks and the frames they
// show, the seeding, and a burning floor that keeps the turn with its flames.
#include <set>

#include "life_fixture.h"
#include "view/window_scenes.h"

namespace {

class WindowScenesTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        sceneLife().windowFloor = 0;
        sceneLife().windowScenesSeeded = 1;  // fixed scenes unless a test seeds them
        for (auto& floor : sceneLife().windowScenes)
            for (WindowScene& w : floor) w = {0, 100};
    }

    static int windowLeft(int floor, int w) { return mainView().floorRects[floor].left + 28 * w; }

    Block windowOnScreen(const HeadlessImage& image, int floor, int w) {
        return screenBlock(image, windowLeft(floor, w), mainView().floorRects[floor].top, 28, 14);
    }
};

TEST_F(WindowScenesTest, EachFloorHasItsTurnOnceInTopFloorPlusOneTicks) {
    struct Case {
        int topFloor;
        int ticks;
    };
    for (Case c : {Case{0, 5}, Case{5, 12}, Case{17, 36}}) {
        game.topFloor = int16_t(c.topFloor);
        sceneLife().windowFloor = 0;
        for (auto& floor : sceneLife().windowScenes)
            for (WindowScene& w : floor) w = {0, 100};
        for (int tick = 0; tick < c.ticks; ++tick) {
            int expectedFloor = tick % (c.topFloor + 1);
            ASSERT_EQ(sceneLife().windowFloor, expectedFloor) << "tick " << tick << " top " << c.topFloor;
            animateWindows();
        }
        int visits = c.ticks / (c.topFloor + 1);
        for (int f = 0; f < FLOOR_COUNT; ++f)
            for (int w = 0; w < 4; ++w)
                EXPECT_EQ(sceneLife().windowScenes[f][w].time, f <= c.topFloor ? 100 + visits : 100)
                    << "floor " << f << " window " << w << " top " << c.topFloor;
    }
}

TEST_F(WindowScenesTest, AWindowFloorOutsideTheTowerStartsAgainAtTheBottomDoingNothingElse) {
    game.topFloor = 3;
    sceneLife().windowFloor = 7;  // a tower that was taller in another game
    sceneLife().windowScenesSeeded = 0;
    fillClient();
    animateWindows();
    EXPECT_EQ(sceneLife().windowFloor, 0);
    EXPECT_EQ(sceneLife().windowScenesSeeded, 0) << "the seeding waits for the next tick";
    HeadlessImage image = capture();
    for (int f = 0; f < FLOOR_COUNT; ++f)
        for (int w = 0; w < 4; ++w) ASSERT_TRUE(allOf(windowOnScreen(image, f, w), MARK_INDEX));
    animateWindows();
    EXPECT_EQ(sceneLife().windowScenesSeeded, 1);
    EXPECT_EQ(sceneLife().windowFloor, 1);
}

TEST_F(WindowScenesTest, TheFirstTickSeedsEveryWindowOnceFromTheGenerator) {
    sceneLife().windowScenesSeeded = 0;
    seedRandom(99);
    animateWindows();
    EXPECT_EQ(sceneLife().windowScenesSeeded, 1);
    seedRandom(99);
    std::set<int> scenes;
    for (int f = 0; f < FLOOR_COUNT; ++f)
        for (int w = 0; w < 4; ++w) {
            int scene = randomBelow(4);
            int time = randomBelow(400);
            // Floor 0 was also visited once after the seeding.
            if (f == 0) {
                if (time >= 400) time = 0, ++scene; else ++time;
                if (scene > 3) scene = 0;
            }
            EXPECT_EQ(sceneLife().windowScenes[f][w].scene, scene) << f << "/" << w;
            EXPECT_EQ(sceneLife().windowScenes[f][w].time, time) << f << "/" << w;
            scenes.insert(scene);
        }
    EXPECT_EQ(scenes.size(), 4u) << "72 windows start with all four scenes";
    // A new game does not seed again.
    initGameState();
    sceneLife().windowScenes[1][2] = {2, 7};
    animateWindows();
    EXPECT_EQ(sceneLife().windowScenes[1][2].scene, 2);
    EXPECT_EQ(sceneLife().windowScenes[1][2].time, 7) << "floor 0 is the only floor of a new game";
}

// Seeded at 399, a window reaches 400 on its first visit and starts the next scene on its second;
// the fourth scene is followed by the first.
TEST_F(WindowScenesTest, SceneClockRollsOverIntoTheNextScene) {
    sceneLife().windowScenes[0][0] = {1, 399};
    sceneLife().windowScenes[0][1] = {3, 400};
    sceneLife().windowScenes[0][2] = {0, 24};
    sceneLife().windowScenes[0][3] = {2, 0};
    animateWindows();
    EXPECT_EQ(sceneLife().windowScenes[0][0].scene, 1);
    EXPECT_EQ(sceneLife().windowScenes[0][0].time, 400);
    EXPECT_EQ(sceneLife().windowScenes[0][1].scene, 0) << "after scene 4 comes scene 1";
    EXPECT_EQ(sceneLife().windowScenes[0][1].time, 0);
    EXPECT_EQ(sceneLife().windowScenes[0][2].time, 25);
    EXPECT_EQ(sceneLife().windowScenes[0][3].time, 1);
    animateWindows();
    EXPECT_EQ(sceneLife().windowScenes[0][0].scene, 2);
    EXPECT_EQ(sceneLife().windowScenes[0][0].time, 0);
}

TEST_F(WindowScenesTest, FramesPlayForwardThenBackwardAndEndOnTheEmptyWindow) {
    HBITMAP empty = pictures().scenePictures[3][11];
    for (int scene = 0; scene < 4; ++scene) {
        for (int t = 0; t < 12; ++t) EXPECT_EQ(scenePictureAt(scene, t), pictures().scenePictures[scene][t]) << t;
        for (int t = 12; t < 24; ++t) EXPECT_EQ(scenePictureAt(scene, t), pictures().scenePictures[scene][23 - t]) << t;
        EXPECT_EQ(scenePictureAt(scene, 24), empty);
        EXPECT_EQ(scenePictureAt(scene, 25), HBITMAP(0));
        EXPECT_EQ(scenePictureAt(scene, 400), HBITMAP(0));
    }
}

// After one visit the windows at time 0..24 show their frame at the window's place on the tower;
// a resting window keeps what it showed.
TEST_F(WindowScenesTest, WindowsShowTheirFrameAtTheirPlaceOnTheTower) {
    game.topFloor = 5;
    sceneLife().windowFloor = 4;
    sceneLife().windowScenes[4][0] = {0, 400};  // rolls over to scene 1, frame 0
    sceneLife().windowScenes[4][1] = {1, 11};   // time 12: the last frame a second time
    sceneLife().windowScenes[4][2] = {2, 23};   // time 24: the empty window
    sceneLife().windowScenes[4][3] = {3, 24};   // time 25: rests
    fillClient();
    animateWindows();
    HeadlessImage image = capture();
    EXPECT_EQ(windowOnScreen(image, 4, 0), pictureBlock(pictures().scenePictures[1][0], 28, 14));
    EXPECT_EQ(windowOnScreen(image, 4, 1), pictureBlock(pictures().scenePictures[1][11], 28, 14));
    EXPECT_EQ(windowOnScreen(image, 4, 2), pictureBlock(pictures().scenePictures[3][11], 28, 14));
    EXPECT_TRUE(allOf(windowOnScreen(image, 4, 3), MARK_INDEX));
    // Floor 4's windows sit at (370 + 28w, 249), and nothing else was drawn.
    EXPECT_EQ(mainView().floorRects[4].left, 370);
    EXPECT_EQ(mainView().floorRects[4].top, 249);
    int drawn = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) drawn += image.at(x, y) != MARK_INDEX;
    int inWindows = 0;
    for (int w = 0; w < 3; ++w)
        for (int p : windowOnScreen(image, 4, w).pixels) inWindows += p != MARK_INDEX;
    EXPECT_EQ(drawn, inWindows);
}

TEST_F(WindowScenesTest, ABurningFloorFlickersEveryTickAndHoldsTheTurn) {
    game.topFloor = 4;
    game.fireFloor = 2;
    sceneLife().windowFloor = 0;
    std::vector<Block> flames;
    for (int i = 0; i < 5; ++i) flames.push_back(pictureBlock(pictures().firePictures[i], 28, 14));
    Block fire6 = pictureBlock(pictures().firePictures[5], 28, 14);
    animateWindows();
    animateWindows();
    ASSERT_EQ(sceneLife().windowFloor, 2);
    std::set<int> seen;
    for (int tick = 0; tick < 40; ++tick) {
        fillClient();
        animateWindows();
        ASSERT_EQ(sceneLife().windowFloor, 2) << "the burning floor keeps the turn";
        HeadlessImage image = capture();
        for (int w = 0; w < 4; ++w) {
            Block shown = windowOnScreen(image, 2, w);
            int which = -1;
            for (int i = 0; i < 5; ++i)
                if (shown == flames[i]) which = i;
            ASSERT_GE(which, 0) << "window " << w << " shows one of FIRE1..FIRE5";
            bool sixthLooksLikeIt = flames[which] == fire6;
            EXPECT_FALSE(sixthLooksLikeIt) << "FIRE6 is never shown (or looks like FIRE" << which + 1 << ")";
            seen.insert(which);
        }
    }
    EXPECT_GE(seen.size(), 4u) << "a random flame for each window on every tick";
    // The burning floor's scenes and the other floors' scenes stood still.
    EXPECT_EQ(sceneLife().windowScenes[2][0].time, 100);
    EXPECT_EQ(sceneLife().windowScenes[3][0].time, 100);
    EXPECT_EQ(sceneLife().windowScenes[0][0].time, 101);
    EXPECT_EQ(sceneLife().windowScenes[1][0].time, 101);
    // Once the fire is out the floor plays its scenes again and the turn moves on.
    game.fireFloor = -1;
    animateWindows();
    EXPECT_EQ(sceneLife().windowScenes[2][0].time, 101);
    EXPECT_EQ(sceneLife().windowFloor, 3);
}

}  // namespace
