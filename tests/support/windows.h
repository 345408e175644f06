// Plain windows for the platform tests: a class registered in one call and a visible popup of
// its own class. Header-only: this folder is no test program.
#pragma once

#include "platform/win16.h"

namespace testsupport {

// Registers window class `name` with `procedure` and the `background` brush (0: none).
inline void registerTestClass(const char* name, WNDPROC_FN procedure, HBRUSH background = 0) {
    WNDCLASS wc{};
    wc.lpfnWndProc = procedure;
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

// A visible `width` x `height` popup at the screen's top-left corner, of class `name` registered
// here with `procedure` and `background`.
inline HWND openTestPopup(const char* name, const char* title, WNDPROC_FN procedure, HBRUSH background,
                          int width, int height) {
    registerTestClass(name, procedure, background);
    return CreateWindow(name, title, WS_POPUP | WS_VISIBLE, 0, 0, width, height, 0, 0, 0, nullptr);
}

// A message a test window's procedure took, with the point its lParam carries.
struct TakenMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    int x, y;
};
inline TakenMessage takenMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return {hwnd, message, wParam, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)};
}

}  // namespace testsupport
