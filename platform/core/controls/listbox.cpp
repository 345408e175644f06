// The "LISTBOX" class, single selection: a white field of text lines with a highlighted selection
// and, with WS_VSCROLL, its own vertical scroll bar. With LBS_NOTIFY it tells the parent of a
// changed selection (LBN_SELCHANGE) and of a double click (LBN_DBLCLK).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "platform/core/controls/control_common.h"

namespace {

// Keeps a list of strings with one selected row and scrolls it with a bar it draws and operates
// itself. Messages enter at handleListBoxMessage, which deals with painting, mouse, keys and timer
// and passes the rest to listMessage for the LB_* requests. User and program selections meet in
// select(), which scrolls the row into view and may notify the parent. Scrolling goes through
// setTop, which clamps the first visible row. A press on the bar is remembered in `held` until
// endHold clears it, with the mouse captured and, for arrows and page areas, a timer repeating the
// step.
struct ListBoxState : ControlState {
    std::vector<std::string> items;
    // Runs parallel to items: an insertion or removal in one must be made at the same index in the
    // other.
    std::vector<LPARAM> data;
    // Index into items, or -1 when nothing is selected.
    int selection = -1;
    // Index of the first row drawn.
    int top = 0;
    ScrollPart held = PART_NONE;  // a part of the scroll bar held down
    // Distance from the thumb's start to the pointer at the press; meaningful only while `held` is
    // PART_THUMB.
    int grabOffset = 0;
    bool selecting = false;       // the mouse button went down on the items
};

DWORD listStyle(HWND hwnd) { return (DWORD)GetWindowLong(hwnd, GWL_STYLE); }
bool hasBar(HWND hwnd) { return (listStyle(hwnd) & WS_VSCROLL) != 0; }
int barWidth() { return 16; }

// The painting, the hit test and the count of visible rows all use this row height, so a click
// finds the row that was drawn there.
int itemHeight(const ListBoxState* s) { return fontHeight(controlFont(s)) + 1; }

RECT itemsArea(HWND hwnd) {
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    // The bar covers the frame's right column, so only its width less one is taken off besides the
    // frame: with a client width of 100 the rows end at 84, exactly where barRect starts.
    RECT r = {1, 1, (int16_t)(w - 1 - (hasBar(hwnd) ? barWidth() - 1 : 0)), (int16_t)(h - 1)};
    return r;
}

// Counts whole rows only: 98 pixels with rows of 15 give 6, though paintListBox also draws the cut
// seventh. At least 1 is answered so that paging and maxTop work in a very low window.
int visibleCount(HWND hwnd, const ListBoxState* s) {
    RECT r = itemsArea(hwnd);
    return std::max(1, (r.bottom - r.top) / itemHeight(s));
}

// The top row at which the last item just fits: 10 items with 6 visible give 4. Zero means there
// is nothing to scroll.
int maxTop(HWND hwnd, const ListBoxState* s) {
    return std::max(0, (int)s->items.size() - visibleCount(hwnd, s));
}

RECT barRect(HWND hwnd) {
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    RECT r = {(int16_t)(w - barWidth()), 0, (int16_t)w, (int16_t)h};
    return r;
}

// Worked out afresh from the item count and the top row on each call, so the thumb needs no
// updating when either changes.
ScrollParts barParts(HWND hwnd, const ListBoxState* s) {
    RECT r = barRect(hwnd);
    return scrollParts(r.bottom - r.top, r.right - r.left, 0, maxTop(hwnd, s), s->top);
}

void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Callers may pass a row out of range, such as top - page, and rely on the clamping. It repaints
// only when the top row really moves.
void setTop(HWND hwnd, ListBoxState* s, int top) {
    top = std::clamp(top, 0, maxTop(hwnd, s));
    if (top != s->top) {
        s->top = top;
        redraw(hwnd);
    }
}

// Scrolls no further than needed: with top 0 and 6 visible rows, index 8 gives top 3, which puts
// it on the last full row. A negative index leaves the list where it is.
void showItem(HWND hwnd, ListBoxState* s, int index) {
    if (index < 0) return;
    if (index < s->top) setTop(hwnd, s, index);
    int visible = visibleCount(hwnd, s);
    if (index >= s->top + visible) setTop(hwnd, s, index - visible + 1);
}

void paintListBox(HWND hwnd, ListBoxState* s) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    RECT all = {0, 0, (int16_t)w, (int16_t)h};
    drawFill(hdc, all, FIELD);
    drawFrame(hdc, all, INK);
    RECT area = itemsArea(hwnd);
    HFONT font = controlFont(s);
    int ih = itemHeight(s);
    bool focused = GetFocus() == hwnd;
    bool enabled = IsWindowEnabled(hwnd);
    // A row that only partly fits at the bottom is drawn too, its highlight cut at the edge of the
    // area.
    for (int i = s->top, y = area.top; i < (int)s->items.size() && y < area.bottom; ++i, y += ih) {
        RECT line = {area.left, (int16_t)y, area.right, (int16_t)std::min<int>(y + ih, area.bottom)};
        bool selected = i == s->selection;
        if (selected) drawFill(hdc, line, SELECTION);
        const std::string& t = s->items[(size_t)i];
        drawTextAt(hdc, area.left + 2, y, t.c_str(), (int)t.size(), font,
                   selected ? HIGHLIGHT : (enabled ? INK : GREY_INK));
        if (selected && focused) drawDottedFrame(hdc, line, HIGHLIGHT);
    }
    // Drawn after the rows, so it lies over whatever part of a long line reaches into its area.
    if (hasBar(hwnd)) {
        // A held thumb is not shown as pushed; only the other parts are.
        ScrollPart pressed = s->held == PART_THUMB ? PART_NONE : s->held;
        drawScrollBar(hdc, barRect(hwnd), true, barParts(hwnd, s), pressed,
                      enabled && maxTop(hwnd, s) > 0, false);
    }
    EndPaint(hwnd, &ps);
}

// An index out of range clears the selection. The change is determined before the new index is
// stored, and the parent hears of it last, only for a real change, only when `notify` is set and
// only with LBS_NOTIFY. The LB_* messages pass false, so a program is not notified of its own
// selections.
void select(HWND hwnd, ListBoxState* s, int index, bool notify) {
    if (index < -1 || index >= (int)s->items.size()) index = -1;
    bool change = index != s->selection;
    s->selection = index;
    showItem(hwnd, s, index);
    redraw(hwnd);
    if (change && notify && (listStyle(hwnd) & LBS_NOTIFY)) notifyParent(hwnd, LBN_SELCHANGE);
}

int insertAt(HWND hwnd, ListBoxState* s, int index, const char* text, bool sorted) {
    std::string t = text ? text : "";
    // A sorted insertion ignores the given index and goes after equal strings, without regard to
    // case: "apple" into "Apple", "pear" lands at 1. The scan expects the items to be in order
    // already.
    if (sorted) {
        index = 0;
        while (index < (int)s->items.size() && strcasecmp(s->items[(size_t)index].c_str(), t.c_str()) <= 0)
            ++index;
    } else if (index < 0 || index > (int)s->items.size()) {
        index = (int)s->items.size();
    }
    s->items.insert(s->items.begin() + index, t);
    s->data.insert(s->data.begin() + index, 0);
    // Keeps the same item selected when it shifts down: with row 2 selected, an insertion at 1
    // makes it 3. A selection of -1 is untouched, since index is at least 0 here.
    if (s->selection >= index) ++s->selection;
    if (!(listStyle(hwnd) & LBS_NOREDRAW)) redraw(hwnd);
    return index;
}

// Searches in a circle beginning after `after`, which is itself tried last, and ignores case. A
// null prefix counts as empty and matches the first item tried. In an empty list the loop does not
// run, so there is no division by zero.
int findPrefix(const ListBoxState* s, int after, const char* prefix, bool exact) {
    int n = (int)s->items.size();
    size_t len = prefix ? strlen(prefix) : 0;
    for (int k = 1; k <= n; ++k) {
        // With 4 items and `after` 2 the order is 3, 0, 1, 2. A negative `after` means a plain
        // search from the first item.
        int i = (after + k + n) % n;
        if (after < 0) i = k - 1;
        const std::string& t = s->items[(size_t)i];
        if (exact ? strcasecmp(t.c_str(), prefix ? prefix : "") == 0
                  : strncasecmp(t.c_str(), prefix ? prefix : "", len) == 0)
            return i;
    }
    return LB_ERR;
}

// With nothing selected, Up and Down both go to the first row. A page is one row less than what is
// visible: with 6 rows, Page Down goes from 0 to 5 and then to 10.
void keyMove(HWND hwnd, ListBoxState* s, UINT vk) {
    int n = (int)s->items.size();
    if (n == 0) return;
    int page = visibleCount(hwnd, s);
    int at = s->selection;
    switch (vk) {
    case VK_UP: at = at < 0 ? 0 : at - 1; break;
    case VK_DOWN: at = at + 1; break;
    case VK_PRIOR: at = (at < 0 ? 0 : at) - page + 1; break;
    case VK_NEXT: at = (at < 0 ? 0 : at) + page - 1; break;
    case VK_HOME: at = 0; break;
    case VK_END: at = n - 1; break;
    default: return;
    }
    // At either end the clamp gives the same index again, so select() sees no change and sends no
    // notification.
    select(hwnd, s, std::clamp(at, 0, n - 1), true);
}

// ---- The scroll bar of the list.

void barDown(HWND hwnd, ListBoxState* s, int along) {
    ScrollParts parts = barParts(hwnd, s);
    ScrollPart part = scrollHit(parts, along);
    // When all items fit, a press on the bar is ignored and nothing is captured.
    if (part == PART_NONE || maxTop(hwnd, s) == 0) return;
    s->held = part;
    SetCapture(hwnd);
    // The thumb follows WM_MOUSEMOVE and needs no timer. Pressed at 47 with its start at 40, the
    // offset is 7; moving to 60 then asks for a start at 53, so the thumb does not jump to the
    // pointer.
    if (part == PART_THUMB) {
        s->grabOffset = along - parts.thumbStart;
        return;
    }
    // One row of the old page stays in view as a point of reference.
    int page = std::max(1, visibleCount(hwnd, s) - 1);
    if (part == PART_LESS_ARROW) setTop(hwnd, s, s->top - 1);
    if (part == PART_MORE_ARROW) setTop(hwnd, s, s->top + 1);
    if (part == PART_LESS_PAGE) setTop(hwnd, s, s->top - page);
    if (part == PART_MORE_PAGE) setTop(hwnd, s, s->top + page);
    redraw(hwnd);
    // The first step has just been made; the longer first delay lets a short click count once
    // before barRepeat takes over at the faster rate.
    SetTimer(hwnd, REPEAT_TIMER_ID, REPEAT_FIRST_MS, nullptr);
}

void barDrag(HWND hwnd, ListBoxState* s, int along) {
    ScrollParts parts = barParts(hwnd, s);
    setTop(hwnd, s, scrollPosAt(parts, 0, maxTop(hwnd, s), along - s->grabOffset));
}

// Called on each tick of the repeat timer. The list moves only while the pointer is over the part
// that was pressed, so paging stops once the thumb arrives under it. The timer runs on meanwhile,
// and stepping resumes if the pointer returns.
void barRepeat(HWND hwnd, ListBoxState* s) {
    if (s->held == PART_NONE || s->held == PART_THUMB) {
        KillTimer(hwnd, REPEAT_TIMER_ID);
        return;
    }
    POINT pt;
    // A timer message carries no mouse position, so it is asked for here and converted to client
    // coordinates.
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    RECT bar = barRect(hwnd);
    if (PtInRect(&bar, pt) && scrollHit(barParts(hwnd, s), pt.y - bar.top) == s->held) {
        int page = std::max(1, visibleCount(hwnd, s) - 1);
        if (s->held == PART_LESS_ARROW) setTop(hwnd, s, s->top - 1);
        if (s->held == PART_MORE_ARROW) setTop(hwnd, s, s->top + 1);
        if (s->held == PART_LESS_PAGE) setTop(hwnd, s, s->top - page);
        if (s->held == PART_MORE_PAGE) setTop(hwnd, s, s->top + page);
    }
    // Setting a timer with the same id replaces the running one, which switches from the first
    // delay to the shorter interval.
    SetTimer(hwnd, REPEAT_TIMER_ID, REPEAT_NEXT_MS, nullptr);
}

// Ends a bar press as well as a drag over the items, on release or WM_CANCELMODE. It returns early
// when neither is under way, so an unrelated release disturbs nothing.
void endHold(HWND hwnd, ListBoxState* s) {
    if (s->held == PART_NONE && !s->selecting) return;
    s->held = PART_NONE;
    s->selecting = false;
    KillTimer(hwnd, REPEAT_TIMER_ID);
    if (GetCapture() == hwnd) ReleaseCapture();
    redraw(hwnd);
}

int itemAt(HWND hwnd, ListBoxState* s, int y) {
    RECT area = itemsArea(hwnd);
    // Above the rows the answer is the row just before the top one, so a drag upwards scrolls by
    // one row each time it is selected.
    if (y < area.top) return s->top > 0 ? s->top - 1 : 0;
    // With top 3, rows of 14 and the area starting at 1, y 30 gives 3 + 29 / 14 = 5. Below the
    // last item the last one is answered, and in an empty list -1.
    int i = s->top + (y - area.top) / itemHeight(s);
    return std::min(i, (int)s->items.size() - 1);
}

void mouseDown(HWND hwnd, ListBoxState* s, UINT message, LPARAM lParam) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    int x = (int16_t)LOWORD(lParam), y = (int16_t)HIWORD(lParam);
    RECT bar = barRect(hwnd);
    // The bar is tested first and takes the press even when the list is empty.
    if (hasBar(hwnd) && x >= bar.left) {
        barDown(hwnd, s, y - bar.top);
        return;
    }
    if (s->items.empty()) return;
    int i = itemAt(hwnd, s, y);
    select(hwnd, s, i, true);
    s->selecting = true;
    SetCapture(hwnd);
    // The selection is read again after select() has notified the parent, so a double click is
    // reported only if the row is still the selected one.
    if (message == WM_LBUTTONDBLCLK && i == s->selection && (listStyle(hwnd) & LBS_NOTIFY))
        notifyParent(hwnd, LBN_DBLCLK);
}

// There is no size to check against: the caller's buffer must hold the text and its terminator,
// and LB_GETTEXTLEN gives the length without it. A negative index becomes a huge unsigned one and
// is refused.
LRESULT copyItem(const ListBoxState* s, WPARAM index, LPARAM buffer) {
    if (index >= s->items.size() || !buffer) return LB_ERR;
    const std::string& t = s->items[index];
    memcpy((char*)buffer, t.c_str(), t.size() + 1);
    return (LRESULT)t.size();
}

LRESULT listMessage(HWND hwnd, ListBoxState* s, UINT message, WPARAM wParam, LPARAM lParam) {
    size_t n = s->items.size();
    switch (message) {
    case LB_ADDSTRING:
        return insertAt(hwnd, s, -1, (const char*)lParam, (listStyle(hwnd) & LBS_SORT) != 0);
    // The index is read as a signed 16-bit value, so 0xFFFF means -1 and appends. LBS_SORT is not
    // applied here.
    case LB_INSERTSTRING: return insertAt(hwnd, s, (int)(int16_t)wParam, (const char*)lParam, false);
    case LB_DELETESTRING:
        if (wParam >= n) return LB_ERR;
        s->items.erase(s->items.begin() + (long)wParam);
        s->data.erase(s->data.begin() + (long)wParam);
        // The selection stays with its item: deleting row 2 clears a selection of 2 and turns 5
        // into 4. The parent is not notified.
        if (s->selection == (int)wParam) s->selection = -1;
        else if (s->selection > (int)wParam) --s->selection;
        // Clamps the top row again for the shorter list: with 6 visible rows, going from 10 items
        // to 9 moves a top of 4 to 3.
        setTop(hwnd, s, s->top);
        redraw(hwnd);
        return (LRESULT)s->items.size();
    case LB_RESETCONTENT:
        s->items.clear();
        s->data.clear();
        s->selection = -1;
        s->top = 0;
        redraw(hwnd);
        return 0;
    case LB_SETCURSEL:
        // Compared as signed numbers so that -1 passes; it clears the selection, and the answer is
        // then LB_ERR although the request was carried out.
        if ((int)(int16_t)wParam >= (int)n) return LB_ERR;
        select(hwnd, s, (int)(int16_t)wParam, false);
        return (int16_t)wParam < 0 ? LB_ERR : s->selection;
    case LB_GETCURSEL: return s->selection;
    case LB_GETTEXT: return copyItem(s, wParam, lParam);
    case LB_GETTEXTLEN: return wParam < n ? (LRESULT)s->items[wParam].size() : (LRESULT)LB_ERR;
    case LB_GETCOUNT: return (LRESULT)n;
    case LB_FINDSTRING: return findPrefix(s, (int)(int16_t)wParam, (const char*)lParam, false);
    case LB_SELECTSTRING: {
        int i = findPrefix(s, (int)(int16_t)wParam, (const char*)lParam, false);
        if (i != LB_ERR) select(hwnd, s, i, false);
        return i;
    }
    case LB_GETTOPINDEX: return s->top;
    case LB_SETTOPINDEX:
        // An empty list accepts any index, and setTop brings it to 0.
        if (wParam >= n && n > 0) return LB_ERR;
        setTop(hwnd, s, (int)wParam);
        return 0;
    case LB_GETITEMDATA: return wParam < n ? s->data[wParam] : (LRESULT)LB_ERR;
    case LB_SETITEMDATA:
        if (wParam >= n) return LB_ERR;
        s->data[wParam] = lParam;
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT handleListBoxMessage(HWND hwnd, ListBoxState* s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintListBox(hwnd, s); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: mouseDown(hwnd, s, message, lParam); return 0;
    case WM_MOUSEMOVE: {
        int y = (int16_t)HIWORD(lParam);
        if (s->held == PART_THUMB) barDrag(hwnd, s, y - barRect(hwnd).top);
        if (s->selecting && !s->items.empty()) {
            RECT area = itemsArea(hwnd);
            // Dragging below the rows scrolls one row with each mouse move, before the row under
            // the pointer is selected.
            if (y >= area.bottom) setTop(hwnd, s, s->top + 1);
            select(hwnd, s, std::min(itemAt(hwnd, s, y), (int)s->items.size() - 1), true);
        }
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_CANCELMODE: endHold(hwnd, s); return 0;
    case WM_TIMER:
        if (wParam == REPEAT_TIMER_ID) barRepeat(hwnd, s);
        return 0;
    case WM_KEYDOWN: keyMove(hwnd, s, (UINT)wParam); return 0;
    case WM_CHAR: {
        char prefix[2] = {(char)wParam, 0};
        if ((unsigned char)prefix[0] < 32) return 0;
        // The search starts after the selection, so repeating a letter walks through its items:
        // with "Adams", "Allen", "Baker" and nothing selected, typing "a" three times selects 0, 1
        // and 0.
        int i = findPrefix(s, s->selection, prefix, false);
        if (i != LB_ERR) select(hwnd, s, i, true);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: redraw(hwnd); return 0;
    default: return listMessage(hwnd, s, message, wParam, lParam);
    }
}

}  // namespace

// CS_DBLCLKS is needed for LBN_DBLCLK: without it the second press arrives as another
// WM_LBUTTONDOWN.
void registerListBoxClass() {
    registerControlClass("LISTBOX", controlWindowProc<ListBoxState, handleListBoxMessage>, IDC_ARROW, CS_DBLCLKS);
}
