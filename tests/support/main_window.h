// What the scene, view and office-life fixtures share: a plain main window on the headless
// backend with the hit rectangles and the pictures loaded, and readers of the framebuffer, of
// pictures drawn on their own and of the sound log. Header-only: this folder is no test program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/headless_sound.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/mouse.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sim/runtime.h"
#include "view/pictures.h"

namespace testsupport {

// The palette index of a colour the layer reports (exact standard-palette colours only), -1 for
// any other.
inline int standardPaletteIndex(COLORREF colour) {
    static const COLORREF colours[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        if (colours[i] == colour) return i;
    return -1;
}

// The layer reset and a new game in a zeroed record (as a new process holds it: nothing carries
// over from another test), the generator seeded with `seed`.
inline void newGame(uint32_t seed) {
    headlessReset();
    game = GameState{};
    initGameState();
    seedRandom(seed);
}

// No notice waits, memory is plentiful and no name font is made yet.
inline void clearShellState() {
    pictures().lowMemory = 0;
    mainView().nameFont = 0;
    SimRun& run = simRun();
    run.headlinesPending = run.strikePending = run.bankruptPending = run.auditPending = run.terroristPending = 0;
}

// No elevator ride waits.
inline void resetLifeState() { mainView().elevatorRidePending = 0; }

// Opens a shown 540 x `height` main window of a class of its own with procedure `procedure`, lays
// it out as the main window's creation does (hit rectangles and gauges), loads the pictures and
// empties the sound log. With `paintNow` the first
// paint happens before the log is emptied.
inline HWND openMainWindow(const char* className, WNDPROC_FN procedure, int height, bool paintNow) {
    WNDCLASS wc{};
    wc.lpfnWndProc = procedure;
    wc.lpszClassName = className;
    RegisterClass(&wc);
    HWND window = CreateWindow(className, "Quberon", WS_OVERLAPPED, 0, 0, 540, height, 0, 0, 0, nullptr);
    app().mainWindow = window;
    app().instance = 0;
    layOutMainWindow();
    loadPictures(app().instance);
    ShowWindow(window, SW_SHOW);
    if (paintNow) UpdateWindow(window);
    headlessClearSoundLog();
    return window;
}

inline void closeMainWindow(HWND window) {
    freePictures();
    if (window != 0) DestroyWindow(window);
    app().mainWindow = 0;
}

// Invalidates the whole client area and paints it at once.
inline void repaintAll(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

// Fills the client area with one colour outside any paint, so untouched pixels can be told.
inline void fillClient(HWND window, COLORREF colour) {
    HDC dc = GetDC(window);
    RECT all;
    GetClientRect(window, &all);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

// The names of the waves played since the log was emptied, in order.
inline std::vector<std::string> waveNames() {
    std::vector<std::string> names;
    for (const SoundLogEntry& entry : headlessSoundLog())
        if (entry.call == SoundCall::WAVE && !entry.name.empty()) names.push_back(entry.name);
    return names;
}

inline int countWave(const std::string& name) {
    int count = 0;
    for (const std::string& n : waveNames()) count += n == name;
    return count;
}

// `width` x `height` of a picture as the scene code draws it (the real picture, or the
// placeholder of a missing one), read back row by row as palette indices.
inline std::vector<int> drawnPictureIndices(HBITMAP picture, int width, int height, int srcX = 0,
                                            int srcY = 0, uint8_t fill = 7) {
    HDC memory = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(memory, width, height);
    HGDIOBJ previous = SelectObject(memory, canvas);
    drawPicture(memory, 0, 0, width, height, picture, srcX, srcY, fill);
    std::vector<int> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = standardPaletteIndex(GetPixel(memory, x, y));
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
    return pixels;
}

}  // namespace testsupport
