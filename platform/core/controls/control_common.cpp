// Shared pieces of the control classes: fonts, notifications, backdrop painting, mnemonic text,
// word wrapping and the 3-D edges of the look.
#include "platform/core/controls/control_common.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

// Holds what the control window procedures share: class registration, font and text access,
// messages to the parent, backdrops, mnemonics, wrapping and presses. A control draws what lies
// under it by calling the painters registered for its siblings' class names, in the parent's child
// order. Text is split into shown characters and an underline position before it is measured or
// drawn. Presses live in a PressTracker that the caller owns, while the painter table and the
// shift note are kept for the whole process.
void registerControlClass(LPCSTR className, WNDPROC_FN procedure, LPCSTR cursor, UINT classStyle) {
    WNDCLASS wc{};
    wc.style = classStyle;
    wc.lpfnWndProc = procedure;
    wc.hCursor = LoadCursor(0, cursor);
    wc.lpszClassName = className;
    RegisterClass(&wc);
}

// Returns true when the message was a font message and the result is set; otherwise the result is
// untouched and the caller goes on. Only the font handle is stored, and nothing here deletes it.
bool handleFontMessage(HWND hwnd, ControlState* state, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT* result) {
    if (!state) return false;
    if (message == WM_SETFONT) {
        state->font = (HFONT)wParam;
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        *result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        *result = (LRESULT)state->font;
        return true;
    }
    return false;
}

HFONT controlFont(const ControlState* state) {
    return state && state->font ? state->font : systemFont();
}

// Packs the handle into the low word and the code into the high word: handle 0x0042 with code 5
// gives 0x00050042. SendMessage returns only after the parent's handler has run, so that handler
// may already have changed the control.
void notifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, (WPARAM)(WORD)GetDlgCtrlID(control),
                MAKELONG((WORD)control, code));
}

// The words are the other way round from notifyParent: position low, handle high. The position is
// cut to 16 bits, so 40000 reads back as -25536 when taken as signed.
void notifyScroll(HWND control, bool vertical, WORD code, int position) {
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, vertical ? WM_VSCROLL : WM_HSCROLL, code,
                MAKELONG((WORD)(int16_t)position, (WORD)control));
}

std::string windowText(HWND hwnd) {
    int length = GetWindowTextLength(hwnd);
    // One character more than the length leaves room for the closing zero; the resize below then
    // cuts the string to what was really copied.
    std::string text((size_t)std::max(length, 0) + 1, '\0');
    int got = GetWindowText(hwnd, text.data(), (int)text.size());
    text.resize((size_t)std::max(got, 0));
    return text;
}

int clientWidth(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.right - r.left;
}

int clientHeight(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.bottom - r.top;
}

// ---- Backdrops.

static std::map<std::string, BackdropPainter>& painters() {
    // Created on first use, so a registration works however early it is made.
    static std::map<std::string, BackdropPainter> table;
    return table;
}

static std::string upperName(const std::string& name) {
    std::string s = name;
    for (char& c : s) c = (char)std::toupper((unsigned char)c);
    return s;
}

void registerBackdropPainter(const char* className, BackdropPainter painter) {
    // Stored in upper case, as the lookups are, so the case of a class name does not matter. A
    // second registration of a name replaces the first.
    painters()[upperName(className)] = painter;
}

HBRUSH resolveBrush(HBRUSH brush) {
    // A class brush may be a system colour number plus one instead of a handle: COLOR_WINDOW + 1
    // is 6 and yields the brush of colour 5. Zero passes through and means no brush.
    if (brush >= 1 && brush <= (HBRUSH)(COLOR_MAX + 1)) return GetSysColorBrush((int)brush - 1);
    return brush;
}

void fillParentBackground(HWND hwnd, HDC hdc, const RECT& rect) {
    Window* w = windowFromHandle(hwnd);
    Window* parent = w ? windowFromHandle(w->parent) : nullptr;
    HBRUSH brush = 0;
    if (parent && parent->windowClass) brush = resolveBrush(parent->windowClass->wc.hbrBackground);
    if (brush)
        FillRect(hdc, &rect, brush);
    else
        drawFill(hdc, rect, FACE);
}

// Paints in the control's own coordinates, from the back forward: the parent's background, then
// each visible overlapping sibling that comes earlier in the child list.
void paintBackdrop(HWND hwnd, HDC hdc) {
    Window* w = windowFromHandle(hwnd);
    if (!w) return;
    RECT all = {0, 0, (int16_t)w->width, (int16_t)w->height};
    fillParentBackground(hwnd, hdc, all);
    Window* parent = windowFromHandle(w->parent);
    if (!parent) return;
    for (HWND sibling : parent->children) {
        if (sibling == hwnd) break;  // only what lies beneath
        Window* s = windowFromHandle(sibling);
        if (!s || !s->visible || !s->windowClass) continue;
        // Siblings that only touch are skipped: a control at x = 10 with width 20 ends at 30, and
        // one starting at 30 does not overlap it.
        if (s->x >= w->x + w->width || s->x + s->width <= w->x || s->y >= w->y + w->height ||
            s->y + s->height <= w->y)
            continue;
        auto it = painters().find(upperName(s->windowClass->name));
        if (it == painters().end()) continue;
        // The offset is negative when the sibling starts further left or higher: a panel at x = 10
        // under a control at x = 30 is painted from -20.
        it->second(sibling, hdc, s->x - w->x, s->y - w->y);
    }
}

// Its tests have to match those of paintBackdrop. It tells that a painter is registered, not that
// it draws: the BorBtn painter does nothing for a push button.
bool hasBackdropBeneath(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    Window* parent = w ? windowFromHandle(w->parent) : nullptr;
    if (!parent) return false;
    for (HWND sibling : parent->children) {
        if (sibling == hwnd) break;
        Window* s = windowFromHandle(sibling);
        if (!s || !s->visible || !s->windowClass) continue;
        if (s->x >= w->x + w->width || s->x + s->width <= w->x || s->y >= w->y + w->height ||
            s->y + s->height <= w->y)
            continue;
        if (painters().count(upperName(s->windowClass->name))) return true;
    }
    return false;
}

// ---- Mnemonic text.

// Splits text into what it shows and the index of the underlined character (-1 for none).
static std::string shownText(const std::string& text, int* underline) {
    std::string out;
    *underline = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        // A doubled '&' shows one, a '&' at the very end shows itself, and only the first marked
        // character is underlined: "Save && &Exit" shows "Save & Exit" with index 7.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && *underline < 0) *underline = (int)out.size();
        }
        out += text[i];
    }
    return out;
}

std::string stripMnemonic(const std::string& text) {
    int underline;
    return shownText(text, &underline);
}

char mnemonicOf(const std::string& text) {
    int underline;
    std::string shown = shownText(text, &underline);
    // Zero means the text has no mnemonic. The result is lower case, so a caller must compare it
    // with a lower-case key.
    if (underline < 0) return 0;
    return (char)std::tolower((unsigned char)shown[(size_t)underline]);
}

int measureMnemonicText(HFONT font, const std::string& text) {
    std::string shown = stripMnemonic(text);
    return measureText(font, shown.c_str(), (int)shown.size()).cx;
}

int drawMnemonicText(HDC hdc, int x, int y, const std::string& text, HFONT font, uint8_t ink) {
    int underline;
    std::string shown = shownText(text, &underline);
    drawTextAt(hdc, x, y, shown.c_str(), (int)shown.size(), font, ink);
    if (underline >= 0) {
        // Measures the text before the marked character to find where the line starts; the line is
        // at least one pixel long.
        int before = measureText(font, shown.c_str(), underline).cx;
        int width = measureText(font, shown.c_str() + underline, 1).cx;
        int baseline = y + fontAscent(font) + 1;
        drawHLine(hdc, x + before, x + before + std::max(width, 1), baseline, ink);
    }
    return measureText(font, shown.c_str(), (int)shown.size()).cx;
}

static int lineWidth(HFONT font, const std::string& line, bool prefix) {
    if (prefix) return measureMnemonicText(font, line);
    return measureText(font, line.c_str(), (int)line.size()).cx;
}

// Cuts a word that is wider than a whole line into pieces that fit.
static void cutLongWord(HFONT font, std::string word, int width, bool prefix,
                        std::vector<std::string>& lines, std::string& current) {
    while (!word.empty() && lineWidth(font, word, prefix) > width) {
        // Takes at least one character even when it is too wide, since otherwise the loop would
        // never end.
        size_t n = 1;
        while (n < word.size() && lineWidth(font, word.substr(0, n + 1), prefix) <= width) ++n;
        lines.push_back(word.substr(0, n));
        word.erase(0, n);
    }
    // The last piece stays open so that the next word can join it. With 8-pixel characters and
    // width 30, "ABCDEFGH" adds "ABC" and "DEF" and leaves "GH".
    current = word;
}

static void wrapParagraph(HFONT font, const std::string& paragraph, int width, bool prefix,
                          std::vector<std::string>& lines) {
    std::string current;
    size_t i = 0;
    bool any = false;
    while (i < paragraph.size()) {
        size_t start = i;
        while (i < paragraph.size() && paragraph[i] == ' ') ++i;
        // Blanks count towards the line only if the word after them fits; at a break they are
        // dropped. With 8-pixel characters and width 40, "ab  cd ef" becomes "ab" and "cd ef".
        std::string blanks = paragraph.substr(start, i - start);
        size_t wordStart = i;
        while (i < paragraph.size() && paragraph[i] != ' ') ++i;
        std::string word = paragraph.substr(wordStart, i - wordStart);
        if (word.empty()) break;  // trailing blanks
        std::string candidate = current + blanks + word;
        // The first word keeps its leading blanks as an indent and is cut at once if too wide, so
        // no empty line is put before it.
        if (!any || lineWidth(font, candidate, prefix) <= width) {
            if (!any && lineWidth(font, candidate, prefix) > width) {
                cutLongWord(font, candidate, width, prefix, lines, current);
            } else {
                current = candidate;
            }
        } else {
            lines.push_back(current);
            if (lineWidth(font, word, prefix) > width)
                cutLongWord(font, word, width, prefix, lines, current);
            else
                current = word;
        }
        any = true;
    }
    // Runs for an empty paragraph too, which keeps blank lines in the text.
    lines.push_back(current);
}

std::vector<std::string> wrapText(HFONT font, const std::string& text, int width, bool prefix) {
    std::vector<std::string> lines;
    width = std::max(width, 1);
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos
                                                                              : end - start);
        // Lets "\r\n" end a line just as "\n" does.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        wrapParagraph(font, paragraph, width, prefix, lines);
        // Tested after wrapping, so the result has at least one line, and text ending in a newline
        // gets an empty last line.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// ---- Edges.

void drawRaised(HDC hdc, const RECT& rect) { drawEdge3D(hdc, rect, HIGHLIGHT, SHADOW, 1); }

void drawSunken(HDC hdc, const RECT& rect) { drawEdge3D(hdc, rect, SHADOW, HIGHLIGHT, 1); }

void drawDottedFrame(HDC hdc, const RECT& rect, uint8_t ink) {
    // Right and bottom lie outside the rectangle: from 0 to 5 the dots fall on 0, 2 and 4. The
    // empty rectangle IntersectRect leaves when nothing overlaps draws nothing.
    for (int x = rect.left; x < rect.right; x += 2) {
        drawPixel(hdc, x, rect.top, ink);
        drawPixel(hdc, x, rect.bottom - 1, ink);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        drawPixel(hdc, rect.left, y, ink);
        drawPixel(hdc, rect.right - 1, y, ink);
    }
}

// ---- Presses.

static bool pointInClient(HWND hwnd, LPARAM lParam) {
    // With the mouse captured, points outside the window arrive too, so the words are read as
    // signed: 0xFFFB is -5, left of the control.
    int x = (int16_t)LOWORD(lParam), y = (int16_t)HIWORD(lParam);
    return x >= 0 && y >= 0 && x < clientWidth(hwnd) && y < clientHeight(hwnd);
}

static void setPressed(HWND hwnd, PressTracker& press, bool pressed) {
    // Mouse moves that do not cross the edge cause no repaint.
    if (press.pressed == pressed) return;
    press.pressed = pressed;
    InvalidateRect(hwnd, nullptr, FALSE);
}

// True means the message is used up; false lets the control handle it further. While tracking is
// set the mouse button is held, but pressed follows whether the pointer is over the control.
bool trackPress(HWND hwnd, PressTracker& press, UINT message, WPARAM wParam, LPARAM lParam,
                bool* clicked) {
    *clicked = false;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd) SetFocus(hwnd);
        // The capture brings moves and the release here even when the pointer has left the
        // control.
        SetCapture(hwnd);
        press.tracking = true;
        setPressed(hwnd, press, true);
        return true;
    case WM_MOUSEMOVE:
        if (!press.tracking) return false;
        setPressed(hwnd, press, pointInClient(hwnd, lParam));
        return true;
    case WM_LBUTTONUP:
        if (!press.tracking) return false;
        // A release outside ends the press without a click, which is how the user backs out.
        press.tracking = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        *clicked = pointInClient(hwnd, lParam);
        setPressed(hwnd, press, false);
        return true;
    case WM_KEYDOWN:
        if (wParam != VK_SPACE) return false;
        // Repeated key-downs from a held space bar change nothing, and space is ignored during a
        // mouse press.
        if (!press.spaceDown && !press.tracking) {
            press.spaceDown = true;
            setPressed(hwnd, press, true);
        }
        return true;
    case WM_KEYUP:
        if (wParam != VK_SPACE) return false;
        // The click needs a key-down seen here, so a space bar pressed in another control and
        // released in this one does not count.
        if (press.spaceDown) {
            press.spaceDown = false;
            setPressed(hwnd, press, false);
            *clicked = true;
        }
        return true;
    case WM_KILLFOCUS:
        press.spaceDown = false;
        // Losing the focus ends a space press without a click, but a mouse press goes on until its
        // release.
        if (!press.tracking) setPressed(hwnd, press, false);
        return false;
    case WM_CANCELMODE:
        press.spaceDown = false;
        if (press.tracking && GetCapture() == hwnd) ReleaseCapture();
        press.tracking = false;
        setPressed(hwnd, press, false);
        return false;
    default:
        return false;
    }
}

bool buttonInput(HWND hwnd, PressTracker& press, bool transparent, UINT message, WPARAM wParam,
                 LPARAM lParam, bool* clicked) {
    *clicked = false;
    if (transparent) return forwardMouseToParent(hwnd, message, wParam, lParam);
    return trackPress(hwnd, press, message, wParam, lParam, clicked);
}

void setButtonStyle(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    DWORD style = (DWORD)GetWindowLong(hwnd, GWL_STYLE);
    // Replaces the type bits alone, so other bits such as WS_GROUP survive when a button becomes
    // the default or stops being it.
    style = (style & ~BS_TYPEMASK) | ((DWORD)wParam & BS_TYPEMASK);
    SetWindowLong(hwnd, GWL_STYLE, (LONG)style);
    if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
}

// The group runs from the nearest WS_GROUP control at or before this one, or the first child, up
// to the next WS_GROUP. For A (group), B, C, D (group), asking for C gives A, B, C. The list is a
// copy, so callers may send messages while walking it.
std::vector<HWND> groupOf(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    Window* parent = w ? windowFromHandle(w->parent) : nullptr;
    if (!parent) return {hwnd};
    const std::vector<HWND>& kids = parent->children;
    size_t at = 0;
    while (at < kids.size() && kids[at] != hwnd) ++at;
    if (at == kids.size()) return {hwnd};
    size_t first = at;
    while (first > 0) {
        Window* k = windowFromHandle(kids[first]);
        if (k && (k->style & WS_GROUP)) break;
        --first;
    }
    std::vector<HWND> group;
    for (size_t i = first; i < kids.size(); ++i) {
        Window* k = windowFromHandle(kids[i]);
        if (!k) continue;
        // The first member's own WS_GROUP must not end the group it starts.
        if (i > first && (k->style & WS_GROUP)) break;
        group.push_back(kids[i]);
    }
    return group;
}

// ---- Shift as of the messages.

namespace {
bool shiftInMessages = false;
}

void noteKeyMessage(UINT message, WPARAM wParam) {
    if (wParam != VK_SHIFT) return;
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) shiftInMessages = true;
    if (message == WM_KEYUP || message == WM_SYSKEYUP) shiftInMessages = false;
}

// Either source is enough, so a shift key that arrived only as messages counts even when
// GetKeyState reports it up.
bool shiftHeld() { return shiftInMessages || GetKeyState(VK_SHIFT) < 0; }

// A noted key-down whose key-up never reaches noteKeyMessage would keep shiftHeld true until this
// is called.
void forgetKeyNotes() { shiftInMessages = false; }
