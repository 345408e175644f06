// The custom "BorShade" class: grey panels with a 3-D edge (style 1 recessed, 6 raised) and the
// grooves and ridges of the same family. A panel is background: the mouse passes through it to
// the dialog, and the controls lying on it paint it as their backdrop.
#include "platform/bwcc.h"
#include "platform/core/controls/control_common.h"

namespace {

void paintShadeContent(HWND hwnd, HDC hdc, int ox, int oy) {
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    RECT r = {(int16_t)ox, (int16_t)oy, (int16_t)(ox + w), (int16_t)(oy + h)};
    DWORD type = (DWORD)GetWindowLong(hwnd, GWL_STYLE) & BSS_TYPEMASK;
    switch (type) {
    case BSS_HDIP:
    case BSS_HBUMP: {
        int y = oy + h / 2;
        bool dip = type == BSS_HDIP;
        drawHLine(hdc, ox, ox + w, y, dip ? SHADOW : HIGHLIGHT);
        drawHLine(hdc, ox, ox + w, y + 1, dip ? HIGHLIGHT : SHADOW);
        return;
    }
    case BSS_VDIP:
    case BSS_VBUMP: {
        int x = ox + w / 2;
        bool dip = type == BSS_VDIP;
        drawVLine(hdc, x, oy, oy + h, dip ? SHADOW : HIGHLIGHT);
        drawVLine(hdc, x + 1, oy, oy + h, dip ? HIGHLIGHT : SHADOW);
        return;
    }
    case BSS_RGROUP:
        drawFill(hdc, r, FACE);
        drawEdge3D(hdc, r, HIGHLIGHT, SHADOW, 1);
        return;
    default:  // BSS_GROUP and anything unknown: the recessed panel
        drawFill(hdc, r, FACE);
        drawEdge3D(hdc, r, SHADOW, HIGHLIGHT, 1);
        return;
    }
}

LRESULT borShadeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (forwardMouseToParent(hwnd, message, wParam, lParam)) return 0;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        DWORD type = (DWORD)GetWindowLong(hwnd, GWL_STYLE) & BSS_TYPEMASK;
        if (type >= BSS_HDIP && type <= BSS_VBUMP) paintBackdrop(hwnd, hdc);
        paintShadeContent(hwnd, hdc, 0, 0);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerBorShadeClass() {
    registerControlClass(SHADE_CLASS, borShadeWindowProc, IDC_ARROW);
    registerBackdropPainter(SHADE_CLASS, paintShadeContent);
}
