// Text, fonts, the palette, cursors and the KERNEL services: what the game reads back from the
// layer (extents, metrics, strings, free memory, the tick count) and what it sees drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/internal/draw.h"
#include "platform/win16.h"
#include "tests/support/windows.h"

namespace {

// Draws text into a white popup and judges the result by counting palette indexes in a capture of
// the window. The fixture resets the headless layer and opens a fresh popup for each test, which
// then draws through the window's DC and compares the captured pixels with the extents and metrics
// the layer reports. Further down, tests without the fixture check palette matching, string
// loading, free memory, the clocks and the cursor, setting the layer's state through headless
// hooks and reading it back through the calls a program would use.
class Text : public ::testing::Test {
protected:
    HWND hwnd = 0;
    void SetUp() override {
        headlessReset();
        hwnd = testsupport::openTestPopup("TEXTTEST", "text", DefWindowProc, GetStockObject(WHITE_BRUSH), 300, 100);
        // As in Windows, this has the pending paint handled at once, so the white background goes
        // down before a test's text and not over it.
        UpdateWindow(hwnd);
    }
    // Counts the pixels of one palette index in a half-open rectangle, x1 and y1 excluded. The
    // bounds are clamped to the image, so the oversized defaults mean the whole window.
    int countInk(const HeadlessImage& img, uint8_t index, int x0 = 0, int y0 = 0, int x1 = 1 << 20,
                 int y1 = 1 << 20) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) n += img.at(x, y) == index;
        return n;
    }
};

TEST_F(Text, TextOutDrawsOnlyTwoColoursInsideItsExtent) {
    HDC dc = GetDC(hwnd);
    SetTextColor(dc, RGB(0, 0, 128));
    SetBkColor(dc, RGB(255, 255, 0));
    // The extent packs the width into the low word and the height into the high word.
    DWORD ext = GetTextExtent(dc, "Quberon 1901", 12);
    int w = LOWORD(ext), h = HIWORD(ext);
    EXPECT_GT(w, 40);
    EXPECT_GE(h, 12);
    TextOut(dc, 10, 20, "Quberon 1901", 12);
    ReleaseDC(hwnd, dc);
    HeadlessImage img = headlessCapture(hwnd);
    int ink = countInk(img, PAL_DARKBLUE), paper = countInk(img, PAL_YELLOW);
    EXPECT_GT(ink, 50);
    // In opaque mode the text fills its whole box, so the two counts must add up to its area: a
    // box of 90 by 16 would need 1440 pixels. This holds only while the box, placed at (10, 20),
    // fits inside the window.
    EXPECT_EQ(ink + paper, w * h);  // no antialiasing: nothing but text and background colour
    EXPECT_EQ(countInk(img, PAL_DARKBLUE, 0, 0, 10, 100), 0);
    EXPECT_EQ(countInk(img, PAL_DARKBLUE, 10 + w, 0), 0);
    EXPECT_EQ(img.at(9, 20), PAL_WHITE);
}

TEST_F(Text, TransparentModeLeavesBackground) {
    HDC dc = GetDC(hwnd);
    SetBkMode(dc, TRANSPARENT);
    // Red is set only to be missed: if the background were filled despite TRANSPARENT, red pixels
    // would show. The ink is black because no text colour was set.
    SetBkColor(dc, RGB(255, 0, 0));
    TextOut(dc, 5, 5, "Hello", 5);
    ReleaseDC(hwnd, dc);
    HeadlessImage img = headlessCapture(hwnd);
    EXPECT_EQ(countInk(img, PAL_RED), 0);
    EXPECT_GT(countInk(img, PAL_BLACK), 20);
}

TEST_F(Text, CountLimitsTheCharactersDrawn) {
    HDC dc = GetDC(hwnd);
    // Both calls pass the same string, so only the count can make the widths differ. It also shows
    // that trailing spaces are measured.
    DWORD four = GetTextExtent(dc, "1901    ", 4);
    DWORD eight = GetTextExtent(dc, "1901    ", 8);
    EXPECT_LT(LOWORD(four), LOWORD(eight));
    EXPECT_EQ(LOWORD(GetTextExtent(dc, "abc", 0)), 0);
    EXPECT_EQ(LOWORD(GetTextExtent(dc, nullptr, 5)), 0);
    EXPECT_TRUE(TextOut(dc, 0, 0, nullptr, 3));  // nothing to draw, no crash
    ReleaseDC(hwnd, dc);
}

TEST_F(Text, FacesMapToSansSerifAndBold) {
    HDC dc = GetDC(hwnd);
    LOGFONT lf{};
    // A negative height asks for a character height and not a cell height, so the cell, which adds
    // internal leading, may be taller. That is why tmHeight is checked below as at least 16.
    lf.lfHeight = -16;
    strcpy(lf.lfFaceName, "Times New Roman");
    HFONT serif = CreateFontIndirect(&lf);
    strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT sans = CreateFontIndirect(&lf);
    // The structure is reused, so this font differs from the one before in weight alone, and the
    // wider extent can come only from that.
    lf.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirect(&lf);
    const char* s = "Mmmmmmmmmm";
    SelectObject(dc, serif);
    int wSerif = LOWORD(GetTextExtent(dc, s, 10));
    SelectObject(dc, sans);
    int wSans = LOWORD(GetTextExtent(dc, s, 10));
    SelectObject(dc, bold);
    int wBold = LOWORD(GetTextExtent(dc, s, 10));
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_GE(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_NE(wSerif, wSans);
    EXPECT_GT(wBold, wSans);
    // Selecting the stock font frees the bold one for deletion, since a selected font cannot be
    // deleted. It also makes the later GetTextMetrics call measure the system font.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_FALSE(DeleteObject(GetStockObject(SYSTEM_FONT)));
    EXPECT_TRUE(DeleteObject(serif));
    EXPECT_TRUE(DeleteObject(sans));
    EXPECT_TRUE(DeleteObject(bold));
    // The system font's cell is 16 pixels, as on a VGA screen.
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_LE(tm.tmHeight, 16);
    EXPECT_GE(tm.tmHeight, 14);
    ReleaseDC(hwnd, dc);
}

TEST_F(Text, SelectedFontCannotBeDeletedUntilDeselected) {
    HDC dc = GetDC(hwnd);
    HFONT f = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    // SelectObject hands back the font it displaces. Putting that one back is what releases f for
    // deletion, and once f is deleted its handle is refused with 0.
    HGDIOBJ old = SelectObject(dc, f);
    EXPECT_FALSE(DeleteObject(f));
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(f));
    EXPECT_EQ(SelectObject(dc, f), 0u);  // gone: refused
    ReleaseDC(hwnd, dc);
}

TEST_F(Text, DrawTextAlignsAndWrapsInsideTheRectangle) {
    HDC dc = GetDC(hwnd);
    SetBkMode(dc, TRANSPARENT);
    RECT r{100, 10, 200, 90};
    DrawText(dc, "Right", -1, &r, DT_RIGHT | DT_SINGLELINE);
    HeadlessImage img = headlessCapture(hwnd);
    // The rectangle spans x 100 to 200. Ink in its right half and none left of 140 shows that the
    // word is pushed against the right edge.
    EXPECT_GT(countInk(img, PAL_BLACK, 150, 10, 200, 40), 10);
    EXPECT_EQ(countInk(img, PAL_BLACK, 0, 0, 140, 100), 0);
    RECT calc{0, 0, 60, 0};
    // DT_CALCRECT measures without drawing, so the empty height of calc does no harm. A width of
    // 60 must break the five words into at least three lines, and the result is the height of them
    // all.
    int h = DrawText(dc, "one two three four five", -1, &calc, DT_WORDBREAK | DT_CALCRECT);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    EXPECT_GE(h, 3 * tm.tmHeight);
    EXPECT_LE(calc.right, 60 + 40);
    // This rectangle is 30 by 10, too small for the text in both directions. Without DT_NOCLIP the
    // ink has to stop at x 40 and y 60, and the two counts look just beyond those edges.
    RECT tight{10, 50, 40, 60};
    DrawText(dc, "clipped text that runs on", -1, &tight, DT_SINGLELINE);
    img = headlessCapture(hwnd);
    EXPECT_EQ(countInk(img, PAL_BLACK, 40, 50, 100, 60), 0);
    EXPECT_EQ(countInk(img, PAL_BLACK, 0, 60, 100, 100), 0);
    ReleaseDC(hwnd, dc);
}

// The clip cuts text to its pixels and no further: inside the clip the window shows what the same
// text draws unclipped, outside it the window is untouched. Clips of one rectangle and of a
// rectangle with a hole, lines that start left of the window and run past its right edge, faces
// with narrow strokes, overstruck bold and letters tall enough for long runs of ink.
TEST_F(Text, ClipCutsTextToItsPixels) {
    struct Font {
        const char* face;
        int height, weight;
    };
    const Font fonts[] = {{"System", 0, FW_BOLD}, {"MS Sans Serif", -11, FW_NORMAL},
                          {"MS Sans Serif", -11, FW_BOLD}, {"Times New Roman", -40, FW_NORMAL}};
    struct Clip {
        RECT keep, hole;  // the clip: keep less hole
    };
    // An empty hole removes nothing, so the first clip covers the whole window and must match
    // unclipped drawing. The third has its hole in the middle, and the fourth loses rows 44 to 46
    // across its width, which splits it into two separate bands.
    const Clip clips[] = {{{0, 0, 300, 100}, {0, 0, 0, 0}},
                          {{20, 14, 131, 61}, {0, 0, 0, 0}},
                          {{0, 0, 300, 100}, {41, 15, 93, 57}},
                          {{3, 0, 297, 100}, {0, 44, 300, 47}}};
    const char* line = "Quberon $1,234 WyJg& 1/2 qp";
    auto inside = [](const RECT& r, int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    for (const Font& font : fonts) {
        HFONT f = CreateFont(font.height, 0, 0, 0, font.weight, 0, 0, 0, 0, 0, 0, 0, 0, font.face);
        auto draw = [&](HRGN clip) {
            HDC dc = GetDC(hwnd);
            RECT all{0, 0, 300, 100};
            // The fill comes before the clip is selected, so it clears the whole window. With the
            // order reversed, pixels outside the clip would keep the previous pass's text and the
            // comparison with white would fail.
            FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
            SelectClipRgn(dc, clip);
            HGDIOBJ old = SelectObject(dc, f);
            SetTextColor(dc, RGB(0, 0, 128));
            SetBkColor(dc, RGB(255, 255, 0));
            // A count of -1 takes the string up to its terminator. This line is opaque and starts
            // 5 pixels left of the window; the second is transparent and starts at 190, so both
            // background modes meet the clip and the window edges.
            TextOut(dc, -5, 4, line, -1);
            SetBkMode(dc, TRANSPARENT);
            TextOut(dc, 190, 40, line, -1);
            SelectObject(dc, old);
            ReleaseDC(hwnd, dc);
            return headlessCapture(hwnd);
        };
        // Drawn with no clip, this is the reference for every clip of the same font.
        HeadlessImage whole = draw(0);
        for (const Clip& c : clips) {
            SCOPED_TRACE(std::string(font.face) + " " + std::to_string(font.height) + " clip " +
                         std::to_string(c.keep.left) + "," + std::to_string(c.keep.top) + " hole " +
                         std::to_string(c.hole.left) + "," + std::to_string(c.hole.top));
            HRGN region = CreateRectRgnIndirect(&c.keep);
            HRGN hole = CreateRectRgnIndirect(&c.hole);
            // The region becomes keep less hole. The hole is a separate object and still has to be
            // deleted on its own.
            CombineRgn(region, region, hole, RGN_DIFF);
            HeadlessImage cut = draw(region);
            DeleteObject(hole);
            DeleteObject(region);
            ASSERT_EQ(cut.width, whole.width);
            ASSERT_EQ(cut.height, whole.height);
            int wrong = 0, inkKept = 0;
            for (int y = 0; y < cut.height; ++y)
                for (int x = 0; x < cut.width; ++x) {
                    bool kept = inside(c.keep, x, y) && !inside(c.hole, x, y);
                    uint8_t want = kept ? whole.at(x, y) : uint8_t(PAL_WHITE);
                    wrong += cut.at(x, y) != want;
                    // Without this count a font that drew nothing would pass, since two blank
                    // images agree everywhere.
                    inkKept += kept && cut.at(x, y) == PAL_DARKBLUE;
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(inkKept, 30);
        }
        DeleteObject(f);
    }
}

TEST(Palette, NearestEntries) {
    EXPECT_EQ(nearestPaletteIndex(RGB(0, 0, 0)), PAL_BLACK);
    EXPECT_EQ(nearestPaletteIndex(RGB(255, 255, 255)), PAL_WHITE);
    EXPECT_EQ(nearestPaletteIndex(RGB(192, 192, 192)), PAL_LIGHTGREY);
    EXPECT_EQ(nearestPaletteIndex(RGB(128, 128, 128)), PAL_DARKGREY);
    // These two colours are not palette entries: RGB(0, 0, 120), for example, lies 8 steps of blue
    // from the dark blue at 128 and must settle there.
    EXPECT_EQ(nearestPaletteIndex(RGB(250, 10, 5)), PAL_RED);
    EXPECT_EQ(nearestPaletteIndex(RGB(0, 0, 120)), PAL_DARKBLUE);
    // Every entry must map back to its own index, which also means that no two of the 16 can share
    // a colour.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(nearestPaletteIndex(paletteColour((uint8_t)i)), i);
}

TEST(Kernel, StringsFreeMemoryAndProcInstances) {
    headlessReset();
    static const StringResource table[] = {{7001, "The quarter closes"}, {7002, ""}};
    static bool registered = false;
    // The flag is static so that running the test again in the same process does not register the
    // table twice.
    if (!registered) registerStrings(table, 2);
    registered = true;
    char buf[8];
    // The size counts the terminator: 8 bytes hold the 7 characters "The qua" and the closing
    // zero, and the result is the number of characters copied.
    EXPECT_EQ(LoadString(0, 7001, buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "The qua");
    EXPECT_EQ(LoadString(0, 7002, buf, sizeof buf), 0);
    // A missing string and an empty one both return 0, so the result alone does not tell them
    // apart. Either way the buffer must not keep the text of the earlier load.
    EXPECT_EQ(LoadString(0, 7999, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(LoadString(0, 7001, nullptr, 10), 0);
    EXPECT_EQ(LoadString(0, 7001, buf, 0), 0);

    headlessSetFreeMemory(1024000);
    EXPECT_EQ(GetFreeSpace(0), 1024000u);
    // A value one byte lower shows that the figure is passed on exactly, without rounding, and
    // GlobalCompact must report the same one.
    headlessSetFreeMemory(1023999);
    EXPECT_EQ(GetFreeSpace(0), 1023999u);
    EXPECT_EQ(GlobalCompact((DWORD)-1), 1023999u);

    // No thunk is made: the procedure's own address comes back and can be called directly.
    FARPROC p = MakeProcInstance((FARPROC)&LoadString, 1);
    EXPECT_EQ(p, (FARPROC)&LoadString);
    FreeProcInstance(p);

    headlessSetClock(1234);
    EXPECT_EQ(GetTickCount(), 1234u);
    headlessSetCalendar(700000000u);
    EXPECT_EQ(calendarSeconds(), 700000000u);
}

TEST(Cursors, SystemAndProgramCursorsShowCountAndClip) {
    headlessReset();
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    EXPECT_NE(arrow, 0u);
    EXPECT_NE(wait, arrow);
    // Loading the same system cursor again gives the same handle, so handles can be compared to
    // tell which cursor is showing.
    EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow);
    EXPECT_EQ(LoadCursor(1, MAKEINTRESOURCE(31999)), 0u);  // a cursor the program lacks
    SetCursor(wait);
    EXPECT_EQ(headlessCurrentCursor(), wait);
    EXPECT_EQ(SetCursor(12345), wait);  // a bad handle changes nothing
    EXPECT_EQ(headlessCurrentCursor(), wait);
    // ShowCursor returns a running display count that starts at 0 after the reset: hiding takes it
    // to -1 and showing brings it back to 0.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    SetCursorPos(100, 100);
    // Right and bottom are exclusive, so this one-pixel rectangle admits only the point (50, 60).
    // The cursor, set to (100, 100), must be moved there by ClipCursor itself, before any further
    // movement.
    RECT pin{50, 60, 51, 61};
    ClipCursor(&pin);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 50);
    EXPECT_EQ(p.y, 60);
    // While the clip is in force, a position set outside it is pulled back inside; the same call
    // after ClipCursor(nullptr) reaches 300.
    SetCursorPos(300, 300);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 50);
    ClipCursor(nullptr);
    SetCursorPos(300, 300);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 300);
}

}  // namespace
