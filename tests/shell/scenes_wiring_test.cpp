// The scenes reached the way the game reaches them: the zoom tool clicked on an office, the
// terrorist notice of the heartbeat, and a heartbeat tick on a burning floor.
#include <cstring>

#include "dialogs/memos.h"
#include "dialogs/notices.h"
#include "tests/view/scenes_fixture.h"
#include "shell/wndproc.h"
#include "sim/fire.h"
#include "view/fire.h"

namespace {

using WiringTest = ScenesTest;

TEST_F(WiringTest, TheZoomToolOpensTheViewOfTheClickedOffice) {
    game.currentFloor = 0;
    place(0, 9, KIND_SELLER);
    mainView().selectedTool = TOOL_ZOOM;
    int opened = 0;
    // The hook goes in before the click because the count is checked as soon as mainWindowClick
    // returns; its Space release lets the view close.
    headlessOnWindow("DIALOG_ZOOM", [&](HWND) {
        ++opened;
        headlessKeyUp("DIALOG_ZOOM", VK_SPACE, 0, 200);
    });
    const RECT& office = mainView().officeSlotRects[9];
    mainWindowClick(window, office.left + 10, office.top + 10);
    EXPECT_EQ(opened, 1);
    // Slot 10 was given no office, and the count runs on from the first click, so it must stay at
    // 1.
    const RECT& empty = mainView().officeSlotRects[10];
    mainWindowClick(window, empty.left + 10, empty.top + 10);
    EXPECT_EQ(opened, 1) << "an empty room opens nothing";
    EXPECT_EQ(game.offices[0][9].furnishing, 1);
}

TEST_F(WiringTest, TheTerroristNoticeAnnouncesHimThenHeWalks) {
    game.currentFloor = 0;
    simRun().terroristPending = 1;
    // Read before the call, since the notice and the walk use up headless time inside
    // showPendingNotices.
    DWORD start = headlessNow();
    showPendingNotices(window);
    EXPECT_EQ(simRun().terroristPending, 0);
    // Stops the test here if nothing was played, as front() on an empty list is undefined.
    ASSERT_FALSE(waves().empty());
    EXPECT_EQ(waves().front(), "terror.wav");
    EXPECT_GE(headlessNow() - start, 20000u) << "the walk follows the announcement";
    EXPECT_EQ(simRun().headlinesPending, 1) << "the attack's headline waits for the next tick";
    EXPECT_NE(std::strstr(simRun().headlineText, "HIT BY DISGRUNTLED WORKER"), nullptr);
}

TEST_F(WiringTest, AHeartbeatOnTheBurningFloorDrawsItsFlames) {
    game.speedLevel = 1;
    game.currentFloor = 0;
    game.fireFloor = 0;
    // With every other quarter burnt out, quarter 3 of slot 5 is the one fierce fire when the tick
    // begins.
    for (auto& slot : game.fireSlots)
        for (int16_t& q : slot) q = FIRE_BURNT_OUT;
    game.fireSlots[5][3] = FIRE_FIERCE;
    seedRandom(3);
    heartbeatTick(window);
    // A negative floor would mean no fire is left, and the picture lookup below needs one.
    ASSERT_GE(game.fireFloor, 0);
    RECT r = fireQuarterRect(5, 3);
    HeadlessImage screen = capture();
    // Read after the tick, which may have changed the quarter's state; either picture c or c + 1
    // counts as its flame.
    int c = game.fireSlots[5][3];
    bool flame = shows(screen, r.left, r.top, pictureImage(pictures().fireFloorPictures[c], 27, 27)) ||
                 shows(screen, r.left, r.top, pictureImage(pictures().fireFloorPictures[c + 1], 27, 27));
    EXPECT_TRUE(flame);
    KillTimer(window, HEARTBEAT_TIMER);
}

}  // namespace
