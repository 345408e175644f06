// Default message handling, the non-client strip above the client area (the menu code paints and
// drives it through the hook table), system colours and metrics, and the harness notices.
#include <algorithm>
#include <cstring>

#include "platform/internal/gdi_state.h"

namespace {

void eraseBackground(HWND hwnd, HDC hdc) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return;
    HBRUSH brush = classBackgroundBrush(w);
    RECT r;
    // Only the clip box is filled, so a partial repaint does not touch the rest of the window.
    GetClipBox(hdc, &r);
    FillRect(hdc, &r, brush);
}

LRESULT setText(Window* w, LPCSTR text) {
    w->title = text != nullptr ? text : "";
    // Only top-level titles are passed to the backend; a child's text is just stored.
    if (!w->isChild()) backend()->windowTitled(*w);
    return TRUE;
}

LRESULT getText(Window* w, int size, LPSTR buffer) {
    if (buffer == nullptr || size <= 0) return 0;
    // One byte is kept for the terminator: "Options" read into a buffer of 5 gives "Opti" and
    // returns 4.
    int n = std::min<int>((int)w->title.size(), size - 1);
    memcpy(buffer, w->title.data(), n);
    buffer[n] = 0;
    return n;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return 0;
    CoreState& c = core();
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // An empty paint still marks the area as painted; without it WM_PAINT would keep coming
        // back.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        // Zero tells the sender that nothing was erased, as the class has no background brush.
        if (classBackgroundBrush(w) == 0) return 0;
        eraseBackground(hwnd, (HDC)wParam);
        return 1;
    }
    case WM_NCPAINT: {
        // With all insets zero there is no strip to paint.
        if (w->isChild() || w->ncTop + w->ncLeft + w->ncRight + w->ncBottom == 0) return 0;
        if (c.hooks.paint) {
            HDC dc = GetWindowDC(hwnd);
            c.hooks.paint(hwnd, dc);
            ReleaseDC(hwnd, dc);
        }
        return 0;
    }
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
        if (c.hooks.mouse && !w->isChild())
            c.hooks.mouse(hwnd, message, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam));
        if (message == WM_NCMOUSEMOVE) SetCursor(LoadCursor(0, IDC_ARROW));
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR: {
        // The key hook works on the top-level window, so a system key pressed while a child has
        // the focus is passed up to it.
        Window* top = topLevelOf(w);
        if (c.hooks.key && top != nullptr) c.hooks.key(top->hwnd, message, wParam, lParam);
        return 0;
    }
    case WM_SETCURSOR: {
        if (w->isChild() && w->parent != 0) {
            // The parent may choose first, as a dialog does for its controls.
            if (SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
            // The parent's handler may have destroyed this window, so the old pointer must not be
            // used before a new lookup.
            if ((w = windowFromHandle(hwnd)) == nullptr) return 0;
        }
        // A parent asked by the forwarding above finds its child's handle in wParam and answers
        // FALSE here, which lets the child go on to its own class cursor.
        if ((HWND)wParam != hwnd && w->hwnd != (HWND)wParam) return FALSE;
        HCURSOR cur = w->windowClass->wc.hCursor;
        if ((int16_t)LOWORD(lParam) == HTCLIENT && cur != 0) {
            SetCursor(cur);
            return TRUE;
        }
        return FALSE;
    }
    case WM_MOUSEACTIVATE: return MA_ACTIVATE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !w->isChild()) {
            Window* f = windowFromHandle(c.focus);
            // The focus moves only if it lies outside this window, so activation does not take it
            // away from a child that already has it.
            if (f == nullptr || topLevelOf(f) != w) SetFocus(hwnd);
        }
        return 0;
    case WM_SETTEXT: return setText(w, (LPCSTR)lParam);
    case WM_GETTEXT: return getText(w, (int)wParam, (LPSTR)lParam);
    case WM_GETTEXTLENGTH: return (LRESULT)w->title.size();
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are reserved for the system and must be masked
        // off: 0xF063 still counts as 0xF060, SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_CTLCOLOR: {
        HDC dc = (HDC)wParam;
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        // The colours are set on the control's device context, and the brush returned is the one
        // for its background.
        return (LRESULT)GetSysColorBrush(COLOR_WINDOW);
    }
    case WM_GETFONT: return 0;
    default: return 0;
    }
}

LRESULT CallWindowProc(WNDPROC_FN proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (proc == nullptr || !IsWindow(hwnd)) return 0;
    return proc(hwnd, message, wParam, lParam);
}

// ---- The non-client strip.

void setNonClientHooks(const NonClientHooks& hooks) { core().hooks = hooks; }
const NonClientHooks& nonClientHooks() { return core().hooks; }

// Changes the margins around the client area of a top-level window, then tells the window its new
// client size and repaints both areas.
void setNonClientInsets(HWND hwnd, int left, int top, int right, int bottom) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || w->isChild()) return;
    left = std::clamp(left, 0, w->width);
    // The left inset is settled first and the right one gets what remains: in a width of 100, 70
    // and 50 become 70 and 30. The client size can therefore not go negative.
    right = std::clamp(right, 0, w->width - left);
    top = std::clamp(top, 0, w->height);
    bottom = std::clamp(bottom, 0, w->height - top);
    // Unchanged insets stop here, so a WM_SIZE handler that sets the same values again does not
    // start an endless round.
    if (left == w->ncLeft && top == w->ncTop && right == w->ncRight && bottom == w->ncBottom) return;
    w->ncLeft = left;
    w->ncTop = top;
    w->ncRight = right;
    w->ncBottom = bottom;
    ++core().geometryGeneration;
    // Dropping the pending update loses nothing, because the whole client area is invalidated at
    // the end.
    w->update.clear();
    SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(w->clientWidth(), w->clientHeight()));
    // The WM_SIZE handler may have destroyed the window.
    if (!IsWindow(hwnd)) return;
    redrawNonClient(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void setNonClientTop(HWND hwnd, int pixels) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr) return;
    setNonClientInsets(hwnd, w->ncLeft, pixels, w->ncRight, w->ncBottom);
}

void redrawNonClient(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || w->isChild() || !w->visible) return;
    SendMessage(hwnd, WM_NCPAINT, 0, 0);
}

// ---- Harness notices.

void setWindowTemplateName(HWND hwnd, const char* name) {
    // A non-empty name also holds back the notice in notifyTopLevelShown, so such a window has to
    // be announced by a direct call to notifyWindowOpened.
    if (Window* w = windowFromHandle(hwnd)) w->templateName = name != nullptr ? name : "";
}

void notifyWindowOpened(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || w->openedNotified) return;
    // Set before the backend is called, so a nested or repeated call does not announce the window
    // twice.
    w->openedNotified = true;
    backend()->windowOpened(hwnd);
}

// Top-level windows made by the dialog manager announce themselves once ready; others when shown.
void notifyTopLevelShown(Window* w) {
    if (w == nullptr || !w->templateName.empty()) return;
    notifyWindowOpened(w->hwnd);
}

void addResetHook(void (*fn)()) {
    auto& hooks = core().resetHooks;
    // A function already in the list is not added again, so registering it twice is harmless; null
    // is ignored.
    if (fn != nullptr && std::find(hooks.begin(), hooks.end(), fn) == hooks.end())
        hooks.push_back(fn);
}

// ---- System colours and metrics: the grey look of a 16-colour Windows 3 desktop.

DWORD GetSysColor(int index) {
    // The table is indexed by the COLOR_ constants, so its order must follow their values.
    static const uint8_t colours[COLOR_MAX + 1] = {
        PAL_LIGHTGREY, PAL_DARKCYAN, PAL_DARKBLUE, PAL_WHITE,     PAL_WHITE,     PAL_WHITE,
        PAL_BLACK,     PAL_BLACK,    PAL_BLACK,    PAL_WHITE,     PAL_LIGHTGREY, PAL_LIGHTGREY,
        PAL_WHITE,     PAL_DARKBLUE, PAL_WHITE,    PAL_LIGHTGREY, PAL_DARKGREY,  PAL_DARKGREY,
        PAL_BLACK,     PAL_BLACK,    PAL_WHITE};
    if (index < 0 || index > COLOR_MAX) return 0;
    return paletteColour(colours[index]);
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return screenWidth();
    case SM_CYSCREEN: return screenHeight();
    // The 20 pixels taken off match the caption height returned below, and the two must change
    // together: a screen 480 high gives 460.
    case SM_CYFULLSCREEN: return screenHeight() - 20;
    case SM_CXVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 20;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    // An unknown index gives 0, so callers cannot tell it from a metric that is really zero.
    default: return 0;
    }
}
