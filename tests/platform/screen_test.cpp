// The composed screen and what changed on it: windows keep their own pixels, so a dialog going
// away shows the window beneath as it was without painting it again; a drawing call marks only
// what its clip let through; the list of changed rectangles stays short; the remembered settings
// read back, and a damaged file gives the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/internal/core_state.h"
#include "platform/settings.h"
#include "platform/win16.h"
#include "tests/support/windows.h"

namespace {

int paints = 0;

LRESULT countingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        ++paints;
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        paints = 0;
        testsupport::registerTestClass("SCREENTEST", countingProc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }
    static HWND open(DWORD style, int x, int y, int w, int h, HWND owner = 0) {
        HWND hwnd = CreateWindow("SCREENTEST", "", style, x, y, w, h, owner, 0, 0, nullptr);
        ShowWindow(hwnd, SW_SHOW);
        UpdateWindow(hwnd);
        return hwnd;
    }
    static void fill(HWND hwnd, int l, int t, int r, int b, COLORREF colour) {
        HDC dc = GetDC(hwnd);
        HBRUSH brush = CreateSolidBrush(colour);
        RECT rect{(int16_t)l, (int16_t)t, (int16_t)r, (int16_t)b};
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
        ReleaseDC(hwnd, dc);
    }
};

TEST_F(Screen, ADialogGoingAwayShowsWhatWasBeneathWithoutAPaint) {
    HWND main = open(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 540, 365);
    fill(main, 0, 0, 531, 340, RGB(255, 0, 0));  // outside any paint: no WM_PAINT would redo it
    HWND dialog = open(WS_POPUP, 100, 100, 80, 60, main);
    fill(dialog, 0, 0, 80, 60, RGB(0, 0, 255));
    HeadlessImage covered = headlessCaptureScreen();
    EXPECT_EQ(covered.at(120, 120), PAL_BLUE);
    EXPECT_EQ(covered.at(99, 120), PAL_RED);
    int paintsBefore = paints;
    DestroyWindow(dialog);
    headlessRunFor(100);
    HeadlessImage uncovered = headlessCaptureScreen();
    EXPECT_EQ(paints, paintsBefore);
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 180; ++x) ASSERT_EQ(uncovered.at(x, y), PAL_RED) << x << "," << y;
}

TEST_F(Screen, TheMainWindowFillsTheScreenAndUnownedWindowsAreCentredOnIt) {
    HWND main = open(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 540, 365);
    RECT r;
    GetWindowRect(main, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, screenWidth());
    EXPECT_EQ(r.bottom, screenHeight());
    HWND box = open(WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, 101, 41);
    GetWindowRect(box, &r);
    EXPECT_EQ(r.left, (screenWidth() - 101) / 2);
    EXPECT_EQ(r.top, (screenHeight() - 41) / 2);
}

// A fill of the whole client area through a clip of a 6 x 5 sign marks those pixels only.
TEST_F(Screen, DamageIsWhatTheClipLetThrough) {
    HWND main = open(WS_POPUP, 0, 0, 200, 100);
    presentDirtyWindows();
    HDC dc = GetDC(main);
    HRGN clip = CreateRectRgn(50, 40, 56, 45);
    SelectClipRgn(dc, clip);
    RECT all{0, 0, 200, 100};
    FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    ReleaseDC(main, dc);
    DeleteObject(clip);
    Window* w = windowFromHandle(main);
    ASSERT_EQ(w->damage.rects.size(), 1u);
    const RECT& d = w->damage.rects[0];
    EXPECT_EQ(d.left, 50);
    EXPECT_EQ(d.top, 40);
    EXPECT_EQ(d.right, 56);
    EXPECT_EQ(d.bottom, 45);
}

// A message box has a caption drawn by the layer and moves by it; a press on its owner beeps and
// reaches nothing, as the owner of a modal box takes no input.
TEST_F(Screen, AMessageBoxMovesByItsCaptionAndItsOwnerBeeps) {
    HWND main = open(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 540, 365);
    RECT before{}, after{};
    int beeps = 0;
    bool ownerClicked = false;
    headlessOnWindow("Moving", [&](HWND box) {
        GetWindowRect(box, &before);
        beeps = messageBeepCount();
        headlessClick("Quberon", 5, 5);  // the disabled owner
        headlessCall([&, main] {
            beeps = messageBeepCount() - beeps;
            MSG m;
            ownerClicked = PeekMessage(&m, main, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE) != 0;
        });
        headlessMouseDown("Moving", 30, -8);  // on the caption, above the client area
        headlessMouseMove("Moving", 70, 22);
        headlessMouseUp("Moving", 30, -8);    // the same screen point, the box having moved
        headlessCall([&, box] {
            GetWindowRect(box, &after);
            PostMessage(box, WM_COMMAND, IDOK, 0);
        });
    }, 1);
    SetWindowText(main, "Quberon");
    MessageBox(main, "Moving by the caption", "Moving", MB_OK);
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(ownerClicked);
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 30);
}

TEST(DamageList, MergesWhatOverlapsMuchAndStaysShort) {
    DamageList list;
    list.add(0, 0, 10, 10);
    list.add(2, 2, 12, 12);  // mostly the same pixels: one rectangle
    ASSERT_EQ(list.rects.size(), 1u);
    EXPECT_EQ(list.rects[0].right, 12);
    list.add(100, 100, 106, 105);  // far away: kept apart
    EXPECT_EQ(list.rects.size(), 2u);
    for (int i = 0; i < 40; ++i) list.add(i * 20, 200, i * 20 + 3, 203);
    EXPECT_LE(list.rects.size(), 8u);
    // Whatever was merged, every changed pixel is still covered.
    auto covered = [&](int x, int y) {
        for (const RECT& r : list.rects)
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
        return false;
    };
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(covered(i * 20 + 1, 201)) << i;
    EXPECT_TRUE(covered(105, 104));
    EXPECT_TRUE(covered(0, 0));
}

TEST(Settings, ParsesWhatItWritesAndRefusesNonsense) {
    const struct {
        const char* text;
        bool valid;
        DisplaySettings expected;
    } cases[] = {
        {"", true, {}},
        {"scale=3\nfullscreen=1\nmute=0\n", true, {3, true, false}},
        {"mute=1\r\n\r\nscale=16\n", true, {16, false, true}},
        {"scale=0\n", false, {}},
        {"scale=17\n", false, {}},
        {"scale=2x\n", false, {}},
        {"scale=-1\n", false, {}},
        {"fullscreen=yes\n", false, {}},
        {"volume=3\n", false, {}},
        {"scale 2\n", false, {}},
        {"\x01\x02\x03", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<DisplaySettings> got = parseSettings(c.text);
        ASSERT_EQ(got.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*got, c.expected);
            EXPECT_EQ(parseSettings(formatSettings(*got)), got);
        }
    }
}

TEST(Settings, TheFileIsMadeWithItsDirectoryAndADamagedOneGivesTheDefaults) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quberon-settings-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string path = (dir / "quberon" / "settings").string();
    EXPECT_EQ(loadSettings(path), DisplaySettings{});  // missing
    DisplaySettings chosen{2, true, true};
    ASSERT_TRUE(saveSettings(path, chosen));
    EXPECT_EQ(loadSettings(path), chosen);
    std::ofstream(path) << "scale=2\nfullscreen=maybe\n";
    EXPECT_EQ(loadSettings(path), DisplaySettings{});
    std::filesystem::remove_all(dir);
}

}  // namespace
