// "BorBtn" pictures with a real bitmap: the picture of control id + 1000 is shown, a picture larger
// than its control is cut to the control (also where a label on top paints it as its backdrop),
// a missing picture shows the placeholder, and a disabled bitmap button shows its picture under a
// 50 % checker of the dialog's face, whether it was disabled in its template or once shown.
#include <gtest/gtest.h>

#include "ui_fixtures.h"
#include "tests/support/pixel_probes.h"

namespace {

// A 16-colour BMP of `width` (a multiple of 8) x `rows.size()` pixels, row y of palette index
// rows[y] counted from the top, laid out byte by byte.
std::vector<unsigned char> makeBmp(int width, const std::vector<uint8_t>& rows) {
    const int height = int(rows.size()), rowBytes = width / 2, paletteBytes = 16 * 4;
    const int offset = 14 + 40 + paletteBytes, size = offset + rowBytes * height;
    std::vector<unsigned char> b((size_t)size, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + (size_t)i] = (unsigned char)(v >> (8 * i));
    };
    auto put16 = [&](size_t at, uint16_t v) {
        b[at] = (unsigned char)v;
        b[at + 1] = (unsigned char)(v >> 8);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, (uint32_t)size);
    put32(10, (uint32_t)offset);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    put16(28, 4);
    put32(34, (uint32_t)(rowBytes * height));
    put32(46, 16);
    static const unsigned char vga[16][3] = {
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) {
        b[(size_t)(54 + i * 4)] = vga[i][2];
        b[(size_t)(54 + i * 4 + 1)] = vga[i][1];
        b[(size_t)(54 + i * 4 + 2)] = vga[i][0];
    }
    for (int row = 0; row < height; ++row) {
        const uint8_t index = rows[(size_t)(height - 1 - row)];  // stored bottom up
        for (int x = 0; x < rowBytes; ++x) b[(size_t)(offset + row * rowBytes + x)] = (unsigned char)(index << 4 | index);
    }
    return b;
}

const std::vector<unsigned char>& blueBmp() {
    static const std::vector<unsigned char> bmp = makeBmp(8, std::vector<uint8_t>(4, PAL_BLUE));
    return bmp;
}

// 16 x 16 pixels in four bands of black, red, blue and yellow, so that a checker shows on dark and
// light colours alike.
constexpr int BANDED_SIDE = 16;
const uint8_t BANDS[4] = {PAL_BLACK, PAL_RED, PAL_BLUE, PAL_YELLOW};
const std::vector<unsigned char>& bandedBmp() {
    static const std::vector<unsigned char> bmp = [] {
        std::vector<uint8_t> rows;
        for (int y = 0; y < BANDED_SIDE; ++y) rows.push_back(BANDS[y / 4]);
        return makeBmp(BANDED_SIDE, rows);
    }();
    return bmp;
}

// The three bitmap buttons of the disabled look show the same picture, 1801 to 1803.
const BitmapResource pictures[] = {{nullptr, 1701, blueBmp().data(), blueBmp().size()},
                                   {nullptr, 1801, bandedBmp().data(), bandedBmp().size()},
                                   {nullptr, 1802, bandedBmp().data(), bandedBmp().size()},
                                   {nullptr, 1803, bandedBmp().data(), bandedBmp().size()}};
REGISTER_RESOURCES(registerBitmaps, pictures);

const DWORD CHILD = WS_CHILD | WS_VISIBLE;
const DialogItemTemplate items[] = {
    // Control 701 shows bitmap 1701 (8 x 4 pixels) in a control of 3 x 3 pixels.
    {"BorBtn", nullptr, 701, 4, 4, 2, 2, CHILD | BBS_BITMAP},
    // A label over the picture and beyond it, where the uncut picture would reach.
    {"STATIC", "", -1, 4, 4, 20, 8, CHILD | SS_LEFT},
    // Control 702 has no bitmap 1702: the placeholder fills the control.
    {"BorBtn", nullptr, 702, 4, 20, 20, 20, CHILD | BBS_BITMAP},
};
enum { ENABLED = 801, DISABLED_IN_TEMPLATE = 802, DISABLED_LATER = 803 };
const DWORD BUTTON = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// Each button a little larger than its picture (12 x 12 units are 21 x 21 pixels), side by side.
const DialogItemTemplate buttonItems[] = {
    {"BorBtn", nullptr, ENABLED, 4, 4, 12, 12, BUTTON},
    {"BorBtn", nullptr, DISABLED_IN_TEMPLATE, 20, 4, 12, 12, BUTTON | WS_DISABLED},
    {"BorBtn", nullptr, DISABLED_LATER, 36, 4, 12, 12, BUTTON},
};
const DialogTemplate templates[] = {
    {"UI_PICTURES", 903, 0, 0, 60, 60, WS_POPUP, 8, "MS Sans Serif", nullptr, items, sizeof items / sizeof items[0]},
    {"UI_DISABLED_PICTURES", 904, 0, 0, 52, 20, WS_POPUP, 8, "MS Sans Serif", nullptr, buttonItems,
     sizeof buttonItems / sizeof buttonItems[0]}};
REGISTER_RESOURCES(registerDialogTemplates, templates);

TEST(BitmapControls, PictureOfIdPlusThousandCutToItsControlAndPlaceholderWhenMissing) {
    resetUi();
    HeadlessImage image;
    runSample([&](HWND dlg) {
        headlessCall([&, dlg] {
            image = headlessCapture(dlg);
            EndDialog(dlg, 1);
        });
    }, 0, "UI_PICTURES");
    ASSERT_EQ(image.width, 105);
    // Control 701 at (7, 7), 3 x 3 pixels: blue inside, and nothing blue beyond it, although
    // the label on top paints the picture as its backdrop. Control 702 at (7, 35), 35 x 35
    // pixels: the placeholder's dark frame and grey face.
    testsupport::expectPixels(image, {{7, 7, PAL_BLUE, "701"},
                                      {9, 9, PAL_BLUE, "701"},
                                      {10, 7, PAL_LIGHTGREY, "right of 701"},
                                      {14, 8, PAL_LIGHTGREY, "right of 701"},
                                      {7, 10, PAL_LIGHTGREY, "below 701"},
                                      {7, 35, PAL_DARKGREY, "702's frame"},
                                      {41, 69, PAL_DARKGREY, "702's frame"},
                                      {7 + 17, 35 + 2, PAL_LIGHTGREY, "702's face"}});
}

// The picture's pixels inside its outermost ring (where an enabled button may draw its focus) in
// button `id`, as `image` shows it.
std::vector<uint8_t> pictureInside(const HeadlessImage& image, const RECT& r) {
    const int left = r.left + (r.right - r.left - BANDED_SIDE) / 2, top = r.top + (r.bottom - r.top - BANDED_SIDE) / 2;
    std::vector<uint8_t> pixels;
    for (int y = top + 1; y < top + BANDED_SIDE - 1; ++y)
        for (int x = left + 1; x < left + BANDED_SIDE - 1; ++x) pixels.push_back(image.at(x, y));
    return pixels;
}

TEST(BitmapControls, ADisabledButtonShowsItsPictureUnderTheFacesCheckerAndWholeOnceEnabledAgain) {
    resetUi();
    HeadlessImage shown, again;
    RECT rects[3] = {};  // of ENABLED, DISABLED_IN_TEMPLATE, DISABLED_LATER
    runSample([&](HWND dlg) {
        for (int i = 0; i < 3; ++i) rects[i] = itemRect(dlg, ENABLED + i);
        headlessCall([dlg] { EnableWindow(GetDlgItem(dlg, DISABLED_LATER), FALSE); });
        headlessCall([&, dlg] { shown = headlessCapture(dlg); });
        headlessCall([dlg] {
            EnableWindow(GetDlgItem(dlg, DISABLED_IN_TEMPLATE), TRUE);
            EnableWindow(GetDlgItem(dlg, DISABLED_LATER), TRUE);
        });
        headlessCall([&, dlg] {
            again = headlessCapture(dlg);
            EndDialog(dlg, 1);
        });
    }, 0, "UI_DISABLED_PICTURES");
    ASSERT_GT(shown.width, 0);

    // The enabled button's picture is centred: one band of each colour, whole.
    const RECT enabled = rects[0];
    const int left = enabled.left + (enabled.right - enabled.left - BANDED_SIDE) / 2;
    const int top = enabled.top + (enabled.bottom - enabled.top - BANDED_SIDE) / 2;
    for (int band = 0; band < 4; ++band) {
        EXPECT_EQ(shown.at(left + 2, top + 4 * band + 1), BANDS[band]) << "band " << band;
        EXPECT_EQ(shown.at(left + 3, top + 4 * band + 1), BANDS[band]) << "band " << band;
    }
    for (int id : {DISABLED_IN_TEMPLATE, DISABLED_LATER}) {
        SCOPED_TRACE(id == DISABLED_IN_TEMPLATE ? "disabled in its template" : "disabled once shown");
        const RECT r = rects[id - ENABLED];
        const int dx = r.left - enabled.left;
        // Every other pixel of every band is the face; the others keep the picture's colour.
        int face = 0, kept = 0;
        for (int y = top; y < top + BANDED_SIDE; ++y)
            for (int x = left; x < left + BANDED_SIDE; ++x) {
                const uint8_t seen = shown.at(x + dx, y);
                if ((x + dx - r.left + y - r.top) % 2 == 0) face += seen == PAL_LIGHTGREY;
                else kept += seen == BANDS[(y - top) / 4];
            }
        EXPECT_EQ(face, BANDED_SIDE * BANDED_SIDE / 2);
        EXPECT_EQ(kept, BANDED_SIDE * BANDED_SIDE / 2);
        EXPECT_EQ(pictureInside(again, r), pictureInside(again, enabled)) << "enabled again";
    }
    expectImage(shown, "disabled_bitmap_buttons");
}

}  // namespace
