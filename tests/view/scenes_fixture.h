// A main window for the scene tests on the headless backend: a new game, the hit rectangles and the
// pictures loaded, a window procedure that paints the scene and takes clicks, and helpers to read
// the framebuffer, compare it with a picture and read the sound log.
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

inline LRESULT scenesTestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintMainWindow(window); return 0;
    case WM_LBUTTONDOWN: mainWindowClick(window, int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

class ScenesTest : public ::testing::Test {
protected:
    HWND window = 0;

    void SetUp() override {
        testsupport::newGame(4242);
        mainView().selectedTool = TOOL_MANAGER;
        testsupport::clearShellState();
        simRun().noEvents = 0;
        simRun().headlineText[0] = 0;
        window = testsupport::openMainWindow("SCENESTEST", scenesTestWindowProc, 345, true);
    }

    void TearDown() override { testsupport::closeMainWindow(window); }

    // Puts an office of `kind` in `slot` of `floor`, counted in the staff.
    static void place(int floor, int slot, int kind, int16_t embezzler = 0) {
        game.offices[floor][slot] = {1, int16_t(kind), 0, embezzler};
        game.staffCount[kind] += 1;
        if (embezzler) game.embezzlerCount = int16_t(game.embezzlerCount + 1);
    }

    HeadlessImage capture() const { return headlessCapture(window, true); }

    HeadlessImage paint() {
        testsupport::repaintAll(window);
        return capture();
    }

    // Fills the client area with one colour outside any paint, so untouched pixels can be told.
    void fillClient(COLORREF colour) { testsupport::fillClient(window, colour); }

    static std::vector<std::string> waves() { return testsupport::waveNames(); }

    static int countWave(const std::string& name) { return testsupport::countWave(name); }
};

// The palette index of an exact standard-palette colour, -1 for any other.
inline int paletteIndex(COLORREF colour) { return testsupport::standardPaletteIndex(colour); }

// A picture as the scene draws it, read back as palette indices.
inline HeadlessImage pictureImage(HBITMAP picture, int width, int height) {
    HeadlessImage image;
    image.width = width;
    image.height = height;
    for (int index : testsupport::drawnPictureIndices(picture, width, height)) image.pixels.push_back(uint8_t(index));
    return image;
}

// True when `screen` shows `picture` with its top-left corner at (x, y).
inline bool shows(const HeadlessImage& screen, int x, int y, const HeadlessImage& picture) {
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            if (!screen.inside(x + px, y + py)) return false;
            if (screen.at(x + px, y + py) != picture.at(px, py)) return false;
        }
    return true;
}

