// The "SCROLLBAR" class and the scroll-bar calls. The bar never moves by itself: it reports what
// the player did (line and page codes, the thumb tracked and released) and the parent sets the
// position. Held arrows and page areas repeat on a timer of the bar's own.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/controls/control_common.h"

// ---- Geometry.

ScrollParts scrollParts(int length, int thickness, int minPos, int maxPos, int pos) {
    ScrollParts p;
    p.length = length;
    // Capping at half the length keeps the two arrows from overlapping: a bar 20 long and 16 thick
    // gets two arrows of 10 and an empty shaft.
    p.arrow = std::min(thickness, length / 2);
    int shaft = length - 2 * p.arrow;
    p.thumbLength = std::min(thickness, shaft);
    // A thumb needs a non-empty range, which also keeps the division below from dividing by zero,
    // and at least two pixels of travel.
    p.hasThumb = maxPos > minPos && shaft >= p.thumbLength + 2 && p.thumbLength > 0;
    if (p.hasThumb) {
        int travel = shaft - p.thumbLength;
        int clamped = std::clamp(pos, minPos, maxPos);
        // The product is taken in 64 bits so that it cannot overflow. For length 132 and thickness
        // 16 the arrows and thumb are 16 each and the travel is 84; in a range of 0 to 100,
        // position 50 puts the thumb at 16 + 42 = 58.
        p.thumbStart = p.arrow + (int)((long long)(clamped - minPos) * travel / (maxPos - minPos));
    }
    return p;
}

// The tests run outward to inward, so each relies on the ones before it. In a bar of length 132
// with 16-pixel arrows and the thumb at 58, pixels 0-15 are the first arrow, 16-57 a page area,
// 58-73 the thumb, 74-115 the other page area and 116-131 the last arrow. Without a thumb the
// whole shaft is dead.
ScrollPart scrollHit(const ScrollParts& p, int along) {
    if (along < 0 || along >= p.length) return PART_NONE;
    if (along < p.arrow) return PART_LESS_ARROW;
    if (along >= p.length - p.arrow) return PART_MORE_ARROW;
    if (!p.hasThumb) return PART_NONE;
    if (along < p.thumbStart) return PART_LESS_PAGE;
    if (along >= p.thumbStart + p.thumbLength) return PART_MORE_PAGE;
    return PART_THUMB;
}

// Turns a thumb pixel back into a position, the reverse of the mapping in scrollParts.
int scrollPosAt(const ScrollParts& p, int minPos, int maxPos, int thumbStart) {
    int travel = p.length - 2 * p.arrow - p.thumbLength;
    if (travel <= 0 || maxPos <= minPos) return minPos;
    int offset = std::clamp(thumbStart - p.arrow, 0, travel);
    long long range = (long long)maxPos - minPos;
    // Adding half the travel rounds to the nearest position instead of down. With travel 84 and
    // range 0 to 100, offset 59 gives (5900 + 42) / 84 = 70.
    return minPos + (int)((offset * range + travel / 2) / travel);
}

// ---- Drawing.

namespace {

// A triangle pointing `dir` (0 left, 1 right, 2 up, 3 down) centred in box.
void drawArrow(HDC hdc, const RECT& box, int dir, uint8_t ink) {
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // A quarter of the shorter side, but at least 2 so that a tiny box still shows a shape; a
    // 16-pixel box gives 4.
    int size = std::max(2, std::min(box.right - box.left, box.bottom - box.top) / 4);
    for (int i = 0; i < size; ++i) {
        // Each step away from the tip widens the line by one pixel on both sides, so the widths
        // run 1, 3, 5, 7.
        int half = i;
        switch (dir) {
        case 0: drawVLine(hdc, cx - size / 2 + i, cy - half, cy + half + 1, ink); break;
        case 1: drawVLine(hdc, cx + size / 2 - i, cy - half, cy + half + 1, ink); break;
        case 2: drawHLine(hdc, cx - half, cx + half + 1, cy - size / 2 + i, ink); break;
        default: drawHLine(hdc, cx - half, cx + half + 1, cy + size / 2 - i, ink); break;
        }
    }
}

// The box is taken by value because it is shrunk below, while drawScrollBar still needs its own
// rectangle to centre the arrow.
void drawButtonBox(HDC hdc, RECT box, bool pressed) {
    drawFill(hdc, box, FACE);
    drawFrame(hdc, box, INK);
    InflateRect(&box, -1, -1);
    if (pressed) {
        drawHLine(hdc, box.left, box.right, box.top, SHADOW);
        drawVLine(hdc, box.left, box.top, box.bottom, SHADOW);
    } else {
        drawEdge3D(hdc, box, HIGHLIGHT, SHADOW, 1);
    }
}

// Cuts a slice out of the bar along its axis and keeps the full thickness across it. Offsets count
// from the bar's own edge, so the bar need not lie at 0, 0.
RECT partRect(const RECT& bar, bool vertical, int start, int length) {
    RECT r = bar;
    if (vertical) {
        r.top = (int16_t)(bar.top + start);
        r.bottom = (int16_t)(r.top + length);
    } else {
        r.left = (int16_t)(bar.left + start);
        r.right = (int16_t)(r.left + length);
    }
    return r;
}

}  // namespace

void drawScrollBar(HDC hdc, const RECT& bar, bool vertical, const ScrollParts& p,
                   ScrollPart pressed, bool enabled, bool focused) {
    // The shaft: a fine grey and white checker, as the look has it.
    for (int y = bar.top; y < bar.bottom; ++y)
        for (int x = bar.left; x < bar.right; ++x)
            drawPixel(hdc, x, y, ((x + y) & 1) ? FACE : HIGHLIGHT);
    // From here on each piece is painted over the shaft, so the order matters. Only the arrows
    // have a pressed look; a held page area is not marked.
    drawFrame(hdc, bar, INK);
    uint8_t ink = enabled ? INK : SHADOW;
    RECT less = partRect(bar, vertical, 0, p.arrow);
    RECT more = partRect(bar, vertical, p.length - p.arrow, p.arrow);
    drawButtonBox(hdc, less, pressed == PART_LESS_ARROW);
    drawButtonBox(hdc, more, pressed == PART_MORE_ARROW);
    drawArrow(hdc, less, vertical ? 2 : 0, ink);
    drawArrow(hdc, more, vertical ? 3 : 1, ink);
    // A disabled bar shows greyed arrows and no thumb, whatever its position.
    if (!p.hasThumb || !enabled) return;
    RECT thumb = partRect(bar, vertical, p.thumbStart, p.thumbLength);
    drawButtonBox(hdc, thumb, false);
    if (focused) {
        RECT f = thumb;
        InflateRect(&f, -3, -3);
        // A thumb of 6 pixels or less has nothing left after 3 are taken from each side, so the
        // focus mark is left out.
        if (f.right > f.left && f.bottom > f.top) drawDottedFrame(hdc, f, INK);
    }
}

// ---- The control.

namespace {

struct ScrollBarState : ControlState {
    // The message handler keeps minPos <= pos <= maxPos; the clamps in this file depend on that
    // order.
    int minPos = 0, maxPos = 100, pos = 0;
    ScrollPart held = PART_NONE;   // the part the mouse went down on
    bool overHeld = false;         // the pointer is still over it
    int grabOffset = 0;            // thumb drag: pointer minus thumb start
    int trackPos = 0;              // thumb drag: the position tracked so far
    // Thumb drag: the pixel where the thumb is drawn, which may lie between the pixels that whole
    // positions map to.
    int trackThumbStart = 0;
};

bool isVertical(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0; }

ScrollParts partsOf(HWND hwnd, const ScrollBarState* s) {
    bool vertical = isVertical(hwnd);
    int length = vertical ? clientHeight(hwnd) : clientWidth(hwnd);
    int thickness = vertical ? clientWidth(hwnd) : clientHeight(hwnd);
    ScrollParts p = scrollParts(length, thickness, s->minPos, s->maxPos, s->pos);
    // During a drag the thumb follows the pointer, not the stored position, which changes only
    // when SBM_SETPOS or SBM_SETRANGE arrives.
    if (s->held == PART_THUMB) p.thumbStart = s->trackThumbStart;
    return p;
}

// The casts keep the sign: with the mouse captured, a pointer left of or above the bar gives
// negative values, such as 0xFFFB for -5.
int along(HWND hwnd, LPARAM lParam) {
    return isVertical(hwnd) ? (int16_t)HIWORD(lParam) : (int16_t)LOWORD(lParam);
}

bool pointerInside(HWND hwnd, LPARAM lParam) {
    int x = (int16_t)LOWORD(lParam), y = (int16_t)HIWORD(lParam);
    return x >= 0 && y >= 0 && x < clientWidth(hwnd) && y < clientHeight(hwnd);
}

// The horizontal names serve vertical bars too, since the up and down codes have the same values.
// Callers pass only arrow and page parts, so the default is not reached from a hold.
WORD codeOf(ScrollPart part) {
    switch (part) {
    case PART_LESS_ARROW: return SB_LINELEFT;
    case PART_MORE_ARROW: return SB_LINERIGHT;
    case PART_LESS_PAGE: return SB_PAGELEFT;
    case PART_MORE_PAGE: return SB_PAGERIGHT;
    default: return SB_ENDSCROLL;
    }
}

void paintScrollBar(HWND hwnd, ScrollBarState* s) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT bar = {0, 0, (int16_t)clientWidth(hwnd), (int16_t)clientHeight(hwnd)};
    // A held part looks pressed only while the pointer is on it, so sliding off an arrow lets it
    // spring back without ending the hold.
    ScrollPart pressed = s->overHeld ? s->held : PART_NONE;
    drawScrollBar(hdc, bar, isVertical(hwnd), partsOf(hwnd, s), pressed, IsWindowEnabled(hwnd),
                  GetFocus() == hwnd);
    EndPaint(hwnd, &ps);
}

// No background erase is asked for, because painting covers the whole client area.
void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// A held arrow repeats while the pointer stays on it; a held page area while the thumb has not
// reached the pointer.
bool heldPartStillApplies(HWND hwnd, ScrollBarState* s, LPARAM lastPointer) {
    // scrollHit looks along one axis only, so a pointer that has slipped off sideways must be
    // caught here.
    if (!pointerInside(hwnd, lastPointer)) return false;
    return scrollHit(partsOf(hwnd, s), along(hwnd, lastPointer)) == s->held;
}

// A timer message carries no pointer position, so repeatHold has to ask for the current one.
LPARAM pointerInClient(HWND hwnd) {
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    return MAKELPARAM((WORD)pt.x, (WORD)pt.y);
}

void beginHold(HWND hwnd, ScrollBarState* s, LPARAM lParam) {
    ScrollParts parts = partsOf(hwnd, s);
    ScrollPart part = scrollHit(parts, along(hwnd, lParam));
    if (part == PART_NONE) return;
    // Capture brings moves and the release here even when the pointer leaves the bar; without it a
    // hold could miss its end.
    SetCapture(hwnd);
    s->held = part;
    s->overHeld = true;
    if (part == PART_THUMB) {
        // Remembering where the thumb was gripped keeps it from jumping to the pointer. Gripped at
        // 63 with the thumb at 58, the offset is 5, and a pointer at 80 puts the thumb at 75.
        s->grabOffset = along(hwnd, lParam) - parts.thumbStart;
        s->trackPos = s->pos;
        s->trackThumbStart = parts.thumbStart;
    } else {
        // The first step is reported at once; further ones wait for the longer first delay of the
        // timer.
        notifyScroll(hwnd, isVertical(hwnd), codeOf(part), s->pos);
        SetTimer(hwnd, REPEAT_TIMER_ID, REPEAT_FIRST_MS, nullptr);
    }
    redraw(hwnd);
}

void dragThumb(HWND hwnd, ScrollBarState* s, LPARAM lParam) {
    // Only the lengths are used from this result, and they do not depend on the position, so the
    // drag override in partsOf is not needed.
    ScrollParts parts = scrollParts(isVertical(hwnd) ? clientHeight(hwnd) : clientWidth(hwnd),
                                    isVertical(hwnd) ? clientWidth(hwnd) : clientHeight(hwnd),
                                    s->minPos, s->maxPos, s->pos);
    // The thumb length never exceeds the shaft, so this end is never below the arrow length and
    // the clamp has valid bounds.
    int travelEnd = parts.length - parts.arrow - parts.thumbLength;
    int start = std::clamp(along(hwnd, lParam) - s->grabOffset, parts.arrow, travelEnd);
    // Pixels and positions are compared separately: the thumb may move without reaching a new
    // position, and the parent is told only when the position changes.
    if (start != s->trackThumbStart) {
        s->trackThumbStart = start;
        redraw(hwnd);
    }
    int pos = scrollPosAt(parts, s->minPos, s->maxPos, start);
    if (pos != s->trackPos) {
        s->trackPos = pos;
        notifyScroll(hwnd, isVertical(hwnd), SB_THUMBTRACK, pos);
    }
}

void endHold(HWND hwnd, ScrollBarState* s) {
    if (s->held == PART_NONE) return;
    ScrollPart part = s->held;
    // The state is cleared before capture is released and the parent is told, so a nested call
    // finds nothing held and returns at once.
    s->held = PART_NONE;
    s->overHeld = false;
    KillTimer(hwnd, REPEAT_TIMER_ID);
    if (GetCapture() == hwnd) ReleaseCapture();
    // The final position goes out before the end code. A drag stopped by WM_CANCELMODE also comes
    // through here and reports the last tracked position.
    if (part == PART_THUMB) notifyScroll(hwnd, isVertical(hwnd), SB_THUMBPOSITION, s->trackPos);
    notifyScroll(hwnd, isVertical(hwnd), SB_ENDSCROLL, s->pos);
    redraw(hwnd);
}

void repeatHold(HWND hwnd, ScrollBarState* s) {
    // A tick that arrives after the hold has ended only stops the timer.
    if (s->held == PART_NONE || s->held == PART_THUMB) {
        KillTimer(hwnd, REPEAT_TIMER_ID);
        return;
    }
    if (heldPartStillApplies(hwnd, s, pointerInClient(hwnd)))
        notifyScroll(hwnd, isVertical(hwnd), codeOf(s->held), s->pos);
    // Setting the same timer id again replaces the first delay with the repeat interval. It runs
    // on while the pointer is off the part, so repeating resumes when the pointer returns.
    SetTimer(hwnd, REPEAT_TIMER_ID, REPEAT_NEXT_MS, nullptr);
}

bool keyScroll(HWND hwnd, ScrollBarState* s, UINT vk) {
    WORD code;
    switch (vk) {
    case VK_LEFT: case VK_UP: code = SB_LINELEFT; break;
    case VK_RIGHT: case VK_DOWN: code = SB_LINERIGHT; break;
    case VK_PRIOR: code = SB_PAGELEFT; break;
    case VK_NEXT: code = SB_PAGERIGHT; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return false;
    }
    notifyScroll(hwnd, isVertical(hwnd), code, s->pos);
    // Each key press is a complete scroll of its own, so the end code follows directly.
    notifyScroll(hwnd, isVertical(hwnd), SB_ENDSCROLL, s->pos);
    return true;
}

LRESULT handleScrollBarMessage(HWND hwnd, ScrollBarState* s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintScrollBar(hwnd, s); return 0;
    // Asks the dialog code to leave the arrow keys to the bar instead of moving the focus with
    // them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    // The second of two quick clicks can arrive as a double click; it has to scroll like any other
    // press.
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd) SetFocus(hwnd);
        if (IsWindowEnabled(hwnd)) beginHold(hwnd, s, lParam);
        return 0;
    case WM_MOUSEMOVE:
        if (s->held == PART_THUMB) {
            dragThumb(hwnd, s, lParam);
        } else if (s->held != PART_NONE) {
            // This only updates the pressed look; the repeat timer makes its own test.
            bool over = heldPartStillApplies(hwnd, s, lParam);
            if (over != s->overHeld) {
                s->overHeld = over;
                redraw(hwnd);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        // The release point counts as a last move, in case no move message came for it.
        if (s->held == PART_THUMB) dragThumb(hwnd, s, lParam);
        endHold(hwnd, s);
        return 0;
    case WM_CANCELMODE: endHold(hwnd, s); return 0;
    case WM_TIMER:
        if (wParam == REPEAT_TIMER_ID) repeatHold(hwnd, s);
        return 0;
    case WM_KEYDOWN: return keyScroll(hwnd, s, (UINT)wParam) ? 0 : DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: redraw(hwnd); return 0;
    case SBM_SETPOS: {
        int old = s->pos;
        // The position travels as a signed 16-bit value, so 0xFFFF means -1. The parent is not
        // notified, so it can set the position while answering a scroll report without causing
        // another.
        s->pos = std::clamp((int)(int16_t)wParam, s->minPos, s->maxPos);
        if (lParam && s->pos != old) redraw(hwnd);
        return old;
    }
    case SBM_GETPOS: return s->pos;
    case SBM_SETRANGE: {
        s->minPos = (int16_t)LOWORD(lParam);
        // A reversed range collapses to its minimum: 10 to 5 becomes 10 to 10, which leaves the
        // bar without a thumb and keeps the clamp below valid.
        s->maxPos = std::max(s->minPos, (int)(int16_t)HIWORD(lParam));
        s->pos = std::clamp(s->pos, s->minPos, s->maxPos);
        if (wParam) redraw(hwnd);
        return 0;
    }
    case SBM_GETRANGE: return MAKELONG((WORD)(int16_t)s->minPos, (WORD)(int16_t)s->maxPos);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The scroll calls below send control messages only to this class, since another class need not
// understand them. The name is compared without regard to case, and the length test keeps the
// index inside the literal.
bool isScrollBarControl(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (!w || !w->windowClass) return false;
    const std::string& name = w->windowClass->name;
    if (name.size() != 9) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::toupper((unsigned char)name[i]) != "SCROLLBAR"[i]) return false;
    return true;
}

}  // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    // Only scroll-bar controls are served; a request for a window's own bars gets 0.
    if (bar != SB_CTL || !isScrollBarControl(hwnd)) return 0;
    return (int)SendMessage(hwnd, SBM_SETPOS, (WPARAM)(WORD)(int16_t)pos, redraw);
}

int GetScrollPos(HWND hwnd, int bar) {
    if (bar != SB_CTL || !isScrollBarControl(hwnd)) return 0;
    return (int)(int16_t)SendMessage(hwnd, SBM_GETPOS, 0, 0);
}

void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    if (bar != SB_CTL || !isScrollBarControl(hwnd)) return;
    SendMessage(hwnd, SBM_SETRANGE, redraw, MAKELONG((WORD)(int16_t)minPos, (WORD)(int16_t)maxPos));
}

void GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    int lo = 0, hi = 0;
    if (bar == SB_CTL && isScrollBarControl(hwnd)) {
        LONG r = (LONG)SendMessage(hwnd, SBM_GETRANGE, 0, 0);
        lo = (int16_t)LOWORD(r);
        hi = (int16_t)HIWORD(r);
    }
    // Either pointer may be null. For a window that is not a scroll bar both results are 0.
    if (minPos) *minPos = lo;
    if (maxPos) *maxPos = hi;
}

void registerScrollBarClass() {
    registerControlClass("SCROLLBAR", controlWindowProc<ScrollBarState, handleScrollBarMessage>, IDC_ARROW);
}
