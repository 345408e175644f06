// A main window for the scene tests on the headless backend: a new game, the hit rectangles and the
// pictures loaded, a window procedure that paints the scene and takes clicks, and helpers to read
// the framebuffer, compare it with a picture and read the sound log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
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
        headlessReset();
        initGameState();
        seedRandom(4242);
        selectedTool = TOOL_MANAGER;
        lowMemory = 0;
        nameFont = 0;
        noEvents = 0;
        headlinesPending = strikePending = bankruptPending = auditPending = terroristPending = 0;
        headlineText[0] = 0;
        WNDCLASS wc{};
        wc.lpfnWndProc = scenesTestWindowProc;
        wc.lpszClassName = "SCENESTEST";
        RegisterClass(&wc);
        window = CreateWindow("SCENESTEST", "Quberon", WS_OVERLAPPED, 0, 0, 540, 345, 0, 0, 0, nullptr);
        mainWindow = window;
        appInstance = 0;
        setOfficeSlotRects();
        setFloorRects();
        loadPictures(appInstance);
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        headlessClearSoundLog();
    }

    void TearDown() override {
        freePictures();
        if (window != 0) DestroyWindow(window);
        mainWindow = 0;
    }

    // Puts an office of `kind` in `slot` of `floor`, counted in the staff.
    static void place(int floor, int slot, int kind, int16_t embezzler = 0) {
        game.offices[floor][slot] = {1, int16_t(kind), 0, embezzler};
        game.staffCount[kind] += 1;
        if (embezzler) game.embezzlerCount = int16_t(game.embezzlerCount + 1);
    }

    HeadlessImage capture() const { return headlessCapture(window, true); }

    HeadlessImage paint() {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
        return capture();
    }

    static std::vector<std::string> waves() {
        std::vector<std::string> names;
        for (const SoundLogEntry& e : headlessSoundLog())
            if (e.call == SoundCall::WAVE && !e.name.empty()) names.push_back(e.name);
        return names;
    }

    static int countWave(const std::string& name) {
        int n = 0;
        for (const std::string& w : waves()) n += w == name;
        return n;
    }
};

// The palette index of an exact standard-palette colour, -1 for any other.
inline int paletteIndex(COLORREF colour) {
    static const COLORREF colours[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        if (colours[i] == colour) return i;
    return -1;
}

// A picture as the scene draws it, read back as palette indices.
inline HeadlessImage pictureImage(HBITMAP picture, int width, int height) {
    HDC memory = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(memory, width, height);
    HGDIOBJ previous = SelectObject(memory, canvas);
    drawPicture(memory, 0, 0, width, height, picture);
    HeadlessImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels[size_t(y) * width + x] = uint8_t(paletteIndex(GetPixel(memory, x, y)));
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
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

// Where the scene tests leave pictures to look at.
inline std::string screenshotPath(const std::string& name) {
    std::string directory = std::string(QUBERON_BIN_DIR) + "/../screenshots";
    std::filesystem::create_directories(directory);
    return directory + "/scenes_" + name + ".bmp";
}
