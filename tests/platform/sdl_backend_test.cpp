// The SDL2 backend on SDL's offscreen video driver (no screen needed): native windows at a whole
// scale, pointer events mapped back to framebuffer pixels, and the backend's own keys kept from
// the program.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/internal/core.h"
#include "platform/win16.h"
#include "tests/support/windows.h"

namespace {

struct Got {
    UINT message;
    WPARAM wParam;
    int x, y;
};
std::vector<Got> got;

LRESULT sdlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_KEYDOWN || message == WM_CHAR ||
        message == WM_MOUSEMOVE || message == WM_SYSKEYUP || message == WM_SYSKEYDOWN) {
        got.push_back({message, wParam, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)});
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override {
        headlessReset();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("QUBERON_SCALE", "3", 1);
        if (!selectSdlBackend()) GTEST_SKIP() << "SDL's offscreen driver is not available";
        got.clear();
    }
    void TearDown() override {
        for (HWND h : allTopLevelWindows()) DestroyWindow(h);
        unsetenv("QUBERON_SCALE");
        selectHeadlessBackend();
        headlessReset();
    }
    void drain() {
        MSG m;
        for (int i = 0; i < 100 && PeekMessage(&m, 0, 0, 0, PM_REMOVE); ++i) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    static Uint32 windowId() {
        // The one native window the test made.
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_GetWindowFromID(id) != nullptr) return id;
        return 0;
    }
};

TEST_F(SdlBackend, WindowIsScaledAndPointerMapsBackToPixels) {
    EXPECT_EQ(currentBackendKind(), BackendKind::SDL);
    testsupport::registerTestClass("SDLTEST", sdlProc, GetStockObject(WHITE_BRUSH));
    HWND h = CreateWindow("SDLTEST", "sdl", WS_OVERLAPPEDWINDOW, 10, 10, 100, 60, 0, 0, 0, nullptr);
    setNonClientTop(h, 20);
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
    presentDirtyWindows();
    Uint32 id = windowId();
    ASSERT_NE(id, 0u);
    int w = 0, hh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(id), &w, &hh);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(hh, 180);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 3 * 25 + 2;        // inside framebuffer pixel 25
    e.button.y = 3 * (20 + 7) + 1;  // client row 7 under the 20-pixel strip
    SDL_PushEvent(&e);
    drain();
    ASSERT_FALSE(got.empty());
    const Got& down = got.back();
    EXPECT_EQ(down.message, (UINT)WM_LBUTTONDOWN);
    EXPECT_EQ(down.x, 25);
    EXPECT_EQ(down.y, 7);
}

TEST_F(SdlBackend, ScaleKeysNeverReachTheProgram) {
    testsupport::registerTestClass("SDLKEYS", sdlProc);
    HWND h = CreateWindow("SDLKEYS", "keys", WS_POPUP, 0, 0, 50, 40, 0, 0, 0, nullptr);
    ShowWindow(h, SW_SHOW);
    SetFocus(h);
    Uint32 id = windowId();
    ASSERT_NE(id, 0u);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = id;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_MINUS;
    e.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&e);
    e.key.keysym.sym = SDLK_a;
    e.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&e);
    drain();
    std::vector<WPARAM> keys;
    for (const Got& g : got)
        if (g.message == WM_KEYDOWN) keys.push_back(g.wParam);
    EXPECT_EQ(keys, std::vector<WPARAM>{'A'});
    int w = 0, hh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(id), &w, &hh);
    EXPECT_EQ(w, 100);  // Ctrl+Minus went from scale 3 to 2
    EXPECT_EQ(hh, 80);

    // Alt+Enter, twice: the program sees Alt go down but never an Alt tap that opens a menu.
    got.clear();
    for (int i = 0; i < 2; ++i) {
        SDL_Event k{};
        k.key.windowID = id;
        k.type = SDL_KEYDOWN;
        k.key.state = SDL_PRESSED;
        k.key.keysym.sym = SDLK_LALT;
        k.key.keysym.mod = KMOD_LALT;
        SDL_PushEvent(&k);
        k.key.keysym.sym = SDLK_RETURN;
        SDL_PushEvent(&k);
        k.type = SDL_KEYUP;
        k.key.state = SDL_RELEASED;
        SDL_PushEvent(&k);
        k.key.keysym.sym = SDLK_LALT;
        k.key.keysym.mod = KMOD_NONE;
        SDL_PushEvent(&k);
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

}  // namespace
