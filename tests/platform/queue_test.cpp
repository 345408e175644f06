// The message queue: the order of posted messages, input, quit, paints and timers; timer
// coalescing; modal loops nested in a handler; the virtual clock over a long run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/win16.h"
#include "tests/support/windows.h"

namespace {

// Checks the order in which the queue hands out messages, on a virtual clock. The window
// procedures write what they receive into seen as short strings, and the tests compare that list.
// headlessAdvance moves the clock without dispatching and dispatchReady dispatches without moving
// it, so a test can pile up overdue timers, posted messages and paints before any is handled. The
// fixture empties the shared record before each test.
std::vector<std::string> seen;
int paintsDone = 0;

// Paints are validated with BeginPaint and EndPaint, so each request is recorded once. The number
// in a timer or user entry is wParam: timer 7 gives "timer7".
LRESULT recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        seen.push_back("paint");
        ++paintsDone;
        return 0;
    }
    case WM_TIMER: seen.push_back("timer" + std::to_string(wParam)); return 0;
    case WM_USER: seen.push_back("user" + std::to_string(wParam)); return 0;
    case WM_LBUTTONDOWN: seen.push_back("down"); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Shows the window without UpdateWindow, so its first paint is still waiting when this returns.
// Tests that want an exact list drain and clear that paint first.
HWND makeWindow(const char* title, WNDPROC_FN proc = recordingProc) {
    testsupport::registerTestClass("QUEUETEST", proc, GetStockObject(WHITE_BRUSH));
    HWND h = CreateWindow("QUEUETEST", title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100, 0, 0, 0, nullptr);
    ShowWindow(h, SW_SHOW);
    return h;
}

class Queue : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        seen.clear();
        paintsDone = 0;
    }
};

// Drains what is ready now without letting the clock move.
void dispatchReady() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

TEST_F(Queue, PostedAndInputComeBeforePaintAndTimer) {
    HWND h = makeWindow("order");
    SetTimer(h, 7, 10, nullptr);
    // Makes the timer due before the messages are posted, so their place at the front comes from
    // priority and not from age.
    headlessAdvance(50);  // the timer is due, the window needs painting
    PostMessage(h, WM_USER, 1, 0);
    PostMessage(h, WM_USER, 2, 0);
    dispatchReady();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], "user1");
    EXPECT_EQ(seen[1], "user2");
    EXPECT_EQ(seen[2], "paint");
    EXPECT_EQ(seen[3], "timer7");
}

TEST_F(Queue, QuitComesAfterPostedMessagesAndBeforePaint) {
    HWND h = makeWindow("quit");
    PostMessage(h, WM_USER, 1, 0);
    PostQuitMessage(5);
    MSG m;
    ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(m.message, (UINT)WM_USER);
    // GetMessage returns 0 for WM_QUIT, with the exit code in wParam, and uses up the quit
    // request. The window's first paint is still waiting, which shows that quit went ahead of it.
    EXPECT_FALSE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(m.message, (UINT)WM_QUIT);
    EXPECT_EQ(m.wParam, 5u);
    EXPECT_FALSE(quitPending());
}

TEST_F(Queue, AtMostOneTimerMessageWaitsPerTimer) {
    HWND h = makeWindow("coalesce");
    dispatchReady();  // the first paint
    seen.clear();
    SetTimer(h, 1, 100, nullptr);
    SetTimer(h, 2, 100, nullptr);
    headlessAdvance(1000);  // ten periods pass while the program is busy
    dispatchReady();
    // Ten periods of 100 ms have passed, but each timer gives a single entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"timer1", "timer2"}));
}

TEST_F(Queue, KilledTimerAndDestroyedWindowSendNothing) {
    HWND h = makeWindow("kill");
    SetTimer(h, 1, 10, nullptr);
    SetTimer(h, 2, 10, nullptr);
    EXPECT_TRUE(KillTimer(h, 1));
    EXPECT_FALSE(KillTimer(h, 1));
    headlessAdvance(20);
    PostMessage(h, WM_USER, 9, 0);
    dispatchReady();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "timer1"), 0);
    // Two 10 ms periods fit into the 20 ms, and they too arrive as one message.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "timer2"), 1);
    seen.clear();
    PostMessage(h, WM_USER, 3, 0);
    // Destroying the window drops the message already posted to it as well as timer 2, which is
    // still running.
    DestroyWindow(h);
    headlessAdvance(20);
    dispatchReady();
    EXPECT_TRUE(seen.empty());
}

TEST_F(Queue, HundredMillisecondTimerForOneVirtualHour) {
    HWND h = makeWindow("hour");
    SetTimer(h, 1, 100, nullptr);
    int ticks = 0;
    DWORD lastTick = 0;
    bool evenSpacing = true;
    headlessRunUntil([&] {
        // Empties the record as it goes, so an hour of ticks doesn't pile up. Two ticks handled at
        // the same time would show a gap of 0 and fail the spacing check.
        for (; !seen.empty(); seen.pop_back()) {
            if (seen.back() != "timer1") continue;
            ++ticks;
            DWORD now = GetTickCount();
            if (now - lastTick != 100) evenSpacing = false;
            lastTick = now;
        }
        // 36000 ticks of 100 ms are 3600000 ms; the clock limit ends the run if ticks go missing.
        return ticks == 36000 || GetTickCount() > 3600000;
    });
    EXPECT_EQ(ticks, 36000);
    EXPECT_TRUE(evenSpacing);
    EXPECT_EQ(GetTickCount(), 3600000u);
}

// A modal loop started inside a timer handler keeps other windows' timers and paints going.
int outerTicks = 0, innerTicks = 0;
HWND otherWindow = 0;

LRESULT nestingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == 1) {
        ++outerTicks;
        // Stopped before the inner loop starts; left running, it would fire inside that loop and
        // enter this handler again.
        KillTimer(hwnd, 1);
        // The inner loop runs until the other window has had 5 ticks and been repainted.
        InvalidateRect(otherWindow, nullptr, FALSE);
        int paintsBefore = paintsDone;
        runModalLoop([&] {
            return innerTicks >= 5 && paintsDone > paintsBefore;
        });
        return 0;
    }
    return recordingProc(hwnd, message, wParam, lParam);
}

// Counts its timer ticks and passes paints on to recordingProc, which raises paintsDone. The inner
// loop of nestingProc waits for both numbers.
LRESULT countingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ++innerTicks;
        return 0;
    }
    return recordingProc(hwnd, message, wParam, lParam);
}

TEST_F(Queue, NestedModalLoopKeepsDispatchingTimersAndPaints) {
    outerTicks = innerTicks = 0;
    HWND outer = makeWindow("outer", nestingProc);
    otherWindow = testsupport::openTestPopup("COUNTING", "other", countingProc, 0, 50, 50);
    SetTimer(otherWindow, 3, 40, nullptr);
    SetTimer(outer, 1, 10, nullptr);
    EXPECT_TRUE(headlessRunUntil([] { return outerTicks == 1 && innerTicks >= 5; }, 10000));
    EXPECT_EQ(outerTicks, 1);
    EXPECT_GE(innerTicks, 5);
}

TEST_F(Queue, StallIsReportedNotHung) {
    makeWindow("stall");
    MSG m;
    // The first paint has to be out of the way, otherwise GetMessage would return it. With no
    // message and no timer left, waiting could never end, and the harness throws instead.
    dispatchReady();
    EXPECT_THROW(GetMessage(&m, 0, 0, 0), HeadlessStall);
}

// Each call is given the handle of a destroyed window and must answer with its failure value.
// Buffers and points are filled beforehand, so it shows whether a call cleared them or left them
// alone.
TEST_F(Queue, StaleWindowHandleIsRefused) {
    HWND h = makeWindow("stale");
    ASSERT_TRUE(IsWindow(h));
    DestroyWindow(h);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
    EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0u);
    EXPECT_EQ(GetDC(h), 0u);
    EXPECT_EQ(BeginPaint(h, nullptr), 0u);
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(SetFocus(h), 0u);
    EXPECT_EQ(GetFocus(), 0u);
    RECT r{1, 2, 3, 4};
    GetClientRect(h, &r);
    EXPECT_TRUE(IsRectEmpty(&r));
    InvalidateRect(h, nullptr, TRUE);  // must not crash
    SetWindowText(h, "x");
    char buf[8] = "abc";
    EXPECT_EQ(GetWindowText(h, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(EnableWindow(h, FALSE));
    EXPECT_EQ(GetWindowLong(h, GWL_STYLE), 0);
    EXPECT_FALSE(IsWindowVisible(h));

    // Every other call that takes a window: refused, and nothing is touched.
    GetWindowRect(h, &r);
    EXPECT_TRUE(IsRectEmpty(&r));
    POINT p{7, 8};
    ClientToScreen(h, &p);
    ScreenToClient(h, &p);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
    MoveWindow(h, 1, 2, 3, 4, TRUE);
    EXPECT_FALSE(SetWindowPos(h, 0, 1, 2, 3, 4, 0));
    EXPECT_FALSE(BringWindowToTop(h));
    EXPECT_EQ(SetWindowLong(h, GWL_USERDATA, 5), 0);
    EXPECT_EQ(SetWindowWord(h, 0, 5), 0);
    EXPECT_EQ(GetWindowWord(h, GWW_HINSTANCE), 0);
    EXPECT_EQ(SetParent(h, 0), 0u);
    EXPECT_EQ(GetParent(h), 0u);
    EXPECT_EQ(GetWindow(h, GW_CHILD), 0u);
    EXPECT_FALSE(IsChild(h, h));
    EXPECT_EQ(GetClassName(h, buf, sizeof buf), 0);
    EXPECT_EQ(GetDlgCtrlID(h), 0);
    ValidateRect(h, nullptr);
    InvalidateRgn(h, 0, TRUE);
    EXPECT_FALSE(GetUpdateRect(h, &r, TRUE));
    UpdateWindow(h);
    EXPECT_EQ(GetWindowDC(h), 0u);
    EXPECT_FALSE(KillTimer(h, 1));
    EXPECT_EQ(SetActiveWindow(h), 0u);
    EXPECT_EQ(SetCapture(h), 0u);
    EXPECT_EQ(GetCapture(), 0u);
    EXPECT_FALSE(IsIconic(h));
    EXPECT_EQ(ChildWindowFromPoint(h, POINT{1, 1}), 0u);
    EXPECT_EQ(CallWindowProc(recordingProc, h, WM_USER, 0, 0), 0);
    EXPECT_EQ(DefWindowProc(h, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetWindowTextLength(h), 0);
    setNonClientTop(h, 20);
    redrawNonClient(h);
    setWindowTemplateName(h, "X");
    notifyWindowOpened(h);
    EXPECT_EQ(headlessCapture(h).width, 0);
    EXPECT_EQ(headlessFindWindow("stale"), 0u);
    // "user0" would appear if the posted, sent or directly called WM_USER had reached
    // recordingProc.
    EXPECT_TRUE(seen.empty() || std::find(seen.begin(), seen.end(), "user0") == seen.end());
}

// A new window never takes the number of one that is gone while numbers remain.
TEST_F(Queue, HandlesAreNotReusedAtOnce) {
    HWND a = makeWindow("a");
    DestroyWindow(a);
    HWND b = makeWindow("b");
    // A program still holding the old handle must not reach the new window by it.
    EXPECT_NE(a, b);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_LE(b, 0xFFFFu);  // fits the low word of WM_COMMAND's lParam
}

}  // namespace
