// Windows: child windows drawn into their parent's framebuffer and clipped to themselves, mouse
// routing to the child under the pointer or the capture, keys to the focus, enabling, the
// non-client strip, and the script's targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/win16.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/windows.h"

namespace {

// Drives two black child windows inside a grey top window with scripted input and checks the
// pixels and the messages that result. childProc appends mouse, key, focus and enable messages to
// the shared `seen`, which the fixture empties after building the windows, so a test finds only
// what it caused. Clicks and keys are queued first and take effect when runScript plays them; `of`
// then picks out one kind of message. The top window runs DefWindowProc, so what reaches it leaves
// no entry in `seen`.
struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    int x, y;
};
std::vector<Seen> seen;

LRESULT childProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT huge{-50, -50, 500, 500};  // far beyond the child: must stay inside it
        FillRect(dc, &huge, GetStockObject(BLACK_BRUSH));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        // The halves of lParam are signed: under capture, an x of -5 arrives as 65531 and the cast
        // restores it. For key and focus messages x and y are just those halves, not a position.
        seen.push_back({hwnd, message, wParam, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)});
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class Windows : public ::testing::Test {
protected:
    HWND top = 0, left = 0, right = 0;
    void SetUp() override {
        headlessReset();
        seen.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = childProc;
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "CHILDTEST";
        // Without CS_DBLCLKS the second press of a double click would arrive as another
        // WM_LBUTTONDOWN.
        wc.style = CS_DBLCLKS;
        RegisterClass(&wc);
        testsupport::registerTestClass("TOPTEST", DefWindowProc, GetStockObject(LTGRAY_BRUSH));
        top = CreateWindow("TOPTEST", "Top", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100, 0, 0, 0, nullptr);
        // For a WS_CHILD window the menu argument carries the control id. The children cover x 10
        // to 39 and x 100 to 129, both at y 10 to 29; the pixel and click tests depend on these
        // numbers.
        left = CreateWindow("CHILDTEST", "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 20, top, (HMENU)101, 0, nullptr);
        right = CreateWindow("CHILDTEST", "", WS_CHILD | WS_VISIBLE, 100, 10, 30, 20, top, (HMENU)102, 0, nullptr);
        ShowWindow(top, SW_SHOW);
        UpdateWindow(top);
        // Creating and showing the windows may already have recorded messages; dropping them lets
        // the tests compare exact counts.
        seen.clear();
    }
    // PeekMessage returns at once when the queue is empty, so the loop ends instead of waiting.
    // TranslateMessage queues a WM_CHAR for a character key, which a later pass dispatches.
    void drain() {
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    // The wait ends once no scripted input is pending, which need not mean that its messages were
    // dispatched; drain delivers any still queued.
    void runScript() {
        headlessRunUntil([] { return headlessPendingInput() == 0; }, 1000);
        drain();
    }
    std::vector<Seen> of(UINT message) {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.message == message) out.push_back(s);
        return out;
    }
};

TEST_F(Windows, ChildIdsAndTree) {
    EXPECT_EQ(GetDlgCtrlID(left), 101);
    EXPECT_EQ(GetDlgCtrlID(right), 102);
    EXPECT_EQ(GetParent(left), top);
    EXPECT_EQ(GetWindow(top, GW_CHILD), left);
    EXPECT_EQ(GetWindow(left, GW_HWNDNEXT), right);
    EXPECT_TRUE(IsChild(top, right));
    POINT p{0, 0};
    ClientToScreen(left, &p);
    POINT q{0, 0};
    ClientToScreen(top, &q);
    // Comparing two screen positions keeps the check independent of where the top window stands on
    // the screen.
    EXPECT_EQ(p.x - q.x, 10);
    EXPECT_EQ(p.y - q.y, 10);
    ScreenToClient(right, &p);
    // p still holds the left child's origin, which lies at 10 in the parent while the right child
    // starts at 100: 10 - 100 = -90.
    EXPECT_EQ(p.x, -90);
}

// Right and bottom edges are exclusive: 10 + 30 = 40, so x 39 is the child's last column and x 40
// already shows the parent.
TEST_F(Windows, ChildPaintsIntoParentClippedToItself) {
    testsupport::expectPixels(headlessCapture(top), {{10, 10, PAL_BLACK, "the left child's corner"},
                                                     {39, 29, PAL_BLACK, "the left child's far corner"},
                                                     {40, 29, PAL_LIGHTGREY, "right of the left child"},
                                                     {39, 30, PAL_LIGHTGREY, "below the left child"},
                                                     {9, 10, PAL_LIGHTGREY, "left of the left child"},
                                                     {100, 10, PAL_BLACK, "the right child"},
                                                     {70, 20, PAL_LIGHTGREY, "between the children"}});
}

TEST_F(Windows, HidingChildRepaintsParentBehindIt) {
    ShowWindow(left, SW_HIDE);
    UpdateWindow(top);
    EXPECT_EQ(headlessCapture(top).at(20, 20), PAL_LIGHTGREY);
    ShowWindow(left, SW_SHOW);
    UpdateWindow(top);
    EXPECT_EQ(headlessCapture(top).at(20, 20), PAL_BLACK);
}

TEST_F(Windows, ClickGoesToChildUnderPointerInItsCoordinates) {
    headlessClick("Top", 15, 12);
    headlessClick("Top", 129, 29);
    headlessClick("Top", 130, 29);  // just right of the right child: the parent gets it
    runScript();
    auto downs = of(WM_LBUTTONDOWN);
    // Three clicks leave two entries, since the parent does not record its own. Positions are
    // relative to the child: 15 - 10 = 5, and 129 - 100 = 29, its last column.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].hwnd, left);
    EXPECT_EQ(downs[0].x, 5);
    EXPECT_EQ(downs[0].y, 2);
    EXPECT_EQ(downs[1].hwnd, right);
    EXPECT_EQ(downs[1].x, 29);
    EXPECT_EQ(downs[1].y, 19);
}

TEST_F(Windows, CaptureTakesAllMouseInput) {
    SetCapture(left);
    EXPECT_EQ(GetCapture(), left);
    headlessClick("Top", 110, 15);
    runScript();
    auto downs = of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, left);
    // The pointer is over the right child, yet the message goes to the left one in its own
    // coordinates: 110 - 10 = 100, well outside its width of 30.
    EXPECT_EQ(downs[0].x, 100);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(Windows, DisabledChildGetsNoMouseAndCannotTakeFocus) {
    EnableWindow(left, FALSE);
    EXPECT_FALSE(IsWindowEnabled(left));
    ASSERT_EQ(of(WM_ENABLE).size(), 1u);
    EXPECT_EQ(SetFocus(left), 0u);
    // SetFocus also returns 0 when no window had the focus before, so only this check shows that
    // the focus was refused.
    EXPECT_NE(GetFocus(), left);
    headlessClick("Top", 15, 12);
    runScript();
    EXPECT_TRUE(of(WM_LBUTTONDOWN).empty());
    EnableWindow(left, TRUE);
    headlessClick("Top", 15, 12);
    runScript();
    // `seen` was not cleared in between, so a count of one also confirms that the first click left
    // nothing.
    EXPECT_EQ(of(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(Windows, KeysGoToTheFocusAndFocusMessagesPair) {
    SetFocus(left);
    SetFocus(right);
    auto kills = of(WM_KILLFOCUS);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].hwnd, left);
    // WM_KILLFOCUS names the window that gains the focus in wParam.
    EXPECT_EQ(kills[0].wParam, right);
    headlessType("Top", "a1");
    headlessKey("Top", VK_RETURN);
    runScript();
    auto chars = of(WM_CHAR);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].hwnd, right);
    EXPECT_EQ(chars[0].wParam, (WPARAM)'a');
    EXPECT_EQ(chars[1].wParam, (WPARAM)'1');
    EXPECT_EQ(chars[2].wParam, (WPARAM)'\r');
    auto downs = of(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 3u);
    // WM_KEYDOWN carries the virtual key, which is 'A' for either case; the lower case shows only
    // in WM_CHAR.
    EXPECT_EQ(downs[0].wParam, (WPARAM)'A');
    EXPECT_EQ(downs[2].wParam, (WPARAM)VK_RETURN);
}

TEST_F(Windows, AltKeysAreSystemKeys) {
    SetFocus(left);
    headlessKey("Top", 'F', HEADLESS_ALT);
    headlessKey("Top", VK_F10);
    runScript();
    auto sys = of(WM_SYSKEYDOWN);
    ASSERT_EQ(sys.size(), 3u);  // Alt itself, Alt+F, F10
    EXPECT_EQ(sys[0].wParam, (WPARAM)VK_MENU);
    EXPECT_EQ(sys[1].wParam, (WPARAM)'F');
    EXPECT_EQ(sys[2].wParam, (WPARAM)VK_F10);
    // Windows translates Alt with a letter to WM_SYSCHAR, not WM_CHAR.
    EXPECT_TRUE(of(WM_CHAR).empty());
}

TEST_F(Windows, DoubleClickNeedsClassStyleAndTime) {
    headlessDoubleClick("Top", 15, 12);
    headlessClick("Top", 15, 12, 1000);
    runScript();
    EXPECT_EQ(of(WM_LBUTTONDBLCLK).size(), 1u);
    // The double click gives one WM_LBUTTONDOWN and one WM_LBUTTONDBLCLK; the late click adds the
    // second WM_LBUTTONDOWN.
    EXPECT_EQ(of(WM_LBUTTONDOWN).size(), 2u);
}

TEST_F(Windows, DestroyingParentDestroysChildrenAndRefusesTheirHandles) {
    DestroyWindow(top);
    EXPECT_FALSE(IsWindow(left));
    EXPECT_FALSE(IsWindow(right));
    EXPECT_EQ(GetDlgCtrlID(left), 0);
    EXPECT_EQ(GetParent(left), 0u);
    EXPECT_EQ(GetWindow(left, GW_HWNDNEXT), 0u);
    EXPECT_EQ(SetCapture(left), 0u);
    // SetCapture returns the previous holder, so its 0 alone would not prove that the dead handle
    // was refused.
    EXPECT_EQ(GetCapture(), 0u);
}

// The menu strip above the client area.
int ncPaints = 0;
std::vector<std::pair<UINT, POINT>> ncMouse;
void stripPaint(HWND, HDC dc) {
    ++ncPaints;
    // The paint hook draws from the window's top left corner, so rows 0 to 19 are the strip and
    // not the client area.
    RECT bar{0, 0, 200, 20};
    FillRect(dc, &bar, GetStockObject(BLACK_BRUSH));
}
void stripMouse(HWND, UINT message, int x, int y) { ncMouse.push_back({message, POINT{(int16_t)x, (int16_t)y}}); }

TEST_F(Windows, NonClientStripShrinksClientAndGetsItsOwnMouse) {
    ncPaints = 0;
    ncMouse.clear();
    NonClientHooks hooks;
    hooks.paint = stripPaint;
    hooks.mouse = stripMouse;
    setNonClientHooks(hooks);
    setNonClientTop(top, 20);
    UpdateWindow(top);
    RECT r;
    GetClientRect(top, &r);
    EXPECT_EQ(r.bottom, 80);
    EXPECT_EQ(r.right, 200);
    EXPECT_GE(ncPaints, 1);
    HeadlessImage whole = headlessCapture(top, false);
    EXPECT_EQ(whole.height, 100);
    EXPECT_EQ(whole.at(5, 5), PAL_BLACK);
    // Client y 12 is window y 12 + 20 = 32.
    EXPECT_EQ(whole.at(15, 32), PAL_BLACK);  // the left child moved down with the client area
    EXPECT_EQ(headlessCapture(top).at(15, 12), PAL_BLACK);
    headlessClick("Top", 50, -10);  // client y -10 is in the strip
    runScript();
    ASSERT_GE(ncMouse.size(), 2u);
    // Another mouse message is expected ahead of the press, hence index 1. The hook receives
    // window coordinates: -10 + 20 = 10.
    EXPECT_EQ(ncMouse[1].first, (UINT)WM_NCLBUTTONDOWN);
    EXPECT_EQ(ncMouse[1].second.x, 50);
    EXPECT_EQ(ncMouse[1].second.y, 10);
    // The hooks are set without naming a window, so they are emptied here to keep them out of
    // later tests.
    setNonClientHooks(NonClientHooks{});
}

TEST_F(Windows, ReactionRunsWhenWindowOpens) {
    int opened = 0;
    HWND got = 0;
    headlessOnWindow("Later", [&](HWND h) { ++opened; got = h; }, 1);
    HWND later = CreateWindow("TOPTEST", "Later", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, nullptr);
    // The window is created without WS_VISIBLE, so creation alone must not count as opening; the
    // first ShowWindow does, and showing it again does not.
    EXPECT_EQ(opened, 0);
    ShowWindow(later, SW_SHOW);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(got, later);
    ShowWindow(later, SW_HIDE);
    ShowWindow(later, SW_SHOW);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(headlessFindWindow("Later"), later);
}

TEST_F(Windows, ScriptWaitingForMissingWindowStalls) {
    headlessClick("Nowhere", 1, 1);
    // The condition can never hold and the click has no window to go to, so the run must throw
    // rather than wait forever.
    EXPECT_THROW(headlessRunUntil([] { return false; }, 1000), HeadlessStall);
}

}  // namespace
