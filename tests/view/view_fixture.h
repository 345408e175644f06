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
        headlessReset();
        initGameState();
        seedRandom(12345);
        selectedTool = TOOL_MANAGER;
        selectedToolRect = TOOL_BUTTONS[TOOL_MANAGER - 1];
        elevatorRidePending = 0;
        lowMemory = 0;
        nameFont = 0;
        headlinesPending = strikePending = bankruptPending = auditPending = terroristPending = 0;
        stockGauge = {15, 200, 20, 257};
        ordersGauge = {23, 150, 28, 257};
        WNDCLASS wc{};
        wc.lpfnWndProc = viewTestWindowProc;
        wc.lpszClassName = "VIEWTEST";
        RegisterClass(&wc);
        window = CreateWindow("VIEWTEST", "Quberon", WS_OVERLAPPED, 0, 0, 540, 345, 0, 0, 0, nullptr);
        mainWindow = window;
        appInstance = 0;
        setOfficeSlotRects();
        setFloorRects();
        loadPictures(appInstance);
        ShowWindow(window, SW_SHOW);
        headlessClearSoundLog();
    }

    void TearDown() override {
        freePictures();
        if (window != 0) DestroyWindow(window);
        mainWindow = 0;
    }

    // Repaints the whole client area and returns what it shows.
    HeadlessImage paint() {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
        return headlessCapture(window, true);
    }

    // Fills the client area with one colour outside any paint, so untouched pixels can be told.
    void fillClient(COLORREF colour) {
        HDC dc = GetDC(window);
        RECT all;
        GetClientRect(window, &all);
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(window, dc);
    }

    static std::vector<std::string> waveNames() {
        std::vector<std::string> names;
        for (const SoundLogEntry& entry : headlessSoundLog())
            if (entry.call == SoundCall::WAVE && !entry.name.empty()) names.push_back(entry.name);
        return names;
    }

    static int countWave(const std::string& name) {
        int count = 0;
        for (const std::string& n : waveNames()) count += n == name;
        return count;
    }
};

// The palette index of a colour the layer reports (exact standard-palette colours only).
inline int paletteIndexOf(COLORREF colour) {
    static const COLORREF colours[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        if (colours[i] == colour) return i;
    return -1;
}

// A picture as the scene code draws it (the real picture, or its placeholder), read back as
// palette indices, `width` x `height`.
inline std::vector<int> drawnPicture(HBITMAP picture, int width, int height, uint8_t fill = 7) {
    HDC memory = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(memory, width, height);
    HGDIOBJ previous = SelectObject(memory, canvas);
    drawPicture(memory, 0, 0, width, height, picture, 0, 0, fill);
    std::vector<int> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = paletteIndexOf(GetPixel(memory, x, y));
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
    return pixels;
}
