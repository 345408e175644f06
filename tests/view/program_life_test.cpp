// Office life in the running program: the heartbeat drives the windows, the people and the
// ticker of a public company while the game runs, and only the mail sign while it is paused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "life_fixture.h"
#include "shell/wndproc.h"
#include "tests/shell/shell_harness.h"
#include "view/mail_sign.h"
#include "view/office_life.h"
#include "view/ticker.h"
#include "view/window_scenes.h"
#include "res/ids/menu_main.h"

namespace {

struct Snapshot {
    uint32_t ticks;
    int16_t peopleSlot, windowFloor, mailShown;
    WindowScene scenes[4];
    std::string ticker;
};

Snapshot snapshot() {
    Snapshot s{app().heartbeatTicksRun, sceneLife().peopleSlot, sceneLife().windowFloor, sceneLife().mailShown, {}, sceneLife().tickerText};
    std::memcpy(s.scenes, sceneLife().windowScenes[0], sizeof s.scenes);
    return s;
}

void restWindows() {
    for (WindowScene& w : sceneLife().windowScenes[0]) w = {1, 50};
}

TEST(ProgramLife, TheHeartbeatDrivesTheLifeWhileTheGameRunsAndOnlyTheMailWhilePaused) {
    freshProgram();
    closeStartupPicture();
    headlessKey("DIALOG_SETUP", VK_RETURN);
    const std::string line = std::string(100, '=') + "ABCDEFGHIJ";
    Snapshot a{}, b{}, c{}, d{};
    std::vector<Snapshot> paused;
    headlessCall([&] {
        restWindows();
        std::strcpy(sceneLife().tickerText, line.c_str());
        a = snapshot();
    }, 500);
    headlessCall([&] {
        b = snapshot();
        game.isPublic = 1;  // from now on the ticker runs
    }, 1000);
    headlessCall([&] { c = snapshot(); }, 1000);
    headlessMenuCommand(MAIN_TITLE, CMD_SPEED_PAUSE);  // "Pause"
    headlessCall([&] {
        restWindows();
        game.orders = 100;
        game.shippingCapacity = 10;  // the shipping clerk has something to say
        d = snapshot();
    }, 200);
    for (int i = 0; i < 6; ++i) headlessCall([&] { paused.push_back(snapshot()); }, 150);
    closeWithoutSaving();
    ASSERT_EQ(runProgram(), 0);

    // Running, private: one floor of windows and one slot per tick, no ticker.
    uint32_t n = b.ticks - a.ticks;
    ASSERT_GE(n, 5u);
    ASSERT_LE(n, 15u);
    EXPECT_EQ(b.peopleSlot, (a.peopleSlot + n) % 16);
    EXPECT_EQ(b.windowFloor, 0) << "a one-floor tower animates floor 0 on every tick";
    for (int w = 0; w < 4; ++w) EXPECT_EQ(b.scenes[w].time, 50 + int(n)) << w;
    EXPECT_EQ(b.ticker, line) << "a private company has no ticker";
    // Running, public: one character per tick.
    uint32_t m = c.ticks - b.ticks;
    ASSERT_GE(m, 5u);
    EXPECT_EQ(c.ticker, line.substr(m));
    EXPECT_EQ(c.peopleSlot, (b.peopleSlot + m) % 16);
    // Paused: windows, people and ticker stand still; the mail sign blinks with the ticks.
    ASSERT_EQ(paused.size(), 6u);
    bool shown = false;
    for (const Snapshot& p : paused) {
        EXPECT_EQ(p.peopleSlot, d.peopleSlot);
        EXPECT_EQ(p.ticker, d.ticker);
        EXPECT_EQ(p.scenes[0].time, 50);
        EXPECT_EQ(p.mailShown != d.mailShown, (p.ticks - d.ticks) % 2 == 1) << p.ticks - d.ticks;
        shown = shown || p.mailShown;
    }
    EXPECT_TRUE(shown);
    EXPECT_GT(paused.back().ticks, d.ticks + 5) << "the heartbeat goes on while paused";
}

}  // namespace
