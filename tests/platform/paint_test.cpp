// Painting: update regions with and without erasing, BeginPaint clipping, drawing through GetDC,
// rectangle edges, inversion, polygon regions, clipping, block transfers and missing pictures.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/internal/draw.h"
#include "platform/internal/core_state.h"

#include <cstdio>
#include "platform/win16.h"
#include "tests/support/windows.h"
#include "tests/support/pixel_probes.h"

namespace {

// Written by paintProc and set back to zero by the fixture before its window is shown.
int erases = 0, paints = 0;
RECT lastPaintRect{};
// A palette index, not an RGB value. A test changes it before an update, so that newly painted
// pixels differ from the blue ones of the first paint.
uint8_t paintColour = PAL_BLUE;

// Counts erase and paint messages and fills the client with paintColour. Erasing is still left to
// DefWindowProc, which uses the white brush of the window class.
LRESULT paintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        ++erases;
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        // The bounding box of the update region, which can be larger than the region itself.
        lastPaintRect = ps.rcPaint;
        RECT all;
        GetClientRect(hwnd, &all);
        HBRUSH b = CreateSolidBrush(RGB(PALETTE_RGB[paintColour][0], PALETTE_RGB[paintColour][1],
                                        PALETTE_RGB[paintColour][2]));
        FillRect(dc, &all, b);  // paints everything; the clip keeps it to the update region
        DeleteObject(b);
        EndPaint(hwnd, &ps);
        ++paints;
        return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Gives each test a window that has already been shown and painted once, so tests start with
// erases and paints at 1 and every client pixel blue.
class Paint : public ::testing::Test {
protected:
    HWND hwnd = 0;
    void SetUp() override {
        headlessReset();
        // The counters are cleared before the window exists, so that they include its first erase
        // and paint.
        erases = paints = 0;
        paintColour = PAL_BLUE;
        testsupport::registerTestClass("PAINTTEST", paintProc, GetStockObject(WHITE_BRUSH));
        // The caption and system menu take nothing from the client area here: the first test finds
        // the full 100 by 80 painted.
        hwnd = CreateWindow("PAINTTEST", "paint", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 80, 0, 0, 0, nullptr);
        ShowWindow(hwnd, SW_SHOW);
        UpdateWindow(hwnd);
    }
    // Captures the whole window again on each call, so it sees whatever was drawn last.
    uint8_t pixel(int x, int y) { return headlessCapture(hwnd).at(x, y); }
};

TEST_F(Paint, ShowingPaintsWholeClientAfterErasing) {
    EXPECT_EQ(erases, 1);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(lastPaintRect.right, 100);
    EXPECT_EQ(lastPaintRect.bottom, 80);
    testsupport::expectPixels(headlessCapture(hwnd), {{0, 0, PAL_BLUE, "the first corner"},
                                                      {99, 79, PAL_BLUE, "the last corner"}});
}

TEST_F(Paint, InvalidateWithoutEraseSkipsBackgroundAndClipsToRegion) {
    paintColour = PAL_RED;
    RECT a{10, 10, 20, 20}, b{50, 30, 60, 40};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    UpdateWindow(hwnd);
    // Still the one erase from SetUp, because both rectangles were invalidated with FALSE; the two
    // invalidations also share a single paint.
    EXPECT_EQ(erases, 1);
    EXPECT_EQ(paints, 2);
    // The box spans both rectangles: left 10 comes from the first, bottom 40 from the second.
    EXPECT_EQ(lastPaintRect.left, 10);
    EXPECT_EQ(lastPaintRect.bottom, 40);
    testsupport::expectPixels(headlessCapture(hwnd),
                              {{10, 10, PAL_RED, "the first rectangle"},
                               {19, 19, PAL_RED, "the first rectangle"},
                               {20, 19, PAL_BLUE, "its right edge, outside"},
                               {19, 20, PAL_BLUE, "its bottom edge, outside"},
                               {30, 25, PAL_BLUE, "inside the bounding box but not the region"},
                               {55, 35, PAL_RED, "the second rectangle"}});
}

TEST_F(Paint, InvalidateWithEraseSendsEraseOnce) {
    // The request to erase must survive being merged with an invalidation that did not ask for it.
    // Both calls end in one erase and one paint, which takes each counter from 1 to 2.
    InvalidateRect(hwnd, nullptr, FALSE);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    EXPECT_EQ(erases, 2);
    EXPECT_EQ(paints, 2);
    RECT r;
    // Painting has validated the window, so no update region is left.
    EXPECT_FALSE(GetUpdateRect(hwnd, &r, FALSE));
}

TEST_F(Paint, ValidateRemovesFromUpdate) {
    // Validating columns 0 to 49 of a fully invalid window leaves columns 50 to 99, reported as
    // left 50 and right 100.
    RECT a{0, 0, 50, 80};
    InvalidateRect(hwnd, nullptr, FALSE);
    ValidateRect(hwnd, &a);
    RECT r;
    ASSERT_TRUE(GetUpdateRect(hwnd, &r, FALSE));
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right, 100);
}

TEST_F(Paint, GetDCDrawsAtOnceOutsidePaint) {
    HDC dc = GetDC(hwnd);
    RECT r{5, 5, 6, 6};
    FillRect(dc, &r, GetStockObject(BLACK_BRUSH));
    ReleaseDC(hwnd, dc);
    // The pixel is there without UpdateWindow, and drawing this way must not mark the window for
    // repainting either.
    EXPECT_EQ(pixel(5, 5), PAL_BLACK);
    RECT u;
    EXPECT_FALSE(GetUpdateRect(hwnd, &u, FALSE));
}

TEST(Rects, PtInRectEdges) {
    RECT r{2, 61, 41, 100};
    struct Case { int x, y; bool inside; };
    // Left and top belong to the rectangle, right and bottom do not: it holds x from 2 to 40 and y
    // from 61 to 99.
    const Case cases[] = {{2, 61, true},   {40, 99, true},  {41, 61, false}, {2, 100, false},
                          {1, 70, false},  {20, 60, false}, {41, 100, false}, {-5, -5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PtInRect(&r, POINT{(int16_t)c.x, (int16_t)c.y}) != 0, c.inside) << c.x << "," << c.y;
    // With left equal to right nothing is inside, even though y = 6 lies between top and bottom.
    RECT empty{5, 5, 5, 9};
    EXPECT_FALSE(PtInRect(&empty, POINT{5, 6}));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
}

TEST_F(Paint, InvertRectFlipsIndexAndTwiceRestores) {
    HDC dc = GetDC(hwnd);
    // One column of each palette entry.
    for (int i = 0; i < 16; ++i) {
        RECT c{(int16_t)i, 0, (int16_t)(i + 1), 4};
        HBRUSH b = CreateSolidBrush(paletteColour((uint8_t)i));
        FillRect(dc, &c, b);
        DeleteObject(b);
    }
    HeadlessImage before = headlessCapture(hwnd);
    RECT r{0, 0, 16, 4};
    InvertRect(dc, &r);
    HeadlessImage once = headlessCapture(hwnd);
    // Inversion works on the palette index, not on the colour's RGB value: 7 ^ 15 = 8 and 15 ^ 15
    // = 0. The same step applied again gives the first index back.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(once.at(i, 2), i ^ 15) << i;
    EXPECT_EQ(once.at(7, 0), PAL_DARKGREY);  // light grey becomes dark grey
    EXPECT_EQ(once.at(15, 0), PAL_BLACK);
    InvertRect(dc, &r);
    ReleaseDC(hwnd, dc);
    EXPECT_EQ(headlessCapture(hwnd).pixels, before.pixels);
}

// The building outline: a rectangle with its top-right corner cut at 45 degrees.
TEST_F(Paint, PolygonRegionWithDiagonalCornerClipsAsDrawn) {
    const POINT outline[] = {{10, 10}, {40, 10}, {49, 19}, {49, 70}, {10, 70}};
    HRGN rgn = CreatePolygonRgn(outline, 5, ALTERNATE);
    ASSERT_NE(rgn, 0u);
    // Edge rows of the cut: on row y (centre y + 0.5) the region ends where the diagonal is.
    for (int y = 10; y < 19; ++y) {
        // On row 12 the diagonal crosses at 40 + 2.5 = 42.5. Pixel 41, with its centre at 41.5, is
        // inside; pixel 42 has its centre exactly on the diagonal and counts as outside.
        int lastInside = 39 + (y - 10);  // pixel centre x + 0.5 left of 40 + (y + 0.5 - 10)
        EXPECT_TRUE(PtInRegion(rgn, lastInside, y)) << y;
        EXPECT_FALSE(PtInRegion(rgn, lastInside + 1, y)) << y;
    }
    EXPECT_TRUE(PtInRegion(rgn, 10, 10));
    EXPECT_FALSE(PtInRegion(rgn, 49, 40));  // the right edge is outside
    EXPECT_FALSE(PtInRegion(rgn, 20, 70));  // so is the bottom

    // Filling the polygon with no pen and blitting through the region as clip give the same pixels.
    HDC dc = GetDC(hwnd);
    RECT all{0, 0, 100, 80};
    FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
    // Without the null pen Polygon would also draw an outline, and its edge pixels would not match
    // the region.
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Polygon(dc, outline, 5);
    HeadlessImage drawn = headlessCapture(hwnd);
    // Back to white, so that the second picture shows only what the clipped fill draws.
    FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
    SelectClipRgn(dc, rgn);
    FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
    ReleaseDC(hwnd, dc);
    HeadlessImage clipped = headlessCapture(hwnd);
    EXPECT_EQ(drawn.pixels, clipped.pixels);
    int black = 0;
    for (uint8_t p : clipped.pixels) black += p == PAL_BLACK;
    // Columns 10 to 48 by rows 10 to 69 give 39 * 60 = 2340. The cut takes 9 pixels from row 10,
    // one fewer on each row after it, and 1 from row 18, 45 in all, which leaves 2295.
    EXPECT_EQ(black, 39 * 60 - (1 + 9) * 9 / 2);  // the full box less the cut triangle
    DeleteObject(rgn);
}

TEST_F(Paint, CombinedClipLimitsBitBlt) {
    HDC dc = GetDC(hwnd);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 30, 30);
    SelectObject(mem, bmp);
    RECT r{0, 0, 30, 30};
    FillRect(mem, &r, GetStockObject(BLACK_BRUSH));
    HRGN a = CreateRectRgn(0, 0, 100, 80);
    HRGN band = CreateRectRgn(0, 20, 100, 80);
    // The region is both a source and the destination. Taking the band away leaves rows 0 to 19.
    CombineRgn(a, a, band, RGN_DIFF);  // everything above y = 20
    SelectClipRgn(dc, a);
    // The block covers columns and rows 5 to 34, of which the clip lets rows 5 to 19 through.
    // Hence (34, 19) is black while (34, 20) keeps its blue.
    BitBlt(dc, 5, 5, 30, 30, mem, 0, 0, SRCCOPY);
    HeadlessImage img = headlessCapture(hwnd);
    EXPECT_EQ(img.at(5, 5), PAL_BLACK);
    EXPECT_EQ(img.at(34, 19), PAL_BLACK);
    EXPECT_EQ(img.at(34, 20), PAL_BLUE);
    EXPECT_EQ(img.at(35, 10), PAL_BLUE);
    // Selecting no region removes the clip, so the same transfer now reaches row 30.
    SelectClipRgn(dc, 0);
    BitBlt(dc, 5, 5, 30, 30, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(headlessCapture(hwnd).at(20, 30), PAL_BLACK);
    // The context goes first because a bitmap cannot be deleted while it is selected into one, and
    // the next line expects the deletion to succeed.
    DeleteDC(mem);
    EXPECT_TRUE(DeleteObject(bmp));
    DeleteObject(a);
    DeleteObject(band);
    ReleaseDC(hwnd, dc);
}

TEST_F(Paint, MissingPicturesDrawNothing) {
    HeadlessImage before = headlessCapture(hwnd);
    EXPECT_EQ(LoadBitmap(0, "NO_SUCH_PICTURE"), 0u);
    EXPECT_EQ(LoadBitmap(0, MAKEINTRESOURCE(9999)), 0u);
    EXPECT_EQ(LoadBitmap(0, nullptr), 0u);
    HDC dc = GetDC(hwnd);
    HDC mem = CreateCompatibleDC(dc);
    SelectObject(mem, LoadBitmap(0, "NO_SUCH_PICTURE"));  // selecting 0 is refused
    BitBlt(dc, 0, 0, 100, 80, mem, 0, 0, SRCCOPY);        // the default 1x1 black pixel at most
    BitBlt(dc, 0, 0, 100, 80, 0, 0, 0, SRCCOPY);          // no source context at all
    BitBlt(0, 0, 0, 100, 80, mem, 0, 0, SRCCOPY);
    EXPECT_FALSE(DeleteObject(0));
    EXPECT_FALSE(DeleteObject(12345));
    DeleteDC(mem);
    EXPECT_FALSE(DeleteDC(mem));
    ReleaseDC(hwnd, dc);
    HeadlessImage after = headlessCapture(hwnd);
    // Differences are counted instead of demanding equal images, since the one default pixel may
    // have been copied.
    int changed = 0;
    for (size_t i = 0; i < after.pixels.size(); ++i) changed += after.pixels[i] != before.pixels[i];
    EXPECT_LE(changed, 1);
}

TEST_F(Paint, BrokenBitmapResourceIsRefused) {
    // Starts with the letters of a bitmap file, but its 28 bytes are too few for the 14-byte file
    // header and a 40-byte info header.
    static const unsigned char garbage[] = {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    static const BitmapResource table[] = {{"BROKEN_PICT", 0, garbage, sizeof garbage},
                                           {"EMPTY_PICT", 0, nullptr, 0}};
    // Registration outlasts the test, so the flag keeps the table from being registered again when
    // the test is repeated in one process. The table is static and stays valid for as long.
    static bool registered = false;
    if (!registered) registerBitmaps(table, 2);
    registered = true;
    EXPECT_EQ(LoadBitmap(0, "BROKEN_PICT"), 0u);
    EXPECT_EQ(LoadBitmap(0, "EMPTY_PICT"), 0u);
}

}  // namespace

namespace {

int lazyPaints = 0;
// Makes lazyProc handle its next paint properly and ask for one more; lazyProc clears it again.
bool invalidateWhilePainting = false;

// Normally swallows WM_PAINT without validating anything, which leaves the window's update region
// in place.
LRESULT lazyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++lazyPaints;
        if (invalidateWhilePainting) {
            // A proper paint that asks for one more frame.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            // Cleared before the new request, so the extra frame takes the lazy path and the chain
            // ends there. The request follows BeginPaint because that call validates the window
            // and would wipe out an earlier one.
            invalidateWhilePainting = false;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;  // otherwise never calls BeginPaint
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(PaintLoop, HandlerThatNeverValidatesIsNotAskedForEver) {
    headlessReset();
    lazyPaints = 0;
    HWND h = testsupport::openTestPopup("LAZY", "lazy", lazyProc, 0, 20, 20);
    SetTimer(h, 1, 1000, nullptr);
    headlessRunFor(100);
    // The region was never validated, yet the handler is asked only once.
    EXPECT_EQ(lazyPaints, 1);
    // An invalidation made inside a proper paint is kept for the next one.
    invalidateWhilePainting = true;
    InvalidateRect(h, nullptr, FALSE);
    headlessRunFor(100);
    // One paint from before, one proper paint, and the frame it asked for. That last one is not
    // validated, and again it is not repeated.
    EXPECT_EQ(lazyPaints, 3);
}

TEST(Capture, SavedBmpReadsBackWithTheSameIndices) {
    headlessReset();
    HWND h = testsupport::openTestPopup("SAVEBMP", "save", DefWindowProc, GetStockObject(LTGRAY_BRUSH), 13, 7);
    UpdateWindow(h);
    HDC dc = GetDC(h);
    // A different palette index in each column, on rows that step down and wrap (column 7 is back
    // on row 0), shows up flipped or shifted rows. A width of 13 also means that the file's rows
    // need padding to a multiple of four bytes.
    for (int i = 0; i < 13; ++i) SetPixel(dc, i, i % 7, paletteColour((uint8_t)i));
    ReleaseDC(h, dc);
    HeadlessImage img = headlessCapture(h);
    std::string path = ::testing::TempDir() + "capture_test.bmp";
    ASSERT_TRUE(headlessSaveImage(img, path));
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> bytes(4096);
    size_t n = fread(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    // Removed before the checks that follow, so a failed decode leaves no file behind.
    remove(path.c_str());
    Surface back;
    ASSERT_TRUE(decodeBmp(bytes.data(), n, &back));
    EXPECT_EQ(back.width, 13);
    EXPECT_EQ(back.height, 7);
    EXPECT_EQ(back.pixels, img.pixels);
    // An image without pixels must be refused, not written as an empty file.
    EXPECT_FALSE(headlessSaveImage(HeadlessImage{}, path));

    // The PNG form: a valid file ImageMagick reads at the same size, when it is installed.
    std::string png = ::testing::TempDir() + "capture_test.png";
    // Only the extension of the path differs from the first save, and it selects the format.
    ASSERT_TRUE(headlessSaveImage(img, png));
    std::string cmd = "identify -format '%w %h' " + png + " 2>/dev/null";
    // popen succeeds whenever the shell starts, so a missing program shows only in the exit status
    // from pclose; the size check is then skipped and the test still passes.
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char out[64] = {};
        // One byte of the zeroed buffer is held back, so the text is always terminated.
        size_t got = fread(out, 1, sizeof out - 1, p);
        if (pclose(p) == 0 && got > 0) {
            EXPECT_STREQ(out, "13 7");
        }
    }
    remove(png.c_str());
}

TEST(Hold, PresentsThenAdvancesTheClockWithoutDispatching) {
    headlessReset();
    lazyPaints = 0;
    HWND h = testsupport::openTestPopup("HOLDING", "hold", lazyProc, 0, 20, 20);
    SetTimer(h, 1, 10, nullptr);
    HDC dc = GetDC(h);
    // Gives the hold something new to present.
    SetPixel(dc, 1, 1, 0);
    ReleaseDC(h, dc);
    size_t before = headlessPresentCount(h);
    // The window is still waiting for its first paint and the 10 ms timer falls due many times in
    // 750 ms. A hold that dispatched messages would reach lazyProc and raise lazyPaints above 0.
    platformHold(750);
    EXPECT_EQ(headlessPresentCount(h), before + 1);
    // The reset put the clock at 0, so the hold alone accounts for the 750.
    EXPECT_EQ(GetTickCount(), 750u);
    EXPECT_EQ(headlessHeldMs(), 750u);
    EXPECT_EQ(lazyPaints, 0);
}

}  // namespace

namespace {

TEST(GdiBadInput, WrongKindsOfHandlesAndHugeShapesAreHarmless) {
    headlessReset();
    HWND h = testsupport::openTestPopup("BADGDI", "bad", DefWindowProc, GetStockObject(WHITE_BRUSH), 40, 30);
    UpdateWindow(h);
    HeadlessImage before = headlessCapture(h);
    HDC dc = GetDC(h);
    HRGN rgn = CreateRectRgn(0, 0, 10, 10);
    RECT r{0, 0, 40, 30};
    EXPECT_EQ(FillRect(dc, &r, rgn), 0);           // a region is not a brush
    EXPECT_EQ(FillRect((HDC)h, &r, GetStockObject(BLACK_BRUSH)), 0);  // a window is not a context
    EXPECT_EQ(SelectObject(dc, h), 0u);
    EXPECT_EQ(SelectObject(dc, 0), 0u);
    // ERROR is the region result for failure, given here for a source that is not a region and
    // then for an unknown combining mode.
    EXPECT_EQ(CombineRgn(rgn, dc, rgn, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(rgn, rgn, rgn, 99), ERROR);
    EXPECT_FALSE(BitBlt(dc, 0, 0, 10, 10, dc, 0, 0, 0x12345678));  // unknown raster operation
    EXPECT_EQ(CreatePolygonRgn(nullptr, 5, ALTERNATE), 0u);
    EXPECT_FALSE(Polygon(dc, nullptr, 3));
    FillRect(dc, &r, (HBRUSH)(COLOR_MAX + 500));    // neither a brush nor a system colour
    // One comparison covers all the refused calls above: none of them may have changed a pixel.
    EXPECT_EQ(headlessCapture(h).pixels, before.pixels);

    // Shapes far larger than the window cost rows, not pixels, and draw only what shows.
    EXPECT_TRUE(Ellipse(dc, -30000, -30000, 30000, 30000));
    // The corners fit 16-bit coordinates but the sides do not: 32000 - (-32000) = 64000.
    const POINT huge[] = {{-32000, -32000}, {32000, -32000}, {32000, 32000}, {-32000, 32000}};
    EXPECT_TRUE(Polygon(dc, huge, 4));
    // WHITENESS needs no source, so a source context of 0 is accepted here.
    EXPECT_TRUE(BitBlt(dc, -100000, -100000, 1000000, 1000000, 0, 0, 0, WHITENESS));
    EXPECT_EQ(headlessCapture(h).at(20, 15), PAL_WHITE);
    DeleteObject(rgn);
    ReleaseDC(h, dc);
    EXPECT_EQ(ReleaseDC(h, dc), 0);  // released twice: refused
    // A released context has no pixels to read, which GetPixel reports as -1.
    EXPECT_EQ(GetPixel(dc, 1, 1), (COLORREF)-1);
}

}  // namespace
