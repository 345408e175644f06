// "BorBtn" pictures with a real bitmap: the picture of control id + 1000 is shown, a picture larger
// than its control is cut to the control (also where a label on top paints it as its backdrop),
// and a missing picture shows the placeholder.
#include <gtest/gtest.h>

#include "ui_fixtures.h"
#include "tests/support/pixel_probes.h"

namespace {

// A 16-colour BMP of 8 x 4 pixels, every pixel palette index `index`, laid out byte by byte.
std::vector<unsigned char> makeBmp(uint8_t index) {
    const int width = 8, height = 4, rowBytes = 4, paletteBytes = 16 * 4;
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
    for (int i = offset; i < size; ++i) b[(size_t)i] = (unsigned char)(index << 4 | index);
    return b;
}

const std::vector<unsigned char>& blueBmp() {
    static const std::vector<unsigned char> bmp = makeBmp(PAL_BLUE);
    return bmp;
}

const BitmapResource pictures[] = {{nullptr, 1701, blueBmp().data(), blueBmp().size()}};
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
const DialogTemplate templates[] = {{"UI_PICTURES", 903, 0, 0, 60, 60, WS_POPUP, 8, "MS Sans Serif",
                                     nullptr, items, sizeof items / sizeof items[0]}};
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

}  // namespace
