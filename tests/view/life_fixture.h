// A main window for the office-life and ticker tests: a plain window whose paint is the real scene
// paint, on the headless backend, with a new game, the hit rectangles and the pictures loaded, and
// helpers that compare parts of the framebuffer with pictures drawn on their own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/headless_sound.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "shell/paint.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sim/runtime.h"
#include "tests/support/main_window.h"
#include "view/pictures.h"

inline LRESULT lifeTestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        paintMainWindow(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The palette index of a colour the layer reports (exact standard-palette colours only).
inline int paletteIndex(COLORREF colour) { return testsupport::standardPaletteIndex(colour); }

// Palette indices of a width x height block, row by row.
struct Block {
    int width = 0, height = 0;
    std::vector<int> pixels;
    bool operator==(const Block&) const = default;
};

// A picture as the scene code draws it (the picture, or the placeholder of a missing one).
inline Block pictureBlock(HBITMAP picture, int width, int height, int srcX = 0, int srcY = 0) {
    return Block{width, height, testsupport::drawnPictureIndices(picture, width, height, srcX, srcY)};
}

inline Block screenBlock(const HeadlessImage& image, int left, int top, int width, int height) {
    Block block{width, height, std::vector<int>(size_t(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) block.pixels[size_t(y) * width + x] = image.at(left + x, top + y);
    return block;
}

// True when every pixel of the block has the one colour.
inline bool allOf(const Block& block, int colour) {
    for (int p : block.pixels)
        if (p != colour) return false;
    return true;
}

class LifeTest : public ::testing::Test {
protected:
    HWND window = 0;
    static constexpr COLORREF MARK = RGB(255, 0, 255);  // a colour no picture of the scene uses
    static constexpr int MARK_INDEX = 13;

    void SetUp() override {
        testsupport::newGame(4242);
        testsupport::clearShellState();
        testsupport::resetLifeState();
        window = testsupport::openMainWindow("LIFETEST", lifeTestWindowProc, 365, true);
    }

    void TearDown() override { testsupport::closeMainWindow(window); }

    HeadlessImage capture() { return headlessCapture(window, true); }

    // Repaints the whole client area.
    void repaint() { testsupport::repaintAll(window); }

    // Fills the client area with one colour outside any paint, so untouched pixels can be told.
    void fillClient(COLORREF colour = MARK) { testsupport::fillClient(window, colour); }

    // Forgets what waits to be painted, so the update region shows what one step invalidates.
    void validateAll() { ValidateRect(window, nullptr); }

    // The bounding box of what waits to be painted (empty when nothing does).
    RECT updateBox() {
        HRGN update = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(window, update, FALSE);
        RECT box{};
        GetRgnBox(update, &box);
        DeleteObject(update);
        return box;
    }

    // Every pixel of `area` waits to be painted.
    bool waitsForPaint(const RECT& area) {
        HRGN update = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(window, update, FALSE);
        bool inside = true;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) inside = inside && PtInRegion(update, x, y);
        DeleteObject(update);
        return inside;
    }
};
