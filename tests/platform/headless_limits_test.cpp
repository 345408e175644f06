// The harness's own limits: a script that waits for a window which has closed fails the test as a
// stall even while a timer keeps the program busy, and limits of any length hold as long as asked.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/win16.h"
#include "tests/support/windows.h"

namespace {

int ticks = 0;

LRESULT tickingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ++ticks;
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class HeadlessLimits : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        ticks = 0;
        window = testsupport::openTestPopup("LIMITSTEST", "ticking", tickingProc, 0, 100, 60);
        SetTimer(window, 1, 100, nullptr);
    }
    HWND window = 0;
};

// The program's own message loop, as an entry procedure runs it.
void runMessageLoop() {
    MSG m;
    while (GetMessage(&m, 0, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

TEST_F(HeadlessLimits, AnActionForAClosedWindowStallsThoughATimerRuns) {
    HWND dialog = testsupport::openTestPopup("LIMITSTEST", "closing", tickingProc, 0, 50, 50);
    headlessCall([dialog] { DestroyWindow(dialog); });
    headlessClick("closing", 10, 10, 1000);
    std::string why;
    try {
        runMessageLoop();
    } catch (const HeadlessStall& stall) {
        why = stall.what();
    }
    EXPECT_NE(why.find("waits for window \"closing\""), std::string::npos) << why;
    EXPECT_LT(headlessNow(), 3600u * 1000u) << "waited an hour of virtual time or more";
    EXPECT_GT(ticks, 0);
}

TEST_F(HeadlessLimits, LimitsMoreThan2To31MillisecondsAheadHold) {
    headlessSetClock(123456);
    for (DWORD limit : {0x80000000u, 0xFFFFFFFFu}) {
        headlessSetTimeLimit(limit);
        int before = ticks;
        EXPECT_NO_THROW(headlessRunFor(3600u * 1000u)) << limit;
        EXPECT_GE(ticks - before, 35000) << limit;
        before = ticks;
        EXPECT_TRUE(headlessRunUntil([&] { return ticks - before >= 100; }, limit)) << limit;
    }
}

}  // namespace
