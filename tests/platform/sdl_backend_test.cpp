// The SDL2 backend on SDL's offscreen video driver (no screen needed): one native window showing
// the composed screen at a whole scale, pointer events mapped back to the window under them, the
// backend's own keys kept from the program, and the desktop's close request.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/mmsystem.h"
#include "platform/sdl/palette_scaler.h"
#include "platform/settings.h"
#include "platform/win16.h"
#include "tests/support/windows.h"

namespace {

using Got = testsupport::TakenMessage;
std::vector<Got> got;

LRESULT sdlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_KEYDOWN || message == WM_CHAR ||
        message == WM_SYSKEYUP || message == WM_SYSKEYDOWN || message == WM_CLOSE) {
        got.push_back(testsupport::takenMessage(hwnd, message, wParam, lParam));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class SdlBackend : public ::testing::Test {
protected:
    std::filesystem::path config;

    void SetUp() override {
        headlessReset();
        config = std::filesystem::temp_directory_path() / ("quberon-sdl-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("QUBERON_SCALE", "3", 1);
        if (!selectSdlBackend()) GTEST_SKIP() << "SDL's offscreen driver is not available";
        got.clear();
        testsupport::registerTestClass("SDLTEST", sdlProc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }
    void TearDown() override {
        for (HWND h : allTopLevelWindows()) DestroyWindow(h);
        unsetenv("QUBERON_SCALE");
        selectHeadlessBackend();
        headlessReset();
        setSoundMuted(false);
        std::filesystem::remove_all(config);
    }
    void drain() {
        MSG m;
        for (int i = 0; i < 100 && PeekMessage(&m, 0, 0, 0, PM_REMOVE); ++i) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        presentDirtyWindows();
    }
    // Every native window the backend has open.
    static std::vector<SDL_Window*> nativeWindows() {
        std::vector<SDL_Window*> all;
        for (Uint32 id = 1; id < 256; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) all.push_back(w);
        return all;
    }
    static SDL_Window* native() {
        std::vector<SDL_Window*> all = nativeWindows();
        return all.size() == 1 ? all[0] : nullptr;
    }
    static void push(Uint32 type, SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void tap(SDL_Keycode key, Uint16 mod) {
        push(SDL_KEYDOWN, key, mod);
        push(SDL_KEYUP, key, mod);
    }
    static SDL_Point size() {
        SDL_Point p{0, 0};
        SDL_GetWindowSize(native(), &p.x, &p.y);
        return p;
    }
};

// A main window and a dialog over it share one native window; a click lands in the dialog at the
// pixel it covers, and the presented pixels are the screen's, scaled.
TEST_F(SdlBackend, OneNativeWindowShowsEveryWindowScaled) {
    HWND main = CreateWindow("SDLTEST", "Main", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 540, 365, 0, 0, 0, nullptr);
    ShowWindow(main, SW_SHOW);
    HWND dialog = CreateWindow("SDLTEST", "Dialog", WS_POPUP, 100, 50, 120, 80, main, 0, 0, nullptr);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(main);
    UpdateWindow(dialog);
    drain();
    ASSERT_EQ(nativeWindows().size(), 1u);
    EXPECT_STREQ(SDL_GetWindowTitle(native()), "Main");
    EXPECT_EQ(size().x, 3 * 531);
    EXPECT_EQ(size().y, 3 * 340);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 3 * (100 + 25) + 2;  // inside screen pixel 125, 57: dialog pixel 25, 7
    e.button.y = 3 * (50 + 7) + 1;
    SDL_PushEvent(&e);
    drain();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().hwnd, dialog);
    EXPECT_EQ(got.back().message, (UINT)WM_LBUTTONDOWN);
    EXPECT_EQ(got.back().x, 25);
    EXPECT_EQ(got.back().y, 7);

    // A red block drawn in the dialog shows as 3 x 3 red pixels per screen pixel.
    HDC dc = GetDC(dialog);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT block{10, 10, 12, 12};
    FillRect(dc, &block, red);
    ReleaseDC(dialog, dc);
    DeleteObject(red);
    drain();
    SDL_Surface* ws = SDL_GetWindowSurface(native());
    ASSERT_NE(ws, nullptr);
    ASSERT_EQ(ws->format->BytesPerPixel, 4);
    auto at = [&](int x, int y) {
        uint32_t p = ((uint32_t*)((uint8_t*)ws->pixels + (size_t)y * ws->pitch))[x];
        uint8_t r, g, b;
        SDL_GetRGB(p, ws->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    EXPECT_EQ(at(3 * 110, 3 * 60), 0xFF0000);
    EXPECT_EQ(at(3 * 112 - 1, 3 * 62 - 1), 0xFF0000);
    EXPECT_EQ(at(3 * 112, 3 * 62), 0xFFFFFF);
}

// Ctrl+Minus, Ctrl+M and Alt+Enter act on the display and the sound, never on the program; the
// choice is remembered in the settings file.
TEST_F(SdlBackend, BackendKeysNeverReachTheProgram) {
    unsetenv("QUBERON_SCALE");  // the scale keys change a scale that is not fixed
    HWND h = CreateWindow("SDLTEST", "keys", WS_POPUP, 0, 0, 50, 40, 0, 0, 0, nullptr);
    ShowWindow(h, SW_SHOW);
    SetFocus(h);
    ASSERT_NE(native(), nullptr);
    SDL_Point before = size();
    tap(SDLK_PLUS, KMOD_LCTRL);
    tap(SDLK_MINUS, KMOD_LCTRL);
    tap(SDLK_m, KMOD_LCTRL);
    tap(SDLK_a, KMOD_NONE);
    drain();
    std::vector<WPARAM> keys;
    for (const Got& g : got)
        if (g.message == WM_KEYDOWN) keys.push_back(g.wParam);
    EXPECT_EQ(keys, std::vector<WPARAM>{'A'});
    EXPECT_LE(size().x, before.x);
    EXPECT_EQ(size().x % 531, 0);
    EXPECT_TRUE(soundMuted());
    DisplaySettings saved = loadSettings(settingsPath());
    EXPECT_TRUE(saved.mute);
    EXPECT_EQ(saved.scale, size().x / 531);

    // Alt+Enter, twice: the program sees Alt go down but never an Alt tap that opens a menu.
    got.clear();
    for (int i = 0; i < 2; ++i) {
        push(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT);
        tap(SDLK_RETURN, KMOD_LALT);
        push(SDL_KEYUP, SDLK_LALT, KMOD_NONE);
        drain();
    }
    int sysUps = 0, returns = 0;
    for (const Got& g : got) {
        sysUps += g.message == WM_SYSKEYUP;
        returns += g.wParam == VK_RETURN;
    }
    EXPECT_EQ(sysUps, 0);
    EXPECT_EQ(returns, 0);
    EXPECT_GE(GetKeyState(VK_MENU), 0);
}

// The window's keys are kept whole, with the text SDL makes of them: Ctrl+Plus in an edit changes
// the scale, not the text, and no window of the layer sees a key or a character of it.
TEST_F(SdlBackend, WindowKeysTypeNothingIntoAnEdit) {
    registerControlClasses();
    HWND h = CreateWindow("SDLTEST", "keys", WS_POPUP, 0, 0, 200, 60, 0, 0, 0, nullptr);
    HWND edit = CreateWindow("EDIT", "Big Co", WS_CHILD | WS_VISIBLE, 5, 5, 150, 20, h, (HMENU)7, 0, nullptr);
    ShowWindow(h, SW_SHOW);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(6, 6));
    auto text = [](const char* t) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", t);
        SDL_PushEvent(&e);
    };
    struct WindowKey {
        SDL_Keycode key;
        Uint16 mod;
        const char* typed;  // what SDL types for it, if anything
    };
    const WindowKey keys[] = {{SDLK_EQUALS, KMOD_LCTRL | KMOD_LSHIFT, "+"}, {SDLK_PLUS, KMOD_LCTRL, "+"},
                              {SDLK_KP_PLUS, KMOD_LCTRL, "+"},           {SDLK_MINUS, KMOD_LCTRL, "-"},
                              {SDLK_KP_MINUS, KMOD_LCTRL, "-"},          {SDLK_m, KMOD_LCTRL, "m"},
                              {SDLK_m, KMOD_LCTRL, "m"},                 {SDLK_F11, KMOD_NONE, nullptr},
                              {SDLK_F11, KMOD_NONE, nullptr},            {SDLK_RETURN, KMOD_LALT, nullptr},
                              {SDLK_RETURN, KMOD_LALT, nullptr}};
    for (const WindowKey& k : keys) {
        push(SDL_KEYDOWN, k.key, k.mod);
        if (k.typed) text(k.typed);
        push(SDL_KEYUP, k.key, k.mod);
        drain();
    }
    // A plain key afterwards still types.
    push(SDL_KEYDOWN, SDLK_x, KMOD_NONE);
    text("x");
    push(SDL_KEYUP, SDLK_x, KMOD_NONE);
    drain();
    char typed[32] = {};
    GetWindowText(edit, typed, sizeof typed);
    EXPECT_STREQ(typed, "Big Cox");
    EXPECT_FALSE(soundMuted());  // muted and back
}

// Ctrl+Plus stops at the largest whole scale whose window fits the usable area; a change of scale
// keeps the window's centre, moved back into the usable area where it would run off it.
TEST_F(SdlBackend, TheScaleStaysOnTheScreen) {
    HWND h = CreateWindow("SDLTEST", "scale", WS_POPUP, 0, 0, 50, 40, 0, 0, 0, nullptr);
    ShowWindow(h, SW_SHOW);
    ASSERT_NE(native(), nullptr);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    ASSERT_LT(usable.w, 2 * 531) << "the test wants a display on which scale 2 does not fit";
    auto frame = [] {
        SDL_Rect r{};
        SDL_GetWindowPosition(native(), &r.x, &r.y);
        SDL_GetWindowSize(native(), &r.w, &r.h);
        return r;
    };
    // At scale 3 (fixed by the test, larger than the display), near the top left: Ctrl+Minus to 2
    // keeps the window on the display as far as it can, its left edge at the display's.
    SDL_SetWindowPosition(native(), 10, 20);
    tap(SDLK_MINUS, KMOD_LCTRL);
    drain();
    SDL_Rect two = frame();
    EXPECT_EQ(two.w, 2 * 531);
    EXPECT_EQ(two.x, usable.x);
    EXPECT_GE(two.y, usable.y);
    EXPECT_LE(two.y + two.h, usable.y + usable.h);
    // To 1: the centre stays where it was, and all of the window is on the display.
    tap(SDLK_MINUS, KMOD_LCTRL);
    drain();
    SDL_Rect one = frame();
    EXPECT_EQ(one.w, 531);
    EXPECT_EQ(one.x + one.w / 2, two.x + two.w / 2);
    EXPECT_EQ(one.y + one.h / 2, two.y + two.h / 2);
    EXPECT_TRUE(one.x >= usable.x && one.y >= usable.y && one.x + one.w <= usable.x + usable.w &&
                one.y + one.h <= usable.y + usable.h);
    // Ctrl+Plus: scale 2 does not fit the display, so the window stays as it is.
    tap(SDLK_PLUS, KMOD_LCTRL);
    drain();
    EXPECT_EQ(frame().w, 531);
    EXPECT_EQ(frame().x, one.x);
}

// The desktop's close request goes to the main window even while a dialog has disabled it.
TEST_F(SdlBackend, CloseRequestReachesTheMainWindowUnderADialog) {
    HWND main = CreateWindow("SDLTEST", "Main", WS_OVERLAPPEDWINDOW, 0, 0, 540, 365, 0, 0, 0, nullptr);
    ShowWindow(main, SW_SHOW);
    HWND dialog = CreateWindow("SDLTEST", "Dialog", WS_POPUP, 100, 50, 120, 80, main, 0, 0, nullptr);
    ShowWindow(dialog, SW_SHOW);
    EnableWindow(main, FALSE);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    drain();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().hwnd, main);
    EXPECT_EQ(got.back().message, (UINT)WM_CLOSE);
}

}  // namespace

// The table conversion writes exactly the pixels of the plain one, pixel by pixel, at every scale,
// for widths around its step of eight pixels, rows of odd pitch and colour bytes with high bits set
// (only the low four bits are the colour), and touches nothing outside the scaled rectangle.
TEST(PaletteScaler, WritesThePlainConversionsPixels) {
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | (uint32_t)(i * 0x10203 + 0x5A);
    const int srcPitch = 37, rows = 5;
    std::vector<uint8_t> src((size_t)srcPitch * rows);
    uint32_t seed = 7;
    for (uint8_t& p : src) {
        seed = seed * 1103515245u + 12345u;
        p = uint8_t(seed >> 13);
    }
    for (int scale = 1; scale <= PaletteScaler::MOST_SCALE; ++scale) {
        PaletteScaler scaler;
        scaler.configure(colours, scale);
        for (int width : {0, 1, 7, 8, 9, 15, 16, 17, 31}) {
            for (int x0 : {0, 3}) {
                const size_t pitch = (size_t)(40 * scale + 3) * 4;  // bytes, not a whole number of rows
                const size_t words = pitch / 4 * rows * scale + 8;
                std::vector<uint32_t> want(words, 0xDEADBEEF), got(words, 0xDEADBEEF);
                plainScaledWrite(colours, scale, src.data() + x0, srcPitch, width, rows, want.data() + 1, pitch);
                scaler.write(src.data() + x0, srcPitch, width, rows, got.data() + 1, pitch);
                ASSERT_EQ(got, want) << "scale " << scale << ", width " << width << ", from x " << x0;
            }
        }
    }
    // The plain conversion itself: a pixel of colour byte 0x13 is colour 3, scale x scale times.
    const uint8_t one = 0x13;
    uint32_t out[4] = {};
    plainScaledWrite(colours, 2, &one, 1, 1, 1, out, 8);
    EXPECT_EQ(out[0], colours[3]);
    EXPECT_EQ(out[3], colours[3]);
}
