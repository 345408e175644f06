// A main window for the view tests: a plain window whose procedure forwards painting and the
// mouse to the scene code, on the headless backend, with a new game, the hit rectangles and the
// pictures loaded. Helpers read the framebuffer and the sound log.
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
#include "view/floors.h"
#include "view/pictures.h"

inline LRESULT viewTestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintMainWindow(window); return 0;
    case WM_MOUSEMOVE: mainWindowMouseMove(window, int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))); return 0;
    case WM_LBUTTONDOWN: mainWindowClick(window, int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

class ViewTest : public ::testing::Test {
protected:
    HWND window = 0;

    void SetUp() override {
        testsupport::newGame(12345);
        mainView().selectedTool = TOOL_MANAGER;
        mainView().selectedToolRect = TOOL_BUTTONS[TOOL_MANAGER - 1];
        testsupport::clearShellState();
        testsupport::resetLifeState();
        window = testsupport::openMainWindow("VIEWTEST", viewTestWindowProc, 345, false);
    }

    void TearDown() override { testsupport::closeMainWindow(window); }

    // Repaints the whole client area and returns what it shows.
    HeadlessImage paint() {
        testsupport::repaintAll(window);
        return headlessCapture(window, true);
    }

    // Fills the client area with one colour outside any paint, so untouched pixels can be told.
    void fillClient(COLORREF colour) { testsupport::fillClient(window, colour); }

    static std::vector<std::string> waveNames() { return testsupport::waveNames(); }

    static int countWave(const std::string& name) { return testsupport::countWave(name); }
};

// The palette index of a colour the layer reports (exact standard-palette colours only).
inline int paletteIndexOf(COLORREF colour) { return testsupport::standardPaletteIndex(colour); }

// A picture as the scene code draws it (the real picture, or its placeholder), read back as
// palette indices, `width` x `height`.
inline std::vector<int> drawnPicture(HBITMAP picture, int width, int height, uint8_t fill = 7) {
    return testsupport::drawnPictureIndices(picture, width, height, 0, 0, fill);
}
