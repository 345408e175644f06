// Window geometry, per-window data, activation, focus, capture and the keyboard state.
#include <algorithm>
#include <cstring>

#include "platform/internal/core_state.h"

namespace {

void bumpGeometry() { ++core().geometryGeneration; }

// Callers add in int and the sum is narrowed to 16 bits only here, so an edge past 32767 wraps:
// 40000 becomes -25536.
RECT makeRect(int l, int t, int r, int b) {
    return RECT{(int16_t)l, (int16_t)t, (int16_t)r, (int16_t)b};
}

// The top-level window's surface sits at its own position on the screen.
POINT screenOriginOfClient(Window* w) {
    // For a client origin of (4, 20) in the surface and a top-level window at (100, 50), the
    // result is (104, 70).
    POINT origin = clientOriginInSurface(w);
    if (Window* top = topLevelOf(w)) {
        origin.x = (int16_t)(origin.x + top->x);
        origin.y = (int16_t)(origin.y + top->y);
    }
    return origin;
}

}  // namespace

// The rectangle starts at (0, 0). A window smaller than its frame gives an empty rectangle instead
// of a negative one, and so does an unknown handle.
void GetClientRect(HWND hwnd, RECT* rect) {
    if (rect == nullptr) return;
    Window* w = windowFromHandle(hwnd);
    *rect = w == nullptr ? makeRect(0, 0, 0, 0)
                         : makeRect(0, 0, std::max(0, w->clientWidth()),
                                    std::max(0, w->clientHeight()));
}

void GetWindowRect(HWND hwnd, RECT* rect) {
    if (rect == nullptr) return;
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) {
        *rect = makeRect(0, 0, 0, 0);
        return;
    }
    if (!w->isChild()) {
        *rect = makeRect(w->x, w->y, w->x + w->width, w->y + w->height);
        return;
    }
    // A child's x and y are relative to its parent, so its corner has to be worked out through the
    // top-level window. A top-level window's own x and y are already screen coordinates.
    POINT o = screenOriginOfClient(w);
    *rect = makeRect(o.x, o.y, o.x + w->width, o.y + w->height);
}

void ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || point == nullptr) return;
    POINT o = screenOriginOfClient(w);
    point->x = (int16_t)(point->x + o.x);
    point->y = (int16_t)(point->y + o.y);
}

// Subtracts the same origin that ClientToScreen adds, so the two undo each other. With an unknown
// window the point is left as it was.
void ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || point == nullptr) return;
    POINT o = screenOriginOfClient(w);
    point->x = (int16_t)(point->x - o.x);
    point->y = (int16_t)(point->y - o.y);
}

// The second handle is ignored, so this call does not change the stacking order. FALSE means only
// that the window was unknown.
BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int width, int height, UINT flags) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return FALSE;
    // A masked position or size is replaced by the current one, which keeps moved or sized false
    // whatever was passed. That is why followPointer can pass 0, 0 as the size with SWP_NOSIZE.
    int nx = (flags & SWP_NOMOVE) ? w->x : x;
    int ny = (flags & SWP_NOMOVE) ? w->y : y;
    int nw = (flags & SWP_NOSIZE) ? w->width : std::max(0, width);
    int nh = (flags & SWP_NOSIZE) ? w->height : std::max(0, height);
    bool moved = nx != w->x || ny != w->y;
    bool sized = nw != w->width || nh != w->height;
    if (moved || sized) {
        bool redraw = (flags & SWP_NOREDRAW) == 0;
        // The area being left must be reported while x, y, width and height still hold the old
        // values. For a child it is the parent that repaints it, for a top-level window the
        // screen.
        if (w->isChild() && w->visible && redraw) {
            RECT old = makeRect(w->x, w->y, w->x + w->width, w->y + w->height);
            InvalidateRect(w->parent, &old, TRUE);
        }
        if (!w->isChild() && w->visible) damageScreen(w->x, w->y, w->x + w->width, w->y + w->height);
        w->x = nx;
        w->y = ny;
        w->width = nw;
        w->height = nh;
        bumpGeometry();
        // A pure move keeps the surface and its pixels. A resize marks the surface dirty itself,
        // after changing it.
        if (!w->isChild() && moved && !sized) markSurfaceDirty(w);
        if (!w->isChild()) {
            if (sized) {
                // The surface covers the whole window, frame included, and keeps at least one
                // pixel each way even when the window is 0 wide or high.
                w->surface->resize(std::max(1, nw), std::max(1, nh), PAL_WHITE);
                markSurfaceDirty(w);
            }
            backend()->windowMoved(*w);
        }
        // From here on the window's procedure runs and may destroy the window, so w may be used
        // only after a new IsWindow check. The new geometry is already stored, so handlers see it.
        if (moved) SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(nx, ny));
        if (sized && IsWindow(hwnd))
            SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(w->clientWidth(), w->clientHeight()));
        if (IsWindow(hwnd) && redraw) {
            if (!w->isChild() && sized) redrawNonClient(hwnd);
            if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
        }
    }
    // A window destroyed by its own handlers still counts as success, but there is nothing left to
    // show or hide. The show and hide flags work even when neither position nor size changed.
    if (!IsWindow(hwnd)) return TRUE;
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    SetWindowPos(hwnd, 0, x, y, width, height, SWP_NOZORDER | (repaint ? 0u : (UINT)SWP_NOREDRAW));
}

// Reorders the window among its siblings only, the end of the list being the top. It neither
// activates the window nor gives it the focus.
BOOL BringWindowToTop(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return FALSE;
    std::vector<HWND>* list = &core().topLevels;
    if (w->isChild()) {
        Window* p = windowFromHandle(w->parent);
        if (p == nullptr) return FALSE;
        list = &p->children;
    }
    // Removing the handle before appending it keeps it in the list just once.
    list->erase(std::remove(list->begin(), list->end(), hwnd), list->end());
    list->push_back(hwnd);
    bumpGeometry();
    return TRUE;
}

// ---- Per-window data.

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    switch (index) {
    case GWL_STYLE: return (LONG)w->style;
    case GWL_EXSTYLE: return (LONG)w->exStyle;
    case GWL_ID: return w->id;
    case GWL_USERDATA: return w->userData;
    case GWW_HINSTANCE: return (LONG)w->instance;
    case GWW_HWNDPARENT: return (LONG)(w->isChild() ? w->parent : w->owner);
    case GWL_WNDPROC: return 0;  // procedures are not 32-bit values here: use the window object
    default: break;
    }
    // All four bytes must lie inside the extra bytes: with 8 of them, index 4 is the last that
    // works and 5 gives 0. The sign is tested first because a negative index cast to size_t would
    // become huge.
    if (index < 0 || (size_t)index + 4 > w->extraBytes.size()) return 0;
    LONG v;
    memcpy(&v, w->extraBytes.data() + index, 4);
    return v;
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    LONG old = GetWindowLong(hwnd, index);
    switch (index) {
    case GWL_STYLE:
        w->style = (DWORD)value;
        // The visible and enabled fields mirror style bits and must follow each change of the
        // style. No message is sent and nothing is repainted here.
        w->visible = (w->style & WS_VISIBLE) != 0;
        w->enabled = (w->style & WS_DISABLED) == 0;
        ++core().geometryGeneration;
        return old;
    case GWL_EXSTYLE: w->exStyle = (DWORD)value; return old;
    case GWL_ID: w->id = value; return old;
    case GWL_USERDATA: w->userData = value; return old;
    default: break;
    }
    // A negative index without a case above ends here: nothing is stored and 0 is returned.
    if (index < 0 || (size_t)index + 4 > w->extraBytes.size()) return 0;
    memcpy(w->extraBytes.data() + index, &value, 4);
    return old;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    // Negative indexes share the LONG version's fields, and only the low 16 bits of the value come
    // back.
    if (index < 0) return (WORD)GetWindowLong(hwnd, index);
    if ((size_t)index + 2 > w->extraBytes.size()) return 0;
    WORD v;
    memcpy(&v, w->extraBytes.data() + index, 2);
    return v;
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    // The WORD is widened without sign, so 0xFFFF is stored as 65535, not -1.
    if (index < 0) return (WORD)SetWindowLong(hwnd, index, value);
    if ((size_t)index + 2 > w->extraBytes.size()) return 0;
    WORD old;
    memcpy(&old, w->extraBytes.data() + index, 2);
    memcpy(w->extraBytes.data() + index, &value, 2);
    return old;
}

// ---- Activation and focus.

HWND SetActiveWindow(HWND hwnd) {
    CoreState& c = core();
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    // A child cannot be active itself; its top-level window is activated in its place.
    w = topLevelOf(w);
    hwnd = w->hwnd;
    HWND old = c.active;
    if (old == hwnd) return old;
    // The old window is told while it is still recorded as active. Its handler may destroy the new
    // window, hence the check before WM_ACTIVATE is sent there.
    if (IsWindow(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(0, 0));
    c.active = hwnd;
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(0, 0));
    return IsWindow(old) ? old : 0;
}

// The stored handle may outlive its window, so a closed one reads as 0. GetFocus and GetCapture do
// the same.
HWND GetActiveWindow() { return IsWindow(core().active) ? core().active : 0; }

HWND SetFocus(HWND hwnd) {
    CoreState& c = core();
    HWND old = IsWindow(c.focus) ? c.focus : 0;
    if (hwnd != 0) {
        Window* w = windowFromHandle(hwnd);
        // A refused request returns 0, the same value as when no window had the focus before.
        if (w == nullptr || !w->enabled) return 0;
    }
    if (old == hwnd) return old;
    // Stored before WM_KILLFOCUS is sent, so the losing window already sees the new owner through
    // GetFocus.
    c.focus = hwnd;
    if (old != 0) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    // The WM_KILLFOCUS handler may itself move the focus or close the new window; WM_SETFOCUS is
    // sent only if the focus is still where this call put it.
    if (hwnd != 0 && c.focus == hwnd && IsWindow(hwnd)) {
        SendMessage(hwnd, WM_SETFOCUS, old, 0);
        Window* top = topLevelOf(windowFromHandle(hwnd));
        if (top != nullptr && c.active != top->hwnd && top->visible) SetActiveWindow(top->hwnd);
    }
    return old;
}

HWND GetFocus() { return IsWindow(core().focus) ? core().focus : 0; }

HWND SetCapture(HWND hwnd) {
    CoreState& c = core();
    HWND old = IsWindow(c.capture) ? c.capture : 0;
    // An unknown handle, 0 included, leaves the capture unchanged; ReleaseCapture is what clears
    // it.
    if (windowFromHandle(hwnd) == nullptr) return old;
    c.capture = hwnd;
    return old;
}

void ReleaseCapture() { core().capture = 0; }

HWND GetCapture() { return IsWindow(core().capture) ? core().capture : 0; }

int GetKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    // The cast through int16_t makes a held key -32768, so callers can test for a negative value,
    // as TranslateMessage does.
    return core().keyDown[vk] ? (int)(int16_t)0x8000 : 0;
}

int GetAsyncKeyState(int vk) { return GetKeyState(vk); }

UINT GetDoubleClickTime() { return 500; }
