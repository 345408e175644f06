// Input from the backends: the pointer mapped to the window under it (or the capture), the
// non-client strip, double clicks, activation by click, keys to the focus, and the keyboard state.
#include <algorithm>
#include <cstdlib>

#include "platform/internal/core_state.h"
#include "platform/internal/input_hook.h"
#include "platform/msgbox.h"

Window* deepestWindowAt(Window* top, int clientX, int clientY);

namespace {

UINT mouseFlags() {
    CoreState& c = core();
    UINT f = 0;
    if (c.keyDown[VK_LBUTTON]) f |= MK_LBUTTON;
    if (c.keyDown[VK_RBUTTON]) f |= MK_RBUTTON;
    if (c.keyDown[VK_SHIFT]) f |= MK_SHIFT;
    if (c.keyDown[VK_CONTROL]) f |= MK_CONTROL;
    return f;
}

void postInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CoreState& c = core();
    MSG m{hwnd, message, wParam, lParam, backend()->now(), c.cursorPos};
    // Pointer moves are merged: only the latest position of a run of moves waits in the queue.
    if ((message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) && !c.queue.empty() &&
        c.queue.back().message == message && c.queue.back().hwnd == hwnd) {
        c.queue.back() = m;
        return;
    }
    c.queue.push_back(m);
}

// Keeps the pointer inside the ClipCursor rectangle; returns true when it had to be moved.
bool clampToClip(POINT* screen) {
    CoreState& c = core();
    if (!c.cursorClip) return false;
    const RECT& r = c.cursorClipRect;
    int x = std::clamp<int>(screen->x, r.left, std::max<int>(r.left, r.right - 1));
    int y = std::clamp<int>(screen->y, r.top, std::max<int>(r.top, r.bottom - 1));
    bool moved = x != screen->x || y != screen->y;
    screen->x = (int16_t)x;
    screen->y = (int16_t)y;
    return moved;
}

// Updates the pointer position from framebuffer pixels of `top`, clipped, and gives back the
// (possibly clipped) framebuffer position.
void trackPointer(Window* top, int* x, int* y) {
    CoreState& c = core();
    POINT s{(int16_t)(top->x + *x), (int16_t)(top->y + *y)};
    bool moved = clampToClip(&s);
    c.cursorPos = s;
    *x = s.x - top->x;
    *y = s.y - top->y;
    if (moved) backend()->cursorWarped();
}

struct MouseTarget {
    HWND hwnd = 0;
    bool nonClient = false;
    int x = 0, y = 0;  // client pixels of hwnd, or window pixels for the strip
};

MouseTarget routeMouse(Window* top, int x, int y) {
    CoreState& c = core();
    MouseTarget t;
    if (Window* cap = windowFromHandle(c.capture)) {
        POINT o = clientOriginInSurface(cap);
        Window* capTop = topLevelOf(cap);
        t.hwnd = cap->hwnd;
        t.x = x + top->x - capTop->x - o.x;
        t.y = y + top->y - capTop->y - o.y;
        return t;
    }
    if (!top->enabled || !top->visible) return t;
    int cx = x - top->ncLeft, cy = y - top->ncTop;
    if (cx < 0 || cy < 0 || cx >= top->clientWidth() || cy >= top->clientHeight()) {
        if (x >= 0 && y >= 0 && x < top->width && y < top->height) {
            t.hwnd = top->hwnd;
            t.nonClient = true;
            t.x = x;
            t.y = y;
        }
        return t;
    }
    Window* w = deepestWindowAt(top, cx, cy);
    POINT o = clientOriginInSurface(w);
    t.hwnd = w->hwnd;
    t.x = x - o.x;
    t.y = y - o.y;
    return t;
}

bool isDoubleClick(HWND hwnd, int button, int x, int y) {
    CoreState& c = core();
    Window* w = windowFromHandle(hwnd);
    DWORD now = backend()->now();
    bool dbl = w != nullptr && (w->windowClass->wc.style & CS_DBLCLKS) && c.lastClickWindow == hwnd &&
               c.lastClickButton == button && now - c.lastClickTime <= GetDoubleClickTime() &&
               std::abs(x - c.lastClickPos.x) <= 4 && std::abs(y - c.lastClickPos.y) <= 4;
    if (dbl) {
        c.lastClickWindow = 0;
    } else {
        c.lastClickWindow = hwnd;
        c.lastClickButton = button;
        c.lastClickTime = now;
        c.lastClickPos = POINT{(int16_t)x, (int16_t)y};
    }
    return dbl;
}

// A click on a window that is not the active one first asks it whether to activate (and whether
// to let the click through).
bool activateByClick(Window* top, const MouseTarget& t, UINT message) {
    CoreState& c = core();
    if (c.active == top->hwnd) return true;
    LRESULT r = SendMessage(t.hwnd, WM_MOUSEACTIVATE, top->hwnd,
                            MAKELPARAM(t.nonClient ? HTMENU : HTCLIENT, message));
    if (r == MA_NOACTIVATE || r == MA_NOACTIVATEANDEAT) return r == MA_NOACTIVATE;
    if (IsWindow(top->hwnd)) SetActiveWindow(top->hwnd);
    return r != MA_ACTIVATEANDEAT;
}

LPARAM keyLParam(bool down, bool wasDown) {
    LONG lp = 1;
    if (core().keyDown[VK_MENU]) lp |= KF_ALTDOWN_BIT;
    if (wasDown) lp |= KF_REPEAT_BIT;
    if (!down) lp |= KF_UP_BIT;
    return (LPARAM)lp;
}

// Keys go to the focus window, whichever native window the desktop gave them to: one program has
// one keyboard focus. Without a focus they go to the active window, else to the window they came to.
HWND keyTarget(Window* top) {
    CoreState& c = core();
    Window* f = windowFromHandle(c.focus);
    if (f == nullptr) f = windowFromHandle(c.active);
    if (f == nullptr) f = top;
    if (f == nullptr || !f->enabled) return 0;
    Window* t = topLevelOf(f);
    if (t == nullptr || !t->enabled) return 0;
    return f->hwnd;
}

// A dialog with a caption is moved by it: the press on the caption takes hold, and the window
// follows the pointer (kept on the screen) until the button comes up.
bool onCaption(Window* top, int x, int y) {
    bool captioned = (top->style & WS_CAPTION) == WS_CAPTION && !(top->style & WS_THICKFRAME);
    return captioned && top->ncLeft > 0 && top->ncTop > top->ncLeft && x >= 0 && x < top->width && y >= top->ncLeft &&
           y < top->ncTop;
}

void followPointer() {
    CoreState& c = core();
    Window* w = windowFromHandle(c.moving);
    if (w == nullptr) return;
    int x = std::clamp<int>(c.cursorPos.x - c.moveGrab.x, -w->width + 24, screenWidth() - 24);
    int y = std::clamp<int>(c.cursorPos.y - c.moveGrab.y, 0, screenHeight() - w->ncTop);
    if (x != w->x || y != w->y) SetWindowPos(w->hwnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}


// ---- The press in progress.

void beginPress(int button) {
    CoreState& c = core();
    c.pressButton = button;
    c.pressWindow = 0;
    c.pressSpent = true;  // until a window takes it
}

void endPress() {
    CoreState& c = core();
    c.pressButton = -1;
    c.pressWindow = 0;
    c.pressSpent = false;
}

// The window that took the press, while it can still take input; nullptr when there is no press,
// an explicit capture rules, or the window closed, was hidden or disabled since.
Window* pressTaker() {
    CoreState& c = core();
    if (c.capture != 0 || c.pressButton < 0 || c.pressSpent) return nullptr;
    Window* w = windowFromHandle(c.pressWindow);
    if (w == nullptr || w->destroying) return nullptr;
    Window* top = topLevelOf(w);
    if (top == nullptr || !top->visible || !top->enabled || !w->enabled) return nullptr;
    return w;
}

// The pointer at window pixels (x, y) of `top`, given to the press's window: in its client
// pixels, or in the strip above its client area when the pointer is there.
MouseTarget routeToPress(Window* top, int x, int y) {
    MouseTarget t;
    Window* w = pressTaker();
    if (w == nullptr) return t;
    Window* wTop = topLevelOf(w);
    int sx = x + top->x - wTop->x, sy = y + top->y - wTop->y;
    t.hwnd = w->hwnd;
    int cx = sx - wTop->ncLeft, cy = sy - wTop->ncTop;
    bool inClient = cx >= 0 && cy >= 0 && cx < wTop->clientWidth() && cy < wTop->clientHeight();
    bool inWindow = sx >= 0 && sy >= 0 && sx < wTop->width && sy < wTop->height;
    if (w == wTop && !inClient && inWindow) {
        t.nonClient = true;
        t.x = sx;
        t.y = sy;
        return t;
    }
    POINT o = clientOriginInSurface(w);
    t.x = sx - o.x;
    t.y = sy - o.y;
    return t;
}

void postButton(const MouseTarget& t, int button, bool down, UINT message = 0) {
    if (t.hwnd == 0) return;
    UINT base = button == 0 ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    if (message == 0) message = down ? base : base + 1;
    if (t.nonClient) {
        if (button != 0) return;
        UINT nc = message == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN
                  : message == WM_LBUTTONUP ? WM_NCLBUTTONUP
                                            : WM_NCLBUTTONDBLCLK;
        postInput(t.hwnd, nc, HTMENU, MAKELPARAM(t.x, t.y));
        return;
    }
    postInput(t.hwnd, message, mouseFlags(), MAKELPARAM(t.x, t.y));
}

// A second press within the double-click time and four pixels of a click that closed its window.
bool restOfSpentClick() {
    CoreState& c = core();
    if (!c.spentClickKnown) return false;
    c.spentClickKnown = false;
    DWORD now = backend()->now();
    return now - c.spentClickTime <= GetDoubleClickTime() && std::abs(c.cursorPos.x - c.spentClickPos.x) <= 4 &&
           std::abs(c.cursorPos.y - c.spentClickPos.y) <= 4;
}

// The matching release goes to the window that took the press, and to nobody when that window
// closed (the click closed it: it is spent), went away or was disabled meanwhile; a window that
// came up under the pointer during the press never gets it. An explicit capture still takes it.
void releasePress(Window* top, int x, int y, int button) {
    CoreState& c = core();
    if (c.capture != 0 || c.pressButton < 0) {
        if (button == c.pressButton) endPress();
        MouseTarget t = routeMouse(top, x, y);
        postButton(t, button, false);
        return;
    }
    if (button != c.pressButton) {
        if (!c.pressSpent && pressTaker() != nullptr) postButton(routeToPress(top, x, y), button, false);
        return;
    }
    const bool closed = !c.pressSpent && !IsWindow(c.pressWindow);
    MouseTarget t = routeToPress(top, x, y);
    endPress();
    if (closed) {
        c.spentClickKnown = true;
        c.spentClickTime = backend()->now();
        c.spentClickPos = c.cursorPos;
    }
    postButton(t, button, false);
}

}  // namespace

void inputMouseMove(Window* top, int x, int y) {
    if (top == nullptr || !acceptInput(InputKind::MOVE, top, x, y)) return;
    trackPointer(top, &x, &y);
    if (core().moving != 0) {
        followPointer();
        return;
    }
    hintPointerMoved(top, x, y);
    MouseTarget t = pressTaker() != nullptr ? routeToPress(top, x, y) : routeMouse(top, x, y);
    if (t.hwnd == 0) return;
    postInput(t.hwnd, t.nonClient ? WM_NCMOUSEMOVE : WM_MOUSEMOVE,
              t.nonClient ? (WPARAM)HTMENU : mouseFlags(), MAKELPARAM(t.x, t.y));
}

void inputMouseButton(Window* top, int x, int y, int button, bool down) {
    if (top == nullptr || !acceptInput(InputKind::BUTTON, top, x, y, button, down)) return;
    CoreState& c = core();
    trackPointer(top, &x, &y);
    if (down) hintInput();
    c.keyDown[button == 0 ? VK_LBUTTON : VK_RBUTTON] = down ? 1 : 0;
    if (c.moving != 0) {
        followPointer();
        if (!down && button == 0) c.moving = 0;
        return;
    }
    if (!down) {
        releasePress(top, x, y, button);
        return;
    }
    // A second button during a press goes where the first went. A press of the button already
    // held means its release was lost: the old press ends and this one starts afresh.
    if (c.pressButton == button) endPress();
    if (c.pressButton >= 0) {
        if (c.pressSpent || pressTaker() == nullptr) return;
        MouseTarget t = routeToPress(top, x, y);
        postButton(t, button, true);
        return;
    }
    beginPress(button);
    // The rest of a double click whose first click closed its window is spent.
    if (restOfSpentClick()) return;
    // The owner of a modal dialog takes no input; a press on it beeps.
    if (c.capture == 0 && top->visible && !top->enabled) {
        MessageBeep(0);
        return;
    }
    if (button == 0 && c.capture == 0 && top->enabled && onCaption(top, x, y)) {
        if (c.active != top->hwnd) SetActiveWindow(top->hwnd);
        c.moving = top->hwnd;
        c.moveGrab = POINT{(int16_t)x, (int16_t)y};
        endPress();
        return;
    }
    MouseTarget t = routeMouse(top, x, y);
    if (t.hwnd == 0) return;
    UINT base = button == 0 ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    UINT message = isDoubleClick(t.hwnd, button, t.x, t.y) ? base + 2 : base;  // WM_xBUTTONDBLCLK
    if (c.capture == 0 && !activateByClick(top, t, message)) return;
    if (!IsWindow(t.hwnd)) return;
    c.pressSpent = false;
    c.pressWindow = t.hwnd;
    postButton(t, button, true, message);
}

void inputKey(Window* top, UINT vk, bool down) {
    if (!acceptInput(InputKind::KEY, top, int(vk), down)) return;
    CoreState& c = core();
    vk &= 0xFF;
    if (down) hintInput();
    bool wasDown = c.keyDown[vk] != 0;
    c.keyDown[vk] = down ? 1 : 0;
    HWND target = keyTarget(top);
    if (target == 0) return;
    bool alt = c.keyDown[VK_MENU] != 0 || vk == VK_MENU;
    bool ctrl = c.keyDown[VK_CONTROL] != 0;
    bool sys = (alt && !ctrl) || vk == VK_F10;
    UINT message = sys ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    postInput(target, message, vk, keyLParam(down, wasDown));
}

void inputKeyStateOnly(UINT vk, bool down) {
    if (!acceptInput(InputKind::KEY_STATE, nullptr, int(vk), down)) return;
    core().keyDown[vk & 0xFF] = down ? 1 : 0;
}

void inputChar(Window* top, unsigned ch) {
    if (!acceptInput(InputKind::CHAR, top, int(ch))) return;
    if (ch == 0 || ch > 0xFF) return;
    CoreState& c = core();
    if (c.keyDown[VK_MENU] && !c.keyDown[VK_CONTROL]) return;  // Alt+letter is a menu key
    HWND target = keyTarget(top);
    if (target == 0) return;
    postInput(target, WM_CHAR, ch, 1);
}

void inputClose(Window* top) {
    if (!acceptInput(InputKind::CLOSE, top)) return;
    if (top == nullptr || !top->enabled) return;
    postInput(top->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool inputCloseRequest() {
    Window* w = desktopWindow();
    if (w == nullptr) return false;
    postInput(w->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}
