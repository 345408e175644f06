// The custom "BorBtn" class: a picture control showing the bitmap whose id is the control id plus
// 1000. With style bit 0x8000 it is a bitmap static (it only shows its picture, and the mouse
// passes through to the dialog); without it a bitmap push button that looks pressed while held
// and sends its command. A missing bitmap shows a placeholder of the control's size: a grey box
// with a dark frame, a diagonal cross and the bitmap's number.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/bwcc.h"
#include "platform/core/controls/control_common.h"

namespace {

struct BorBtnState : ControlState {
    PressTracker press;
};

// Picture sizes by bitmap number, looked up once: the resources never change while the program
// runs, and a lookup decodes the whole picture.
bool pictureSize(int id, int* width, int* height) {
    struct Size {
        bool found;
        int width, height;
    };
    static std::unordered_map<int, Size> sizes;
    auto it = sizes.find(id);
    if (it == sizes.end()) {
        Size size{false, 0, 0};
        size.found = bitmapResourceSize(id, &size.width, &size.height);
        it = sizes.emplace(id, size).first;
    }
    *width = it->second.width;
    *height = it->second.height;
    return it->second.found;
}

bool isBitmapStatic(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & BBS_BITMAP) != 0; }
bool isDefault(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void drawPlaceholder(HDC hdc, const RECT& r, int bitmapId) {
    drawFill(hdc, r, FACE);
    drawFrame(hdc, r, SHADOW);
    int w = r.right - r.left, h = r.bottom - r.top;
    int steps = std::max(w, h);
    for (int i = 0; i < steps; ++i) {
        int x = r.left + (int)((long long)i * w / steps);
        int y = r.top + (int)((long long)i * h / steps);
        drawPixel(hdc, x, y, SHADOW);
        drawPixel(hdc, x, r.bottom - 1 - (y - r.top), SHADOW);
    }
    char number[16];
    snprintf(number, sizeof number, "%d", bitmapId);
    HFONT font = (HFONT)GetStockObject(ANSI_VAR_FONT);
    SIZE size = measureText(font, number, (int)strlen(number));
    int tx = r.left + (w - size.cx) / 2, ty = r.top + (h - size.cy) / 2;
    RECT label = {(int16_t)(tx - 2), (int16_t)ty, (int16_t)(tx + size.cx + 2), (int16_t)(ty + size.cy)};
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    IntersectRect(&label, &label, &inner);
    drawFill(hdc, label, FACE);
    drawTextAt(hdc, tx, ty, number, (int)strlen(number), font, INK);
}

// The picture at (ox, oy) + offset, or its placeholder of the control's size.
void drawPicture(HWND hwnd, HDC hdc, int ox, int oy, bool centred, int shift) {
    int id = borBtnBitmapId(GetDlgCtrlID(hwnd));
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    int bw = 0, bh = 0;
    if (!pictureSize(id, &bw, &bh)) {
        RECT r = {(int16_t)(ox + shift), (int16_t)(oy + shift), (int16_t)(ox + w), (int16_t)(oy + h)};
        drawPlaceholder(hdc, r, id);
        return;
    }
    int x = ox + shift, y = oy + shift;
    if (centred) {
        x += (w - bw) / 2;
        y += (h - bh) / 2;
    }
    drawBitmapResource(hdc, x, y, id);
}

// Backdrop painter and the static's own paint: the picture at the control's top-left, unscaled,
// so that a dialog procedure drawing at pixel positions finds the picture where it expects it.
void paintBitmapStatic(HWND hwnd, HDC hdc, int ox, int oy) { drawPicture(hwnd, hdc, ox, oy, false, 0); }

void paintBitmapButton(HWND hwnd, HDC hdc, BorBtnState* s) {
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    RECT all = {0, 0, (int16_t)w, (int16_t)h};
    fillParentBackground(hwnd, hdc, all);
    bool pressed = s->press.pressed;
    drawPicture(hwnd, hdc, 0, 0, true, pressed ? 1 : 0);
    if (pressed) {
        drawHLine(hdc, 0, w, 0, SHADOW);
        drawVLine(hdc, 0, 0, h, SHADOW);
    }
    if (isDefault(hwnd)) drawFrame(hdc, all, INK);
    if (GetFocus() == hwnd) {
        RECT f = all;
        InflateRect(&f, -2, -2);
        drawDottedFrame(hdc, f, INK);
    }
    if (!IsWindowEnabled(hwnd))
        for (int y = 0; y < h; ++y)
            for (int x = (y & 1); x < w; x += 2) drawPixel(hdc, x, y, FACE);
}

// The white ground of a picture: its white pixels joined to the picture's edge. Empty when the
// picture's corner is not white.
std::vector<bool> whiteGround(HDC hdc, int w, int h) {
    std::vector<bool> ground((size_t)w * h, false);
    COLORREF white = paletteColour(PAL_WHITE);
    if (w <= 0 || h <= 0 || GetPixel(hdc, 0, h - 1) != white) return {};
    std::vector<POINT> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || ground[(size_t)y * w + x]) return;
        if (GetPixel(hdc, x, y) != white) return;
        ground[(size_t)y * w + x] = true;
        todo.push_back(POINT{(int16_t)x, (int16_t)y});
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!todo.empty()) {
        POINT p = todo.back();
        todo.pop_back();
        visit(p.x - 1, p.y), visit(p.x + 1, p.y), visit(p.x, p.y - 1), visit(p.x, p.y + 1);
    }
    return ground;
}

// A picture on a white ground lying on a shade or rectangle of the dialog lets what is beneath
// show through that ground, so that one scale picture sits as well on a grey panel as on a
// white one.
void letGroundThrough(HWND hwnd, HDC hdc, int w, int h) {
    std::vector<bool> ground = whiteGround(hdc, w, h);
    if (ground.empty()) return;
    HDC memory = CreateCompatibleDC(hdc);
    HBITMAP surface = CreateCompatibleBitmap(hdc, w, h);
    HGDIOBJ old = SelectObject(memory, surface);
    paintBackdrop(hwnd, memory);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ground[(size_t)y * w + x]) SetPixel(hdc, x, y, GetPixel(memory, x, y));
    SelectObject(memory, old);
    DeleteObject(surface);
    DeleteDC(memory);
}

void paintBorBtn(HWND hwnd, BorBtnState* s) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (isBitmapStatic(hwnd)) {
        int w = clientWidth(hwnd), h = clientHeight(hwnd), bw = 0, bh = 0;
        bool covers = pictureSize(borBtnBitmapId(GetDlgCtrlID(hwnd)), &bw, &bh) &&
                      bw >= w && bh >= h;
        if (!covers) paintBackdrop(hwnd, hdc);
        paintBitmapStatic(hwnd, hdc, 0, 0);
        if (covers && hasBackdropBeneath(hwnd)) letGroundThrough(hwnd, hdc, w, h);
    } else {
        paintBitmapButton(hwnd, hdc, s);
    }
    EndPaint(hwnd, &ps);
}

LRESULT handleBorBtnMessage(HWND hwnd, BorBtnState* s, UINT message, WPARAM wParam, LPARAM lParam) {
    bool clicked = false;
    if (buttonInput(hwnd, s->press, isBitmapStatic(hwnd), message, wParam, lParam, &clicked)) {
        if (clicked) notifyParent(hwnd, BN_CLICKED);
        return 0;
    }
    switch (message) {
    case WM_PAINT: paintBorBtn(hwnd, s); return 0;
    case WM_GETDLGCODE:
        if (isBitmapStatic(hwnd)) return DLGC_STATIC;
        return DLGC_BUTTON | (isDefault(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case BM_SETSTYLE: setButtonStyle(hwnd, wParam, lParam); return 0;
    case BM_GETSTATE: return s->press.pressed ? BST_PUSHED : 0;
    case BM_SETSTATE:
        s->press.pressed = wParam != 0;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case BM_CLICK:
        if (!isBitmapStatic(hwnd) && IsWindowEnabled(hwnd)) notifyParent(hwnd, BN_CLICKED);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Only bitmap statics lie beneath other controls; buttons are never painted as a backdrop. A
// picture larger than its control is cut to the control, as the control's own paint is.
void paintBorBtnBackdrop(HWND hwnd, HDC hdc, int ox, int oy) {
    if (!isBitmapStatic(hwnd)) return;
    int w = clientWidth(hwnd), h = clientHeight(hwnd), bw = 0, bh = 0;
    if (!pictureSize(borBtnBitmapId(GetDlgCtrlID(hwnd)), &bw, &bh) || (bw <= w && bh <= h)) {
        paintBitmapStatic(hwnd, hdc, ox, oy);
        return;
    }
    HDC memory = CreateCompatibleDC(hdc);
    HBITMAP canvas = CreateCompatibleBitmap(hdc, w, h);
    HGDIOBJ old = SelectObject(memory, canvas);
    paintBitmapStatic(hwnd, memory, 0, 0);
    BitBlt(hdc, ox, oy, w, h, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(canvas);
    DeleteDC(memory);
}

}  // namespace

void registerBorBtnClass() {
    registerControlClass(BUTTON_CLASS, controlWindowProc<BorBtnState, handleBorBtnMessage>, IDC_ARROW);
    registerBackdropPainter(BUTTON_CLASS, paintBorBtnBackdrop);
}
