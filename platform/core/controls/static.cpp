// The "STATIC" class: text labels (left, centred, right, word-wrapped), filled rectangles and
// frames. Statics are transparent: text lies over whatever is beneath it, and the mouse passes
// through to the dialog, so a click on a label or picture reaches the dialog procedure.
#include "platform/core/controls/control_common.h"

namespace {

struct StaticState : ControlState {};

DWORD staticType(HWND hwnd) { return (DWORD)GetWindowLong(hwnd, GWL_STYLE) & SS_TYPEMASK; }

bool isTextType(DWORD type) {
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
           type == SS_LEFTNOWORDWRAP;
}

void paintStaticText(HWND hwnd, HDC hdc, int ox, int oy) {
    DWORD style = (DWORD)GetWindowLong(hwnd, GWL_STYLE);
    DWORD type = style & SS_TYPEMASK;
    HFONT font = controlFont(controlState<StaticState>(hwnd));
    bool prefix = (style & SS_NOPREFIX) == 0;
    uint8_t ink = IsWindowEnabled(hwnd) ? INK : GREY_INK;
    std::string text = windowText(hwnd);
    int width = clientWidth(hwnd);
    std::vector<std::string> lines;
    int lineHeight = fontHeight(font);
    if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP)
        lines.push_back(text);
    else
        lines = wrapText(font, text, width, prefix);
    // A label with room for one line keeps its text on that line rather than losing the rest.
    if (lines.size() > 1 && clientHeight(hwnd) < 2 * lineHeight) lines = {text};
    int y = oy;
    for (const std::string& line : lines) {
        int w = prefix ? measureMnemonicText(font, line)
                       : measureText(font, line.c_str(), (int)line.size()).cx;
        int x = ox;
        if (type == SS_CENTER) x = ox + (width - w) / 2;
        if (type == SS_RIGHT) x = ox + width - w;
        if (prefix)
            drawMnemonicText(hdc, x, y, line, font, ink);
        else
            drawTextAt(hdc, x, y, line.c_str(), (int)line.size(), font, ink);
        y += lineHeight;
    }
}

// The control's own content at (ox, oy): the shape or the text, nothing of what lies beneath.
void paintStaticContent(HWND hwnd, HDC hdc, int ox, int oy) {
    DWORD type = staticType(hwnd);
    RECT r = {(int16_t)ox, (int16_t)oy, (int16_t)(ox + clientWidth(hwnd)),
              (int16_t)(oy + clientHeight(hwnd))};
    switch (type) {
    case SS_BLACKRECT: drawFill(hdc, r, INK); return;
    case SS_GRAYRECT: drawFill(hdc, r, FACE); return;
    case SS_WHITERECT: drawFill(hdc, r, FIELD); return;
    case SS_BLACKFRAME: drawFrame(hdc, r, INK); return;
    case SS_GRAYFRAME: drawFrame(hdc, r, SHADOW); return;
    case SS_WHITEFRAME: drawFrame(hdc, r, FIELD); return;
    default: break;
    }
    if (isTextType(type)) paintStaticText(hwnd, hdc, ox, oy);
}

bool opaque(DWORD type) {
    return type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT;
}

void paintStatic(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!opaque(staticType(hwnd))) paintBackdrop(hwnd, hdc);
    paintStaticContent(hwnd, hdc, 0, 0);
    EndPaint(hwnd, &ps);
}

}  // namespace

// Mouse messages of a transparent control go on to its parent at the parent's coordinates.
bool forwardMouseToParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < WM_MOUSEFIRST || message > WM_MOUSELAST) return false;
    Window* w = windowFromHandle(hwnd);
    if (!w || !w->parent) return false;
    int x = (int16_t)LOWORD(lParam) + w->x;
    int y = (int16_t)HIWORD(lParam) + w->y;
    SendMessage(w->parent, message, wParam, MAKELPARAM((WORD)(int16_t)x, (WORD)(int16_t)y));
    return true;
}

LRESULT handleStaticMessage(HWND hwnd, StaticState*, UINT message, WPARAM wParam, LPARAM lParam) {
    if (forwardMouseToParent(hwnd, message, wParam, lParam)) return 0;
    switch (message) {
    case WM_PAINT: paintStatic(hwnd); return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void registerStaticClass() {
    registerControlClass("STATIC", controlWindowProc<StaticState, handleStaticMessage>, IDC_ARROW);
    registerBackdropPainter("STATIC", paintStaticContent);
}
