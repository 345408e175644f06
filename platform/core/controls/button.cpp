// The "BUTTON" class: 3-D push buttons (the default one with a heavier frame), check boxes, radio
// buttons and group boxes. Check boxes and radio buttons are plain unless their style is one of
// the automatic ones: the dialog procedure sets their checks itself.
#include <algorithm>

#include "platform/core/controls/control_common.h"

namespace {

// Runs a button from message to repaint. handleButtonMessage offers each message first to
// buttonInput, which keeps the press; a finished press goes to click, which updates the check of
// an automatic style and then notifies the parent. Messages left over are queries, state changes
// or painting. State changes only mark the window invalid, and paintButton later redraws
// everything from this per-window state and the style's type bits, so a field changed without
// InvalidateRect stays unseen.
struct ButtonState : ControlState {
    UINT check = BST_UNCHECKED;
    PressTracker press;
};

DWORD buttonType(HWND hwnd) { return (DWORD)GetWindowLong(hwnd, GWL_STYLE) & BS_TYPEMASK; }

bool isPush(DWORD type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW ||
           type == BS_USERBUTTON;
}
bool isCheck(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}
bool isRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

void paintPushButton(HWND hwnd, HDC hdc, ButtonState* s) {
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    bool focused = GetFocus() == hwnd;
    bool isDefault = buttonType(hwnd) == BS_DEFPUSHBUTTON;
    fillParentBackground(hwnd, hdc, RECT{0, 0, (int16_t)w, (int16_t)h});
    RECT outer = {0, 0, (int16_t)w, (int16_t)h};
    drawFrame(hdc, outer, INK);
    // The rounded corners of the look: the outermost corner pixels stay background.
    RECT inner = outer;
    InflateRect(&inner, -1, -1);
    // The default button loses a second pixel on each side to its frame: a 60 by 20 button keeps a
    // face of 56 by 16 instead of 58 by 18.
    if (isDefault) {
        drawFrame(hdc, inner, INK);
        InflateRect(&inner, -1, -1);
    }
    drawFill(hdc, inner, FACE);
    if (s->press.pressed) {
        drawHLine(hdc, inner.left, inner.right, inner.top, SHADOW);
        drawVLine(hdc, inner.left, inner.top, inner.bottom, SHADOW);
    } else {
        drawEdge3D(hdc, inner, HIGHLIGHT, SHADOW, 2);
    }
    HFONT font = controlFont(s);
    std::string text = windowText(hwnd);
    int tw = measureMnemonicText(font, text), th = fontHeight(font);
    int shift = s->press.pressed ? 1 : 0;
    // Centred, then moved one pixel right and down while pressed: width 75 and text width 30 give
    // 22, or 23 when held.
    int tx = (w - tw) / 2 + shift, ty = (h - th) / 2 + shift;
    if (IsWindowEnabled(hwnd)) {
        drawMnemonicText(hdc, tx, ty, text, font, INK);
    } else {
        // The light copy must come first, because the grey text has to cover it where the two
        // overlap.
        drawMnemonicText(hdc, tx + 1, ty + 1, text, font, HIGHLIGHT);
        drawMnemonicText(hdc, tx, ty, text, font, GREY_INK);
    }
    if (focused) {
        RECT f = {(int16_t)(tx - 2), (int16_t)(ty - 1), (int16_t)(tx + tw + 2),
                  (int16_t)(ty + th + 1)};
        // A caption wider than the button would otherwise put the dotted frame on top of the
        // border.
        IntersectRect(&f, &f, &inner);
        drawDottedFrame(hdc, f, INK);
    }
    // Round off the corners.
    drawPixel(hdc, 0, 0, FACE);
    drawPixel(hdc, w - 1, 0, FACE);
    drawPixel(hdc, 0, h - 1, FACE);
    drawPixel(hdc, w - 1, h - 1, FACE);
}

void drawCheckMark(HDC hdc, int x, int y, UINT check) {
    RECT box = {(int16_t)x, (int16_t)y, (int16_t)(x + 13), (int16_t)(y + 13)};
    drawFill(hdc, box, check == BST_INDETERMINATE ? FACE : FIELD);
    drawFrame(hdc, box, INK);
    if (check == BST_UNCHECKED) return;
    // Two diagonals that stay two pixels clear of the box edge and meet at i = 6. An indeterminate
    // box gets the same cross, on FACE instead of FIELD.
    for (int i = 2; i < 11; ++i) {
        drawPixel(hdc, x + i, y + i, INK);
        drawPixel(hdc, x + 12 - i, y + i, INK);
    }
}

// A radio button's circle, 12 pixels across, with the dot when it is checked.
void drawRadioMark(HDC hdc, int x, int y, bool checked) {
    // '#' is drawn in ink and 'o' in the field colour; '.' is left alone, so the backdrop painted
    // earlier shows around the circle.
    static const char* const circle[12] = {
        "....####....", "..##oooo##..", ".#oooooooo#.", ".#oooooooo#.", "#oooooooooo#",
        "#oooooooooo#", "#oooooooooo#", "#oooooooooo#", ".#oooooooo#.", ".#oooooooo#.",
        "..##oooo##..", "....####...."};
    static const char* const dot[4] = {".##.", "####", "####", ".##."};
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            if (circle[r][c] == '#') drawPixel(hdc, x + c, y + r, INK);
            if (circle[r][c] == 'o') drawPixel(hdc, x + c, y + r, FIELD);
        }
    if (!checked) return;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (dot[r][c] == '#') drawPixel(hdc, x + 4 + c, y + 4 + r, INK);
}

void paintCheckOrRadio(HWND hwnd, HDC hdc, ButtonState* s, bool radio) {
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    paintBackdrop(hwnd, hdc);
    bool leftText = (GetWindowLong(hwnd, GWL_STYLE) & BS_LEFTTEXT) != 0;
    int markX = leftText ? w - 13 : 0;
    // The box is 13 pixels high and the circle 12, so the circle starts one row lower and both end
    // on the same row: with h = 20 the box covers rows 3 to 15, the circle 4 to 15.
    int markY = (h - 13) / 2;
    UINT shown = s->check;
    if (radio)
        drawRadioMark(hdc, markX, markY + 1, shown != BST_UNCHECKED);
    else
        drawCheckMark(hdc, markX, markY, shown);
    HFONT font = controlFont(s);
    std::string text = windowText(hwnd);
    int tw = measureMnemonicText(font, text), th = fontHeight(font);
    int tx = leftText ? 0 : 17, ty = (h - th) / 2;
    drawMnemonicText(hdc, tx, ty, text, font, IsWindowEnabled(hwnd) ? INK : GREY_INK);
    if (GetFocus() == hwnd) {
        RECT f = {(int16_t)(tx - 1), (int16_t)(ty - 1), (int16_t)(tx + tw + 1),
                  (int16_t)(ty + th + 1)};
        drawDottedFrame(hdc, f, INK);
    }
}

void paintGroupBox(HWND hwnd, HDC hdc, ButtonState* s) {
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    paintBackdrop(hwnd, hdc);
    HFONT font = controlFont(s);
    int th = fontHeight(font);
    // The top line runs through the middle of the caption. Right and bottom stop one pixel short
    // so that the highlight copy, moved by (1, 1), still fits in the control.
    RECT frame = {0, (int16_t)(th / 2), (int16_t)(w - 1), (int16_t)(h - 1)};
    drawFrame(hdc, frame, SHADOW);
    OffsetRect(&frame, 1, 1);
    drawFrame(hdc, frame, HIGHLIGHT);
    std::string text = windowText(hwnd);
    if (text.empty()) return;
    int tw = measureMnemonicText(font, text);
    // Clears the frame lines behind the caption, two pixels beyond the text on either side, so it
    // must run after the frames and before the text.
    RECT gap = {6, 0, (int16_t)(10 + tw), (int16_t)th};
    fillParentBackground(hwnd, hdc, gap);
    drawMnemonicText(hdc, 8, 0, text, font, IsWindowEnabled(hwnd) ? INK : GREY_INK);
}

void paintButton(HWND hwnd) {
    ButtonState* s = controlState<ButtonState>(hwnd);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    DWORD type = buttonType(hwnd);
    // A type that none of these tests recognises is painted as a push button, BS_OWNERDRAW
    // included.
    if (isCheck(type))
        paintCheckOrRadio(hwnd, hdc, s, false);
    else if (isRadio(type))
        paintCheckOrRadio(hwnd, hdc, s, true);
    else if (type == BS_GROUPBOX)
        paintGroupBox(hwnd, hdc, s);
    else
        paintPushButton(hwnd, hdc, s);
    EndPaint(hwnd, &ps);
}

// Sends the parent nothing, so a dialog procedure can set checks while handling BN_CLICKED without
// causing another one.
void setCheck(HWND hwnd, ButtonState* s, UINT check) {
    if (s->check == check) return;
    s->check = check;
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The automatic styles change their own checks before telling the parent.
void click(HWND hwnd, ButtonState* s) {
    DWORD type = buttonType(hwnd);
    if (type == BS_AUTOCHECKBOX) setCheck(hwnd, s, s->check ? BST_UNCHECKED : BST_CHECKED);
    // Cycles unchecked, checked, indeterminate and back: 0, 1, 2, 0.
    if (type == BS_AUTO3STATE) setCheck(hwnd, s, (s->check + 1) % 3);
    if (type == BS_AUTORADIOBUTTON) {
        // The other buttons keep their checks in their own state, so they are cleared by message.
        // Plain radio buttons in the group are left to the dialog procedure.
        for (HWND other : groupOf(hwnd)) {
            if (other == hwnd || buttonType(other) != BS_AUTORADIOBUTTON) continue;
            SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        setCheck(hwnd, s, BST_CHECKED);
    }
    notifyParent(hwnd, BN_CLICKED);
}

LRESULT dialogCode(HWND hwnd) {
    DWORD type = buttonType(hwnd);
    // Must precede the isPush test, which also accepts BS_DEFPUSHBUTTON and would report the
    // button as not default.
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (isPush(type)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (isRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    return DLGC_BUTTON;
}

LRESULT handleButtonMessage(HWND hwnd, ButtonState* s, UINT message, WPARAM wParam, LPARAM lParam) {
    bool clicked = false;
    // A group box counts as transparent: its mouse messages go to the parent and never start a
    // press.
    if (buttonInput(hwnd, s->press, buttonType(hwnd) == BS_GROUPBOX, message, wParam, lParam, &clicked)) {
        if (clicked) click(hwnd, s);
        return 0;
    }
    switch (message) {
    case WM_PAINT: paintButton(hwnd); return 0;
    case WM_GETDLGCODE: return dialogCode(hwnd);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    // WM_KILLFOCUS reaches this case although buttonInput has seen it, because trackPress drops
    // the space press and still returns false.
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_SETTEXT: {
        // The new text has to be stored before the repaint is requested.
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    case BM_GETCHECK: return s->check;
    case BM_SETCHECK: {
        DWORD type = buttonType(hwnd);
        UINT check = (UINT)wParam;
        // Two-state types turn any non-zero value into BST_CHECKED, so 2 becomes 1; three-state
        // types keep 2, and larger values are cut to 2 below.
        if (!(type == BS_3STATE || type == BS_AUTO3STATE)) check = check ? BST_CHECKED : 0;
        if (isCheck(type) || isRadio(type)) setCheck(hwnd, s, std::min(check, 2u));
        return 0;
    }
    case BM_GETSTATE:
        // The check sits in the low bits with the flags above it: checked, held and focused gives
        // 1 | 4 | 8 = 13.
        return s->check | (s->press.pressed ? BST_PUSHED : 0) |
               (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
        if (s->press.pressed != (wParam != 0)) {
            s->press.pressed = wParam != 0;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case BM_SETSTYLE: setButtonStyle(hwnd, wParam, lParam); return 0;
    case BM_CLICK:
        // Goes straight to click, so the button neither takes the focus nor looks pressed.
        if (IsWindowEnabled(hwnd)) click(hwnd, s);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerButtonClass() {
    registerControlClass("BUTTON", controlWindowProc<ButtonState, handleButtonMessage>, IDC_ARROW);
}
