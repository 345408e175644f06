// Hover hints: the rest of the pointer timed, the window under it asked, and the box drawn on the
// overlay of the top-level window it lies over. A hint is only pixels: it reads the clock that
// plays out (no part of a recorded run), takes no input from anyone and changes no state of the
// program, so a run shows the same path with hints or without.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/core/controls/control_common.h"
#include "platform/gdi.h"
#include "platform/hints.h"
#include "platform/menus.h"
#include "platform/recording.h"
#include "platform/settings.h"

Window* deepestWindowAt(Window* top, int clientX, int clientY);

namespace {

constexpr int PAD_X = 4, PAD_Y = 2, MOST_WIDTH = 320, BELOW_POINTER = 20;

struct HintState {
    bool enabled = false;
    bool note = false;     // what shows is a note: moves leave it
    bool firstRun = false;
    bool resting = false;  // the pointer rests; a hint may show when the time comes
    HWND restTop = 0;
    int restX = 0, restY = 0;  // window pixels of restTop
    DWORD restSince = 0;
    bool shown = false;
    HWND shownTop = 0;
    RECT shownBox{0, 0, 0, 0};   // screen pixels
    RECT shownArea{0, 0, 0, 0};  // screen pixels: moves inside keep the hint
    RECT shownLocal{0, 0, 0, 0};  // the overlay's rectangle in shownTop's pixels
    std::string text;
    HFONT font = 0;
};

HintState& hints() {
    static HintState s;
    return s;
}

// The reset of the layer drops every window and GDI object: the font and the box go with them.
void forgetHints() { hints() = HintState{}; }

HFONT hintFont() {
    HintState& s = hints();
    if (s.font == 0) {
        LOGFONT lf{};
        lf.lfHeight = -13;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = ANSI_CHARSET;
        std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "MS Sans Serif");
        s.font = CreateFontIndirect(&lf);
    }
    return s.font;
}

DWORD nowPlaying() { return clockForPlayingOut(); }

bool insideRect(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void hookReset() {
    static bool hooked = false;
    if (!hooked) {
        addResetHook(forgetHints);
        hooked = true;
    }
}

// The box beside the pointer (below it, or above when there is no room), kept on the screen.
RECT placeBox(int px, int py, int width, int height) {
    int x = px + 2, y = py + BELOW_POINTER;
    if (y + height > screenHeight()) y = py - height - 4;
    x = std::clamp(x, 0, std::max(0, screenWidth() - width));
    y = std::clamp(y, 0, std::max(0, screenHeight() - height));
    return RECT{(int16_t)x, (int16_t)y, (int16_t)(x + width), (int16_t)(y + height)};
}

// Opens the overlay of `top` for a box at `box` (screen pixels), the hint shown before going first;
// the context to draw in, with `local` the box in window pixels, or 0 when there is none.
HDC openBox(Window* top, const RECT& box, RECT& local) {
    local = {(int16_t)(box.left - top->x), (int16_t)(box.top - top->y), (int16_t)(box.right - top->x),
             (int16_t)(box.bottom - top->y)};
    if (hints().shown) HideHint();
    if (!showOverlay(top->hwnd, local)) return 0;
    return overlayDC(top->hwnd);
}

// What is shown now: where, what for, and its words.
void remember(Window* top, const RECT& box, const RECT& local, const RECT& area, std::string text, bool note) {
    HintState& s = hints();
    s.shown = true;
    s.note = note;
    s.shownTop = top->hwnd;
    s.shownBox = box;
    s.shownLocal = local;
    s.shownArea = area;
    s.text = std::move(text);
}

// The note: a navy title band with the title in white over a white sheet with the text.
void drawNote(Window* top, int x, int y, const std::string& title, const std::string& text) {
    HFONT font = hintFont();
    std::vector<std::string> lines = wrapText(font, text, 200, false);
    int width = measureText(systemFont(), title.c_str(), (int)title.size()).cx;
    for (const std::string& l : lines) width = std::max<int>(width, measureText(font, l.c_str(), (int)l.size()).cx);
    width += 2 * (PAD_X + 4) + 2;
    int band = fontHeight(systemFont()) + 4, lineHeight = fontHeight(font);
    int height = band + (int)lines.size() * lineHeight + 2 * (PAD_Y + 3) + 2;
    int left = std::clamp(x, 0, std::max(0, screenWidth() - width));
    int topY = std::clamp(y, 0, std::max(0, screenHeight() - height));
    RECT box{(int16_t)left, (int16_t)topY, (int16_t)(left + width), (int16_t)(topY + height)};
    RECT local;
    HDC hdc = openBox(top, box, local);
    if (!hdc) return;
    drawFill(hdc, local, PAL_WHITE);
    RECT bar = {local.left, local.top, local.right, (int16_t)(local.top + band)};
    drawFill(hdc, bar, PAL_DARKBLUE);
    drawFrame(hdc, local, PAL_BLACK);
    int tw = measureText(systemFont(), title.c_str(), (int)title.size()).cx;
    drawTextAt(hdc, local.left + (width - tw) / 2, local.top + 2, title.c_str(), (int)title.size(), systemFont(),
               PAL_WHITE);
    for (size_t i = 0; i < lines.size(); ++i)
        drawTextAt(hdc, local.left + 1 + PAD_X + 4, local.top + band + PAD_Y + 3 + (int)i * lineHeight,
                   lines[i].c_str(), (int)lines[i].size(), font, PAL_BLACK);
    ReleaseDC(top->hwnd, hdc);
    remember(top, box, local, RECT{0, 0, (int16_t)screenWidth(), (int16_t)screenHeight()}, title + "\n" + text, true);
}

void draw(Window* top, int pointerX, int pointerY, const RECT& areaOnScreen, const std::string& text) {
    HFONT font = hintFont();
    std::vector<std::string> lines = wrapText(font, text, MOST_WIDTH, false);
    if (lines.empty()) return;
    int width = 0;
    for (const std::string& l : lines) width = std::max<int>(width, measureText(font, l.c_str(), (int)l.size()).cx);
    int lineHeight = fontHeight(font);
    width += 2 * PAD_X + 2;
    int height = (int)lines.size() * lineHeight + 2 * PAD_Y + 2;
    RECT box = placeBox(pointerX, pointerY, width, height);
    RECT local;
    HDC hdc = openBox(top, box, local);
    if (!hdc) return;
    drawFill(hdc, local, PAL_YELLOW);
    drawFrame(hdc, local, PAL_BLACK);
    for (size_t i = 0; i < lines.size(); ++i)
        drawTextAt(hdc, local.left + 1 + PAD_X, local.top + 1 + PAD_Y + (int)i * lineHeight, lines[i].c_str(),
                   (int)lines[i].size(), font, PAL_BLACK);
    ReleaseDC(top->hwnd, hdc);
    remember(top, box, local, areaOnScreen, text, false);
}

// Asks the window under the rest point, or the first of its parents with a source.
bool ask(Window* top, int x, int y, std::string& text, RECT& areaOnScreen) {
    int cx = x - top->ncLeft, cy = y - top->ncTop;
    if (cx < 0 || cy < 0 || cx >= top->clientWidth() || cy >= top->clientHeight()) return false;
    Window* under = deepestWindowAt(top, cx, cy);
    for (Window* w = under; w != nullptr; w = w->isChild() ? windowFromHandle(w->parent) : nullptr) {
        if (w->hintSource == nullptr) continue;
        POINT origin = clientOriginInSurface(w);
        HintRequest r{};
        r.child = under ? under->hwnd : w->hwnd;
        r.point = POINT{(int16_t)(x - origin.x), (int16_t)(y - origin.y)};
        r.area = RECT{r.point.x, r.point.y, (int16_t)(r.point.x + 1), (int16_t)(r.point.y + 1)};
        if (!w->hintSource(w->hwnd, &r)) return false;
        r.text[HINT_TEXT_SIZE - 1] = 0;
        text = r.text;
        int ox = top->x + origin.x, oy = top->y + origin.y;
        areaOnScreen = RECT{(int16_t)(r.area.left + ox), (int16_t)(r.area.top + oy), (int16_t)(r.area.right + ox),
                            (int16_t)(r.area.bottom + oy)};
        return !text.empty();
    }
    return false;
}

bool quietMoment(Window* top) {
    return top != nullptr && top->visible && top->enabled && menuOpenWindow() == 0 && GetCapture() == 0 &&
           GetKeyState(VK_LBUTTON) >= 0 && GetKeyState(VK_RBUTTON) >= 0;
}

}  // namespace

void hintPointerMoved(Window* top, int x, int y) {
    hookReset();
    HintState& s = hints();
    if (top == nullptr) return;
    int sx = top->x + x, sy = top->y + y;
    if (s.shown && (s.note || insideRect(s.shownArea, sx, sy))) return;
    if (s.shown) HideHint();
    if (s.resting && s.restTop == top->hwnd && s.restX == x && s.restY == y) return;
    s.resting = s.enabled;
    s.restTop = top->hwnd;
    s.restX = x;
    s.restY = y;
    if (s.resting) s.restSince = nowPlaying();
}

void hintInput() {
    HintState& s = hints();
    if (s.shown) HideHint();
    s.resting = false;
}

bool hintDue(DWORD* due) {
    HintState& s = hints();
    if (!s.resting || !s.enabled) return false;
    DWORD when = s.restSince + HINT_DELAY_MS;
    DWORD now = nowPlaying();
    if ((int32_t)(now - when) < 0) {
        if (due) *due = when;
        return true;
    }
    s.resting = false;
    Window* top = windowFromHandle(s.restTop);
    if (!quietMoment(top)) return false;
    std::string text;
    RECT area{};
    if (ask(top, s.restX, s.restY, text, area)) draw(top, top->x + s.restX, top->y + s.restY, area, text);
    return false;
}

void SetHintSource(HWND hwnd, HintSource source) {
    if (Window* w = windowFromHandle(hwnd)) w->hintSource = source;
}

void EnableHints(BOOL on) {
    hookReset();
    HintState& s = hints();
    s.enabled = on != FALSE;
    if (!s.enabled) hintInput();
}

void RememberHints(BOOL on) {
    EnableHints(on);
    if (currentBackendKind() != BackendKind::SDL) return;
    std::string path = settingsPath();
    if (path.empty()) return;
    DisplaySettings saved = loadSettings(path);
    saved.hints = on != FALSE;
    saveSettings(path, saved);
}

BOOL HintsEnabled() { return hints().enabled ? TRUE : FALSE; }

void ShowHintAt(HWND hwnd, POINT point, const RECT* area, LPCSTR text, BOOL evenWhenOff) {
    hookReset();
    HintState& s = hints();
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || text == nullptr || *text == 0 || (!s.enabled && !evenWhenOff)) return;
    Window* top = topLevelOf(w);
    POINT origin = clientOriginInSurface(w);
    int ox = top->x + origin.x, oy = top->y + origin.y;
    RECT a = area ? *area : RECT{point.x, point.y, (int16_t)(point.x + 1), (int16_t)(point.y + 1)};
    RECT onScreen{(int16_t)(a.left + ox), (int16_t)(a.top + oy), (int16_t)(a.right + ox), (int16_t)(a.bottom + oy)};
    s.resting = false;
    draw(top, point.x + ox, point.y + oy, onScreen, text);
}

void ShowNoteAt(HWND hwnd, POINT topLeft, LPCSTR title, LPCSTR text) {
    hookReset();
    Window* w = windowFromHandle(hwnd);
    if (w == nullptr || text == nullptr) return;
    Window* top = topLevelOf(w);
    POINT origin = clientOriginInSurface(w);
    hints().resting = false;
    drawNote(top, top->x + origin.x + topLeft.x, top->y + origin.y + topLeft.y, title ? title : "", text);
}

BOOL FirstRunEver() { return hints().firstRun ? TRUE : FALSE; }
void setFirstRunEver(BOOL first) { hints().firstRun = first != FALSE; }

void NoteFirstRunDone() {
    HintState& s = hints();
    if (!s.firstRun) return;
    s.firstRun = false;
    if (currentBackendKind() != BackendKind::SDL) return;
    std::string path = settingsPath();
    if (!path.empty()) saveSettings(path, loadSettings(path));
}

void HideHint() {
    HintState& s = hints();
    if (!s.shown) return;
    s.shown = false;
    s.note = false;
    s.text.clear();
    // An open menu may have put its popup on the overlay since: that one stays.
    Window* w = windowFromHandle(s.shownTop);
    if (w && w->overlay && EqualRect(&w->overlayRect, &s.shownLocal)) hideOverlay(s.shownTop);
    s.shownTop = 0;
}

const char* shownHintText() { return hints().shown ? hints().text.c_str() : ""; }
RECT shownHintRect() { return hints().shown ? hints().shownBox : RECT{0, 0, 0, 0}; }
