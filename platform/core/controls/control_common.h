// Pieces every control class of the layer shares: its state hung on the window, the font it draws
// with, notifications to the parent, the colours of the 1990s dialog look, and the backdrop
// painting that lets text and pictures lie over the controls beneath them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/internal/core.h"
#include "platform/internal/draw.h"

// The colours of the look: grey faces, white fields, dark grey shadows.
enum : uint8_t {
    FACE = PAL_LIGHTGREY,
    SHADOW = PAL_DARKGREY,
    HIGHLIGHT = PAL_WHITE,
    INK = PAL_BLACK,
    FIELD = PAL_WHITE,
    GREY_INK = PAL_DARKGREY,
    SELECTION = PAL_DARKBLUE
};

// State common to the controls; each class derives its own.
struct ControlState : WindowExtension {
    HFONT font = 0;
};

// The control's state of type T, made on first use (the window must exist).
template <typename T>
T* controlState(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (!w) return nullptr;
    T* state = dynamic_cast<T*>(w->extension.get());
    if (!state && !w->extension) {
        w->extension = std::make_unique<T>();
        state = static_cast<T*>(w->extension.get());
    }
    return state;
}

// WM_SETFONT / WM_GETFONT for any control; answers true when the message was one of them.
bool handleFontMessage(HWND hwnd, ControlState* state, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT* result);
HFONT controlFont(const ControlState* state);  // the set font, or the system font

// The window procedure every control class with a state shares: the state made on first use,
// WM_SETFONT and WM_GETFONT answered, WM_ERASEBKGND left to the paint (which covers the whole
// control), and every other message handed to the class's `handle` with its state.
template <typename State, LRESULT (*handle)(HWND, State*, UINT, WPARAM, LPARAM)>
LRESULT controlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    State* state = controlState<State>(hwnd);
    LRESULT result = 0;
    if (handleFontMessage(hwnd, state, message, wParam, lParam, &result)) return result;
    if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
    if (message == WM_ERASEBKGND) return 1;
    return handle(hwnd, state, message, wParam, lParam);
}

// Registers a control class: its procedure, its cursor (IDC_*) and its class style.
void registerControlClass(LPCSTR className, WNDPROC_FN procedure, LPCSTR cursor, UINT classStyle = 0);

// WM_COMMAND to the parent: wParam the id, lParam MAKELONG(control, code).
void notifyParent(HWND control, WORD code);
// WM_HSCROLL / WM_VSCROLL to the parent: wParam the code, lParam MAKELONG(position, control).
void notifyScroll(HWND control, bool vertical, WORD code, int position);

// The window's text as a std::string.
std::string windowText(HWND hwnd);
// Client size of a window.
int clientWidth(HWND hwnd);
int clientHeight(HWND hwnd);

// A painter draws a control with its client (0, 0) at (ox, oy) of hdc. Classes whose controls can
// lie beneath others (statics, pictures, panels) register one, so the control above can paint
// what is under it before its own text.
typedef void (*BackdropPainter)(HWND hwnd, HDC hdc, int ox, int oy);
void registerBackdropPainter(const char* className, BackdropPainter painter);
// Paints what lies under `hwnd` inside its client area: the parent's background, then every
// earlier visible sibling that overlaps it, through their painters.
void paintBackdrop(HWND hwnd, HDC hdc);
// Whether a sibling made before this control, with a painter, overlaps it.
bool hasBackdropBeneath(HWND hwnd);
// Fills rect of hdc with the background brush of hwnd's parent (light grey when it has none).
void fillParentBackground(HWND hwnd, HDC hdc, const RECT& rect);
// A class background brush as a brush handle (the COLOR_* + 1 form resolved).
HBRUSH resolveBrush(HBRUSH brush);

// Text with '&' mnemonics: draws `text` at (x, y) with the letter after a single '&' underlined
// ("&&" shows one '&'). Returns the width drawn.
int drawMnemonicText(HDC hdc, int x, int y, const std::string& text, HFONT font, uint8_t ink);
int measureMnemonicText(HFONT font, const std::string& text);
// The mnemonic letter of `text` (lower case), 0 when it has none.
char mnemonicOf(const std::string& text);
// Text without its '&' markers.
std::string stripMnemonic(const std::string& text);
// Breaks `text` into lines no wider than `width` at blanks (a word longer than a line is cut),
// honouring '\n'. Mnemonic markers are measured as the letters they show when `prefix` is set.
std::vector<std::string> wrapText(HFONT font, const std::string& text, int width, bool prefix);

// The raised and sunken 3-D edges of the look.
void drawRaised(HDC hdc, const RECT& rect);
void drawSunken(HDC hdc, const RECT& rect);
// A dotted rectangle (every other pixel) in `ink`.
void drawDottedFrame(HDC hdc, const RECT& rect, uint8_t ink);

// The auto-repeat of held scroll arrows and page areas, on a private timer of the control.
enum : UINT { REPEAT_TIMER_ID = 0xFE01u, REPEAT_FIRST_MS = 400, REPEAT_NEXT_MS = 50 };

// Mouse messages of a transparent control go on to its parent at the parent's coordinates;
// answers false for other messages.
bool forwardMouseToParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The press of a button by mouse or space bar: the button looks pressed while the left button is
// held over it (or the space bar is down), and is clicked on release over it.
struct PressTracker {
    bool tracking = false;   // the mouse button went down on the control and is held
    bool pressed = false;    // drawn pressed
    bool spaceDown = false;
};
// Handles the mouse and space-bar messages of a press; sets *clicked when one completes. Answers
// true when the message was used.
bool trackPress(HWND hwnd, PressTracker& press, UINT message, WPARAM wParam, LPARAM lParam,
                bool* clicked);
// The mouse and space bar of a button: a transparent one (a group box, a bitmap static) passes the
// mouse on to its parent, any other tracks its press. Answers true when the message was used;
// sets *clicked when a press completes.
bool buttonInput(HWND hwnd, PressTracker& press, bool transparent, UINT message, WPARAM wParam,
                 LPARAM lParam, bool* clicked);
// BM_SETSTYLE: the button type of the style becomes `wParam`'s; repainted when lParam says so.
void setButtonStyle(HWND hwnd, WPARAM wParam, LPARAM lParam);

// The controls of hwnd's group among its siblings: from the nearest WS_GROUP control at or before
// it up to the next WS_GROUP control.
std::vector<HWND> groupOf(HWND hwnd);

// Class registration, one per control file.
void registerStaticClass();
void registerButtonClass();
void registerEditClass();
void registerScrollBarClass();
void registerListBoxClass();
void registerBorBtnClass();
void registerBorShadeClass();

// ---- Scroll-bar geometry, shared by the scroll-bar control and the list box's own bar.
enum ScrollPart { PART_NONE, PART_LESS_ARROW, PART_LESS_PAGE, PART_THUMB, PART_MORE_PAGE,
                  PART_MORE_ARROW };
struct ScrollParts {
    int length = 0;     // along the bar
    int arrow = 0;      // size of each arrow box along the bar
    bool hasThumb = false;
    int thumbStart = 0, thumbLength = 0;
};
ScrollParts scrollParts(int length, int thickness, int minPos, int maxPos, int pos);
ScrollPart scrollHit(const ScrollParts& parts, int along);
// The position whose thumb starts nearest to `thumbStart` pixels along the bar.
int scrollPosAt(const ScrollParts& parts, int minPos, int maxPos, int thumbStart);
// Draws the bar into rect; `pressed` is the part held down (its arrow looks pushed).
void drawScrollBar(HDC hdc, const RECT& rect, bool vertical, const ScrollParts& parts,
                   ScrollPart pressed, bool enabled, bool focused);

// Whether Shift is held as of the key message being handled. The dialog manager sees every key
// message of a dialog in queue order and notes Shift's presses and releases, so a chord queued at
// once (Shift down, Tab down, Tab up, Shift up) still reads as Shift+Tab.
void noteKeyMessage(UINT message, WPARAM wParam);
bool shiftHeld();
void forgetKeyNotes();  // layer reset
