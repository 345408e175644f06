// The "EDIT" class, single line: a white field with a caret and a selection, Home/End, the arrow
// keys (Shift extends the selection), Backspace and Delete, a length limit (typing past it is
// refused), upper-case conversion, and EN_CHANGE to the parent after every change of the text.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/controls/control_common.h"

namespace {

// Keeps a single line of text with a caret and a selection, and turns keyboard, mouse and EM_*
// messages into edits of it. Messages enter at handleEditMessage. Typing and EM_REPLACESEL go
// through replaceSelection, deletions through deleteRange; both store the new text in the window
// with DefWindowProc and end in changed(), which repaints and tells the parent. Caret moves go
// through moveCaret and leave the text alone. Painting, scrolling and mouse hits share textX for
// pixel positions, so they agree on where a character lies.
enum { DEFAULT_LIMIT = 30000, TEXT_INSET = 3 };

// The caret is the end that moves and the anchor the end that stays; when they are equal nothing
// is selected. Both are byte indices no greater than text.size(). In "hello" with anchor 1 and
// caret 3, "el" is selected, and Shift+Left moves the caret to 2, leaving "e".
struct EditState : ControlState {
    std::string text;
    size_t caret = 0, anchor = 0;  // the selection runs between them
    int scroll = 0;                // pixels of text hidden at the left
    // Checked in replaceSelection alone: WM_SETTEXT may store a longer text, and lowering the
    // limit does not cut the text already there.
    size_t limit = DEFAULT_LIMIT;
    bool modified = false;
    bool selecting = false;        // the mouse button is held
};

DWORD editStyle(HWND hwnd) { return (DWORD)GetWindowLong(hwnd, GWL_STYLE); }

size_t selStart(const EditState* s) { return std::min(s->caret, s->anchor); }
size_t selEnd(const EditState* s) { return std::max(s->caret, s->anchor); }

// A password shows one '*' per byte, so an index into the text is equally valid in the shown
// string; textX and paintEdit rely on that.
std::string shown(HWND hwnd, const EditState* s) {
    if (editStyle(hwnd) & ES_PASSWORD) return std::string(s->text.size(), '*');
    return s->text;
}

// Measured from the start of the text, not from the client edge: callers add TEXT_INSET and
// subtract the scroll themselves.
int textX(HWND hwnd, const EditState* s, size_t index) {
    std::string t = shown(hwnd, s);
    HFONT font = controlFont(s);
    return measureText(font, t.c_str(), (int)std::min(index, t.size())).cx;
}

// Upper case wins when both styles are set. The length stays the same, so sizes and indices
// computed earlier still hold.
std::string convertCase(HWND hwnd, std::string text) {
    DWORD style = editStyle(hwnd);
    if (style & ES_UPPERCASE)
        for (char& c : text) c = (char)std::toupper((unsigned char)c);
    else if (style & ES_LOWERCASE)
        for (char& c : text) c = (char)std::tolower((unsigned char)c);
    return text;
}

// Keeps the caret inside the visible width of the field.
void scrollToCaret(HWND hwnd, EditState* s) {
    int visible = std::max(1, clientWidth(hwnd) - 2 * TEXT_INSET);
    int x = textX(hwnd, s, s->caret);
    // With 100 visible pixels, scroll 0 and the caret at 150, scroll becomes 51 and the caret
    // lands on 99, the last visible pixel.
    if (x - s->scroll > visible - 1) s->scroll = x - visible + 1;
    // A caret left of the view is brought in a third of the width from the edge, so some text
    // before it shows too: x 60 with scroll 80 gives scroll 27, and the caret stands at 33.
    if (x - s->scroll < 0) s->scroll = std::max(0, x - visible / 3);
    int full = textX(hwnd, s, s->text.size());
    // After a deletion the text may end short of the right edge while its start is still hidden.
    // Pulling the scroll back fills the gap: 120 pixels of text at scroll 51 go to scroll 21, and
    // a text that fits goes to 0.
    if (full - s->scroll < visible - 1) s->scroll = std::max(0, full - visible + 1);
}

// The scroll must be settled before the repaint, because paintEdit only reads it. No erase is
// asked for, since the paint fills the whole client area.
void redraw(HWND hwnd, EditState* s) {
    scrollToCaret(hwnd, s);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void paintEdit(HWND hwnd, EditState* s) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    int w = clientWidth(hwnd), h = clientHeight(hwnd);
    bool enabled = IsWindowEnabled(hwnd);
    bool focused = GetFocus() == hwnd;
    RECT all = {0, 0, (int16_t)w, (int16_t)h};
    drawFill(hdc, all, FIELD);
    drawFrame(hdc, all, INK);
    HFONT font = controlFont(s);
    int th = fontHeight(font);
    int ty = std::max(1, (h - th) / 2);
    // Client x of the text's first character; it goes negative once enough text is scrolled out at
    // the left.
    int x0 = TEXT_INSET - s->scroll;
    std::string t = shown(hwnd, s);
    // One pixel is left out on each side so that scrolled text cannot run over the frame drawn
    // above.
    RECT inner = {1, 1, (int16_t)(w - 1), (int16_t)(h - 1)};
    HRGN clip = CreateRectRgn(inner.left, inner.top, inner.right, inner.bottom);
    SelectClipRgn(hdc, clip);
    // Drawn with the update region still in force: the clip above narrows the paint's own.
    IntersectClipRect(hdc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
    drawTextAt(hdc, x0, ty, t.c_str(), (int)t.size(), font, enabled ? INK : GREY_INK);
    bool showSelection = focused || (editStyle(hwnd) & ES_NOHIDESEL);
    // The selected part is drawn a second time over the plain text, on a filled bar. Its start is
    // measured from the beginning of the whole text, so the letters fall on the ones beneath.
    if (showSelection && selStart(s) != selEnd(s)) {
        int a = x0 + textX(hwnd, s, selStart(s)), b = x0 + textX(hwnd, s, selEnd(s));
        RECT sel = {(int16_t)a, (int16_t)ty, (int16_t)b, (int16_t)(ty + th)};
        drawFill(hdc, sel, SELECTION);
        std::string part = t.substr(selStart(s), selEnd(s) - selStart(s));
        drawTextAt(hdc, a, ty, part.c_str(), (int)part.size(), font, HIGHLIGHT);
    }
    // The caret is a plain line belonging to the paint, so each focus change has to repaint the
    // control to show or remove it.
    if (focused) {
        int cx = x0 + textX(hwnd, s, s->caret);
        drawVLine(hdc, cx, ty, ty + th, INK);
    }
    SelectClipRgn(hdc, 0);
    DeleteObject(clip);
    EndPaint(hwnd, &ps);
}

// The parent is told last, when text, caret and scroll already agree, so its handler can query the
// control.
void changed(HWND hwnd, EditState* s) {
    s->modified = true;
    redraw(hwnd, s);
    notifyParent(hwnd, EN_CHANGE);
}

// Replaces everything and counts as unmodified, which is why it does not end in changed(). A null
// text is taken as empty. The window's copy is stored through DefWindowProc directly; sending
// WM_SETTEXT to the control would come straight back here.
void setText(HWND hwnd, EditState* s, const char* text) {
    s->text = convertCase(hwnd, text ? text : "");
    s->caret = s->anchor = 0;
    s->scroll = 0;
    s->modified = false;
    DefWindowProc(hwnd, WM_SETTEXT, 0, (LPARAM)s->text.c_str());
    redraw(hwnd, s);
    notifyParent(hwnd, EN_CHANGE);
}

// Replaces the selection with `insert`, as far as the limit allows; false when nothing fits.
bool replaceSelection(HWND hwnd, EditState* s, std::string insert) {
    insert = convertCase(hwnd, insert);
    size_t a = selStart(s), b = selEnd(s);
    // Length left once the selection is gone; the limit applies to the result, so typing over a
    // selection works even in a full field.
    size_t remaining = s->text.size() - (b - a);
    // With limit 10 and 9 characters of which 2 are selected, 7 remain; inserting "abcd" would
    // make 11, so it is cut to the 3 that fit and the parent gets EN_MAXTEXT.
    if (remaining + insert.size() > s->limit) {
        // The comparison guards the unsigned subtraction, which would wrap to a huge number when
        // the remaining text is already over the limit.
        size_t room = s->limit > remaining ? s->limit - remaining : 0;
        insert.resize(room);
        notifyParent(hwnd, EN_MAXTEXT);
        // Leaves before anything is changed, so a refused insertion keeps the selection and its
        // text.
        if (insert.empty()) return false;
    }
    s->text.replace(a, b - a, insert);
    s->caret = s->anchor = a + insert.size();
    DefWindowProc(hwnd, WM_SETTEXT, 0, (LPARAM)s->text.c_str());
    changed(hwnd, s);
    return true;
}

// Removes the half-open range from a up to b, where a must not lie past the end of the text. An
// empty range does nothing and sends no EN_CHANGE.
void deleteRange(HWND hwnd, EditState* s, size_t a, size_t b) {
    if (a >= b) return;
    s->text.erase(a, b - a);
    s->caret = s->anchor = a;
    DefWindowProc(hwnd, WM_SETTEXT, 0, (LPARAM)s->text.c_str());
    changed(hwnd, s);
}

void typeChar(HWND hwnd, EditState* s, unsigned ch) {
    if (editStyle(hwnd) & ES_READONLY) return;
    // Backspace arrives here as character 8, while Delete has no character and is handled in
    // editKey. A selection is removed as a whole; otherwise the character before the caret goes.
    if (ch == 8) {
        if (selStart(s) != selEnd(s))
            deleteRange(hwnd, s, selStart(s), selEnd(s));
        else if (s->caret > 0)
            deleteRange(hwnd, s, s->caret - 1, s->caret);
        return;
    }
    // Other control characters, such as Tab, Enter and Escape, must not end up in the text.
    if (ch < 32 || ch == 127) return;
    if (!replaceSelection(hwnd, s, std::string(1, (char)ch))) MessageBeep(0);
}

// Clamps at the end of the text, so callers may pass one past it. Without `extend` the anchor
// follows and the selection collapses.
void moveCaret(HWND hwnd, EditState* s, size_t to, bool extend) {
    s->caret = std::min(to, s->text.size());
    if (!extend) s->anchor = s->caret;
    redraw(hwnd, s);
}

// False means the key is not one of the field's, and the caller passes it to DefWindowProc.
bool editKey(HWND hwnd, EditState* s, UINT vk) {
    bool shift = shiftHeld();
    switch (vk) {
    case VK_LEFT:
        // Without Shift an arrow first collapses a selection to its edge instead of moving by one:
        // with "ell" of "hello" selected, Left goes to 1 and Right to 4. The test for caret 0
        // below prevents an unsigned wrap, which moveCaret would clamp to the end of the text.
        if (!shift && selStart(s) != selEnd(s))
            moveCaret(hwnd, s, selStart(s), false);
        else
            moveCaret(hwnd, s, s->caret > 0 ? s->caret - 1 : 0, shift);
        return true;
    case VK_RIGHT:
        if (!shift && selStart(s) != selEnd(s))
            moveCaret(hwnd, s, selEnd(s), false);
        else
            moveCaret(hwnd, s, s->caret + 1, shift);
        return true;
    case VK_HOME: moveCaret(hwnd, s, 0, shift); return true;
    case VK_END: moveCaret(hwnd, s, s->text.size(), shift); return true;
    case VK_DELETE:
        if (editStyle(hwnd) & ES_READONLY) return true;
        if (selStart(s) != selEnd(s))
            deleteRange(hwnd, s, selStart(s), selEnd(s));
        else if (s->caret < s->text.size())
            deleteRange(hwnd, s, s->caret, s->caret + 1);
        return true;
    default: return false;
    }
}

// The character boundary nearest to client x.
size_t indexAt(HWND hwnd, EditState* s, int x) {
    // Undoes the paint's offset, turning client x into pixels from the start of the text. It is
    // negative when the mouse is dragged far enough left, and index 0 is then nearest.
    int target = x - TEXT_INSET + s->scroll;
    size_t best = 0;
    int bestDistance = 1 << 30;
    // Includes the boundary after the last character. With boundaries at 0, 8 and 16, target 13
    // gives index 2; at 12 the distances tie and the earlier one, index 1, stays.
    for (size_t i = 0; i <= s->text.size(); ++i) {
        int d = std::abs(textX(hwnd, s, i) - target);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Cuts the text to the buffer and terminates it: "hello" into 4 bytes gives "hel" and answers 3.
// Size 0 is refused first because size - 1 would wrap.
LRESULT copyText(const std::string& text, WPARAM size, LPARAM buffer) {
    char* out = (char*)buffer;
    if (!out || size == 0) return 0;
    size_t n = std::min(text.size(), (size_t)size - 1);
    memcpy(out, text.data(), n);
    out[n] = 0;
    return (LRESULT)n;
}

LRESULT handleEditMessage(HWND hwnd, EditState* s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const CREATESTRUCT* cs = (const CREATESTRUCT*)lParam;
        // The initial text is taken without EN_CHANGE and without setting the modified flag.
        s->text = convertCase(hwnd, cs && cs->lpszName ? cs->lpszName : "");
        return 0;
    }
    case WM_PAINT: paintEdit(hwnd, s); return 0;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT: setText(hwnd, s, (const char*)lParam); return TRUE;
    case WM_GETTEXT: return copyText(s->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return (LRESULT)s->text.size();
    case WM_CHAR: typeChar(hwnd, s, (unsigned)wParam & 0xFF); return 0;
    case WM_KEYDOWN:
        if (editKey(hwnd, s, (UINT)wParam)) return 0;
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd) SetFocus(hwnd);
        // Shift comes from the mouse message itself, not from shiftHeld(), which follows key
        // messages. The signed cast matters during a captured drag, where x can be negative.
        moveCaret(hwnd, s, indexAt(hwnd, s, (int16_t)LOWORD(lParam)),
                  (wParam & MK_SHIFT) != 0);
        s->selecting = true;
        SetCapture(hwnd);
        return 0;
    case WM_MOUSEMOVE:
        if (s->selecting) moveCaret(hwnd, s, indexAt(hwnd, s, (int16_t)LOWORD(lParam)), true);
        return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        // Only the control's own capture is released; another window may hold it by now.
        if (s->selecting && GetCapture() == hwnd) ReleaseCapture();
        s->selecting = false;
        return 0;
    case WM_SETFOCUS:
        redraw(hwnd, s);
        notifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        redraw(hwnd, s);
        notifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE: redraw(hwnd, s); return 0;
    case EM_LIMITTEXT: s->limit = wParam ? (size_t)wParam : (size_t)DEFAULT_LIMIT; return 0;
    case EM_GETSEL: return MAKELONG((WORD)selStart(s), (WORD)selEnd(s));
    // Start 0 and end -1 select everything: for "hello" the anchor becomes 0 and the caret 5. An
    // end past the text is clamped, and a start beyond the end is allowed, leaving the caret at
    // the left of the selection.
    case EM_SETSEL: {
        int a = (int16_t)LOWORD(lParam), b = (int16_t)HIWORD(lParam);
        size_t n = s->text.size();
        if (b < 0 || (size_t)b > n) b = (int)n;
        if (a < 0) a = 0;  // a negative start keeps nothing selected at the end
        s->anchor = std::min((size_t)a, n);
        s->caret = (size_t)b;
        redraw(hwnd, s);
        return 0;
    }
    // Goes past typeChar, so a program can insert into a read-only field, and no beep sounds when
    // the limit refuses the text.
    case EM_REPLACESEL: replaceSelection(hwnd, s, lParam ? (const char*)lParam : ""); return 0;
    case EM_GETMODIFY: return s->modified;
    case EM_SETMODIFY: s->modified = wParam != 0; return 0;
    case EM_LINELENGTH: return (LRESULT)s->text.size();
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerEditClass() {
    registerControlClass("EDIT", controlWindowProc<EditState, handleEditMessage>, IDC_IBEAM);
}
