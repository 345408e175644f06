// The menu bar in the strip above a top-level window's client area and its drop-down popups:
// drawing, the mouse (press on a title, drag or click to an item), the keyboard (Alt or F10, then
// arrows, Enter, Escape and mnemonics; Alt+letter at once), and the choice posted as WM_COMMAND.
// The open menu runs a loop of its own that takes the input and dispatches everything else, so
// the window's timers keep firing; the popup lies over the window with pixels of its own.
#include <algorithm>
#include <cctype>
#include <functional>
#include <unordered_map>

#include "platform/core/controls/control_common.h"
#include "platform/dialog_internal.h"
#include "platform/menu_internal.h"
#include "platform/trace.h"

namespace {

// Pixels. POPUP_TEXT_X leaves a column for the check mark: the mark is 7 wide and starts 6 from
// the box's left edge, so it ends at 13, short of the text at 18.
enum { TITLE_PAD = 8, POPUP_TEXT_X = 18, POPUP_RIGHT_PAD = 20, SEPARATOR_HEIGHT = 8,
       ITEM_PAD = 4 };

// Worked out once when a popup opens, then shared by painting and hit testing so that both agree.
// An index into items is also the index of the menu item.
struct PopupLayout {
    RECT box{};                 // in window pixels
    std::vector<RECT> items;    // in window pixels, one per item
};

// One state for the whole program, so only one menu can be open at a time. While active is false
// the rest means nothing, except altArmed, which hookKey uses between menus. An index of -1 stands
// for no highlight.
struct Tracking {
    bool active = false;
    HWND owner = 0;
    HMENU bar = 0;
    int title = -1;             // the highlighted bar title
    bool popupOpen = false;
    int item = -1;              // the highlighted popup item
    bool buttonDown = false;
    bool openedByThisPress = false;
    PopupLayout popup;
    UINT chosen = 0;
    bool altArmed = false;      // Alt went down alone; its release opens the bar
};

Tracking& track() {
    static Tracking t;
    return t;
}

// Windows whose menu the layer loaded from their class and so destroys with them.
std::unordered_map<HWND, HMENU>& ownedMenus() {
    static std::unordered_map<HWND, HMENU> m;
    return m;
}

HFONT menuFont() { return systemFont(); }

Menu* barOf(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    return w ? menuFromHandle(w->menu) : nullptr;
}

// ---- Layout.

std::vector<RECT> titleRects(HWND hwnd) {
    // Titles run left to right from the client area's left edge, each as wide as its text plus
    // TITLE_PAD on both sides: a text of 24 pixels takes 40. The height stops one short of the
    // strip for the black line beneath. Painting, clicks and the popup's place all use these
    // rectangles; without a window or menu the list is empty.
    std::vector<RECT> rects;
    Menu* m = barOf(hwnd);
    Window* w = windowFromHandle(hwnd);
    if (!m || !w) return rects;
    int x = w->ncLeft;
    int height = std::max(w->ncTop - 1, 1);
    for (const MenuItem& item : m->items) {
        int width = measureMnemonicText(menuFont(), item.text) + 2 * TITLE_PAD;
        rects.push_back(RECT{(int16_t)x, 0, (int16_t)(x + width), (int16_t)height});
        x += width;
    }
    return rects;
}

int itemHeight() { return fontHeight(menuFont()) + ITEM_PAD; }

// An item's text and the key written at its right, split at a tab ("&How to Play...\tF1").
std::string itemLabel(const std::string& text) { return text.substr(0, text.find('\t')); }
std::string itemKey(const std::string& text) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? "" : text.substr(tab + 1);
}
constexpr int KEY_GAP = 16;

// The key is measured apart from the label with KEY_GAP between them, and as plain text, since an
// ampersand in it marks no mnemonic.
int itemWidth(const std::string& text) {
    int width = measureMnemonicText(menuFont(), itemLabel(text));
    std::string key = itemKey(text);
    if (!key.empty()) width += KEY_GAP + measureText(menuFont(), key.c_str(), (int)key.size()).cx;
    return width;
}

// Must run after the owner has had its chance to change the items, since widths and heights come
// from them as they are now. A missing menu or window gives an empty layout.
PopupLayout layoutPopup(HWND owner, HMENU popup, const RECT& title) {
    PopupLayout layout;
    Menu* m = menuFromHandle(popup);
    Window* w = windowFromHandle(owner);
    if (!m || !w) return layout;
    int width = 40;
    for (const MenuItem& item : m->items)
        width = std::max(width, POPUP_TEXT_X + itemWidth(item.text) + POPUP_RIGHT_PAD);
    // Two pixels for the frame, one above and one below the items. With items 20 high, two of them
    // and a separator make 2 + 20 + 8 + 20 = 50.
    int height = 2;
    for (const MenuItem& item : m->items)
        height += (item.flags & MF_SEPARATOR) ? SEPARATOR_HEIGHT : itemHeight();
    int x = title.left, y = w->ncTop;
    // A popup that would run past the right edge is moved left: at 250 and 100 wide in a window of
    // 300 it starts at 200. One wider than the window starts at 0.
    if (x + width > w->width) x = std::max(0, w->width - width);
    layout.box = RECT{(int16_t)x, (int16_t)y, (int16_t)(x + width), (int16_t)(y + height)};
    int iy = y + 1;
    for (const MenuItem& item : m->items) {
        int h = (item.flags & MF_SEPARATOR) ? SEPARATOR_HEIGHT : itemHeight();
        layout.items.push_back(RECT{(int16_t)(x + 1), (int16_t)iy, (int16_t)(x + width - 1),
                                    (int16_t)(iy + h)});
        iy += h;
    }
    return layout;
}

// The popup belonging to the highlighted title, whether or not it is on show; callers that need it
// visible test popupOpen as well. 0 when no title is lit or the title is a plain command.
HMENU openPopupMenu() {
    Tracking& t = track();
    Menu* bar = menuFromHandle(t.bar);
    if (!bar || t.title < 0 || (size_t)t.title >= bar->items.size()) return 0;
    const MenuItem& title = bar->items[(size_t)t.title];
    return (title.flags & MF_POPUP) ? title.popup : 0;
}

// ---- Drawing.

void drawCheck(HDC hdc, int x, int y, uint8_t ink) {
    static const char* const mark[7] = {"......#", ".....##", "#...###", "##.###.",
                                        "#####..", ".###...", "..#...."};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            if (mark[r][c] == '#') drawPixel(hdc, x + c, y + r, ink);
}

void paintBar(HWND hwnd, HDC hdc) {
    Window* w = windowFromHandle(hwnd);
    // No strip above the client area means no bar to draw. A strip whose menu has gone is still
    // filled and underlined, just without titles.
    if (!w || w->ncTop <= 0) return;
    RECT strip = {0, 0, (int16_t)w->width, (int16_t)w->ncTop};
    drawFill(hdc, strip, PAL_WHITE);
    drawHLine(hdc, 0, w->width, w->ncTop - 1, PAL_BLACK);
    Menu* m = barOf(hwnd);
    if (!m) return;
    Tracking& t = track();
    std::vector<RECT> rects = titleRects(hwnd);
    int th = fontHeight(menuFont());
    for (size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = m->items[i];
        // The state is shared by all windows, so the owner is compared too; otherwise another
        // window's bar would light the same title.
        bool lit = t.active && t.owner == hwnd && (int)i == t.title;
        bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        if (lit) drawFill(hdc, rects[i], PAL_DARKBLUE);
        uint8_t ink = lit ? (grey ? PAL_LIGHTGREY : PAL_WHITE) : (grey ? PAL_DARKGREY : PAL_BLACK);
        int ty = (rects[i].bottom - th) / 2;
        drawMnemonicText(hdc, rects[i].left + TITLE_PAD, ty, item.text, menuFont(), ink);
    }
}

// Draws the whole popup again from the state, and does nothing when none is open, so callers may
// call it after a step that could have closed the menu.
void paintPopup() {
    Tracking& t = track();
    Menu* m = menuFromHandle(openPopupMenu());
    if (!t.active || !t.popupOpen || !m) return;
    const PopupLayout& p = t.popup;
    showOverlay(t.owner, p.box);
    HDC hdc = overlayDC(t.owner);
    if (!hdc) return;
    drawFill(hdc, p.box, PAL_WHITE);
    drawFrame(hdc, p.box, PAL_BLACK);
    int th = fontHeight(menuFont());
    // The layout dates from the opening, while a handler may have changed the item list since;
    // both lengths bound the loop.
    for (size_t i = 0; i < m->items.size() && i < p.items.size(); ++i) {
        const MenuItem& item = m->items[i];
        const RECT& r = p.items[i];
        if (item.flags & MF_SEPARATOR) {
            drawHLine(hdc, r.left, r.right, (r.top + r.bottom) / 2, PAL_BLACK);
            continue;
        }
        bool lit = (int)i == t.item;
        bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        if (lit) drawFill(hdc, r, PAL_DARKBLUE);
        // A grey item can be highlighted by mouse or arrows, so it needs an ink that reads on the
        // dark band as well as one for the white ground.
        uint8_t ink = lit ? (grey ? PAL_LIGHTGREY : PAL_WHITE) : (grey ? PAL_DARKGREY : PAL_BLACK);
        int ty = r.top + (r.bottom - r.top - th) / 2;
        if (item.flags & MF_CHECKED) drawCheck(hdc, r.left + 5, r.top + (r.bottom - r.top - 7) / 2, ink);
        drawMnemonicText(hdc, r.left + POPUP_TEXT_X - 1, ty, itemLabel(item.text), menuFont(), ink);
        std::string key = itemKey(item.text);
        if (!key.empty()) {
            int kx = r.right - POPUP_RIGHT_PAD / 2 - measureText(menuFont(), key.c_str(), (int)key.size()).cx;
            drawTextAt(hdc, kx, ty, key.c_str(), (int)key.size(), menuFont(), ink);
        }
    }
    ReleaseDC(t.owner, hdc);
}

// The popup lies over the owner with pixels of its own, so taking it away shows the owner's
// pixels as they are: nothing beneath is painted again.
void uncoverPopup() {
    // Depends on popupOpen still being true, so call it before clearing that flag; it does not
    // clear the flag itself.
    Tracking& t = track();
    if (t.popupOpen) hideOverlay(t.owner);
}

// The owner may have been destroyed by a handler, so it is tested before its frame is painted.
void redrawAll() {
    Tracking& t = track();
    if (IsWindow(t.owner)) redrawNonClient(t.owner);
    paintPopup();
}

// ---- State changes.

void openTitle(int title, bool withPopup) {
    // Moves the menu to another title. The old popup is taken away first, while popupOpen still
    // tells that there is one. Without withPopup the title is only lit, which is how Escape steps
    // back from a popup to the bar.
    Tracking& t = track();
    Menu* bar = menuFromHandle(t.bar);
    if (!bar || title < 0 || (size_t)title >= bar->items.size()) return;
    uncoverPopup();
    t.title = title;
    t.item = -1;
    t.popupOpen = false;
    HMENU popup = openPopupMenu();
    if (withPopup && popup) {
        // Sent before the layout, so the owner can set check marks, grey items or texts for this
        // opening and the box is measured with them.
        SendMessage(t.owner, WM_INITMENUPOPUP, popup, MAKELPARAM(title, 0));
        // The handler may have closed the menu, and nothing must be put on the overlay after that.
        if (!t.active) return;
        std::vector<RECT> rects = titleRects(t.owner);
        t.popup = layoutPopup(t.owner, popup, rects[(size_t)title]);
        t.popupOpen = true;
    }
    redrawAll();
}

// Only marks the menu as over; runMenu sees active go false, leaves its loop and posts the
// command. A second call does nothing, so the first choice stands. An id of 0 means that nothing
// was chosen.
void endTracking(UINT chosen) {
    Tracking& t = track();
    if (!t.active) return;
    // Before popupOpen is cleared below, or the overlay would stay on the screen.
    uncoverPopup();
    t.chosen = chosen;
    t.active = false;
    t.popupOpen = false;
    t.title = -1;
    t.item = -1;
    t.buttonDown = false;
    if (IsWindow(t.owner)) {
        redrawNonClient(t.owner);
        PostMessage(t.owner, WM_NULL, 0, 0);  // wakes the menu's loop, which may be waiting
    }
}

void chooseItem(int index) {
    Menu* m = menuFromHandle(openPopupMenu());
    if (!m || index < 0 || (size_t)index >= m->items.size()) return;
    const MenuItem& item = m->items[(size_t)index];
    if (!itemChoosable(item)) return;  // grey items cannot be chosen; the menu stays open
    endTracking(item.id);
}

// A title that is a command of its own (no popup) is chosen as an item would be.
void chooseTitle(int title) {
    // Used by clicks, mnemonics, arrows and Enter alike. It may end the menu, so callers test
    // active and popupOpen before they touch the popup.
    Tracking& t = track();
    Menu* bar = menuFromHandle(t.bar);
    if (!bar || title < 0 || (size_t)title >= bar->items.size()) return;
    const MenuItem& item = bar->items[(size_t)title];
    if (item.flags & MF_POPUP) {
        openTitle(title, true);
        return;
    }
    if (itemChoosable(item)) endTracking(item.id);
}

// ---- Keyboard.

int stepItem(int from, int direction) {
    // Steps round the ends past separators, but stops on grey items. From -1 it enters at the top
    // going down and at the bottom going up. With three items, up from 0 gives ((0 - 1) % 3 + 3) %
    // 3 = 2. At most n steps are made, so a popup of nothing but separators gives -1.
    Menu* m = menuFromHandle(openPopupMenu());
    if (!m || m->items.empty()) return -1;
    int n = (int)m->items.size();
    int at = from;
    for (int step = 0; step < n; ++step) {
        at = at < 0 ? (direction > 0 ? 0 : n - 1) : ((at + direction) % n + n) % n;
        if (!(m->items[(size_t)at].flags & MF_SEPARATOR)) return at;
    }
    return -1;
}

void stepTitle(int direction) {
    Tracking& t = track();
    Menu* bar = menuFromHandle(t.bar);
    if (!bar || bar->items.empty()) return;
    int n = (int)bar->items.size();
    // Kept before openTitle clears the flag: moving sideways from an open popup opens the next
    // one, and from a bare lit title only lights the next.
    bool withPopup = t.popupOpen;
    // Adding n keeps the remainder from going negative: left from title 0 of 4 gives (0 - 1 + 4) %
    // 4 = 3.
    openTitle(((t.title < 0 ? 0 : t.title) + direction + n) % n, withPopup);
    if (withPopup && t.popupOpen) {
        t.item = stepItem(-1, 1);
        paintPopup();
    }
}

// The first item with the letter takes it. True means the letter is used up, even when the item is
// grey and the menu therefore stays open with it lit; the bar's titles are then not tried.
bool mnemonicInPopup(char letter) {
    Menu* m = menuFromHandle(openPopupMenu());
    if (!m) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        // The letter must come in lower case already, as menuKey passes it.
        if (mnemonicOf(m->items[i].text) != letter) continue;
        track().item = (int)i;
        paintPopup();
        chooseItem((int)i);
        return true;
    }
    return false;
}

int titleWithMnemonic(HMENU barHandle, char letter) {
    Menu* bar = menuFromHandle(barHandle);
    if (!bar) return -1;
    for (size_t i = 0; i < bar->items.size(); ++i)
        if (mnemonicOf(bar->items[i].text) == letter) return (int)i;
    return -1;
}

void menuKey(UINT message, WPARAM wParam) {
    Tracking& t = track();
    if (message == WM_CHAR || message == WM_SYSCHAR) {
        // Through unsigned char, because tolower is undefined for the negative values a plain char
        // may hold.
        char letter = (char)std::tolower((unsigned char)wParam);
        // An open popup has the first claim on a letter. Only when none of its items matches does
        // the letter go to the titles.
        if (t.popupOpen && mnemonicInPopup(letter)) return;
        int title = titleWithMnemonic(t.bar, letter);
        if (title >= 0) {
            chooseTitle(title);
            if (t.active && t.popupOpen) {
                t.item = stepItem(-1, 1);
                paintPopup();
            }
        }
        return;
    }
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return;
    switch (wParam) {
    case VK_ESCAPE:
        // Escape goes back one level at a time: from the popup to the lit title, then out of the
        // menu.
        if (t.popupOpen)
            openTitle(t.title, false);
        else
            endTracking(0);
        return;
    case VK_MENU:
    case VK_F10: endTracking(0); return;
    case VK_LEFT: stepTitle(-1); return;
    case VK_RIGHT: stepTitle(1); return;
    case VK_UP:
    case VK_DOWN:
        // With only the bar lit, either arrow opens the popup at its first item. Once it is open
        // they step through it.
        if (!t.popupOpen) {
            chooseTitle(t.title);
            if (t.active && t.popupOpen) t.item = stepItem(-1, 1);
        } else {
            t.item = stepItem(t.item, wParam == VK_DOWN ? 1 : -1);
        }
        paintPopup();
        return;
    case VK_RETURN:
        if (!t.popupOpen) {
            chooseTitle(t.title);
            if (t.active && t.popupOpen) {
                t.item = stepItem(-1, 1);
                paintPopup();
            }
        } else if (t.item >= 0) {
            // With no item lit Enter does nothing and the menu stays open.
            chooseItem(t.item);
        }
        return;
    default: return;
    }
}

// ---- Mouse.

// A point of a mouse message in the owner's window pixels; false when it is not on the owner.
bool ownerPoint(const MSG& m, POINT* out) {
    // Children of the owner count as the owner, so a press on a control inside the window is still
    // placed against the popup above it. When this returns false, out is left unset.
    Tracking& t = track();
    Window* target = windowFromHandle(m.hwnd);
    if (!target || topLevelOf(target)->hwnd != t.owner) return false;
    // The halves are signed: a point left of or above the window is negative and must not turn
    // into a large positive one.
    int x = (int16_t)LOWORD(m.lParam), y = (int16_t)HIWORD(m.lParam);
    bool nonClient = m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCLBUTTONDBLCLK;
    // Frame messages carry window pixels already; the others count from their target's client
    // corner. A point (10, 5) in a child whose corner lies at (30, 60) becomes (40, 65).
    if (!nonClient) {
        POINT o = clientOriginInSurface(target);
        x += o.x;
        y += o.y;
    }
    out->x = (int16_t)x;
    out->y = (int16_t)y;
    return true;
}

int titleAt(POINT p) {
    std::vector<RECT> rects = titleRects(track().owner);
    for (size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], p)) return (int)i;
    return -1;
}

// -1 both outside the popup and on its one-pixel frame; mouseUp tests the box again to tell the
// two apart.
int popupItemAt(POINT p) {
    Tracking& t = track();
    if (!t.popupOpen || !PtInRect(&t.popup.box, p)) return -1;
    for (size_t i = 0; i < t.popup.items.size(); ++i)
        if (PtInRect(&t.popup.items[i], p)) return (int)i;
    return -1;
}

void setHighlight(int item) {
    Tracking& t = track();
    Menu* m = menuFromHandle(openPopupMenu());
    if (m && item >= 0 && (size_t)item < m->items.size() &&
        (m->items[(size_t)item].flags & MF_SEPARATOR))
        item = -1;
    // The pointer sends many moves within one item, and this spares a repaint for each.
    if (item == t.item) return;
    t.item = item;
    paintPopup();
}

// Handles the presses made while a menu is open; the press that opened it by mouse was taken by
// hookMouse, and runMenu sets the two press flags for it.
void mouseDown(POINT p) {
    Tracking& t = track();
    t.buttonDown = true;
    int title = titleAt(p);
    if (title >= 0) {
        // A fresh press on the title whose popup is showing closes the menu. The flag keeps the
        // press that opened the popup from closing it as well, until the button is released.
        if (title == t.title && t.popupOpen && !t.openedByThisPress) {
            endTracking(0);
            return;
        }
        // Worked out before chooseTitle, which changes both the title and popupOpen.
        t.openedByThisPress = title != t.title || !t.popupOpen;
        chooseTitle(title);
        return;
    }
    if (t.popupOpen && PtInRect(&t.popup.box, p)) {
        setHighlight(popupItemAt(p));
        return;
    }
    // A press away from titles and popup closes the menu. While a popup is open that press is used
    // up and does not reach the window.
    endTracking(0);
}

void mouseMove(POINT p) {
    Tracking& t = track();
    int title = titleAt(p);
    // Titles follow the pointer only when a popup is open or the button is held; a bar lit from
    // the keyboard ignores passing moves.
    if (title >= 0 && title != t.title && (t.popupOpen || t.buttonDown)) {
        openTitle(title, true);
        return;
    }
    // Off the popup with the button held, the highlight goes out, since a release there chooses
    // nothing. With the button up, the last item stays lit for the arrow keys.
    if (t.popupOpen && PtInRect(&t.popup.box, p)) setHighlight(popupItemAt(p));
    else if (t.buttonDown) setHighlight(-1);
}

// Serves both ways of choosing. Press on a title, drag and release on an item chooses it at once.
// A click on the title leaves the popup open, and a second click, on an item, chooses then.
void mouseUp(POINT p) {
    Tracking& t = track();
    bool wasDown = t.buttonDown;
    t.buttonDown = false;
    t.openedByThisPress = false;
    // A release whose press the menu did not see says nothing about the menu and is ignored.
    if (!wasDown) return;
    if (titleAt(p) >= 0) return;  // the popup stays open after a click on its title
    int item = popupItemAt(p);
    if (item >= 0) {
        chooseItem(item);
        return;
    }
    if (t.popupOpen && PtInRect(&t.popup.box, p)) return;  // on a separator or the frame
    endTracking(0);
}

// ---- The loop.

bool isMouse(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONDBLCLK);
}

// The range takes in key releases too, so the window gets none of the keys while the menu is open.
bool isKey(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// A held Alt or F10 repeats its press: only the first press opens or closes the menu.
bool repeatedMenuKey(UINT message, WPARAM wParam, LPARAM lParam) {
    return (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && (wParam == VK_MENU || wParam == VK_F10) &&
           (lParam & KF_REPEAT_BIT) != 0;
}

// Returns true on every path, telling the loop that the message has been dealt with. Keys go to
// the menu alone; mouse messages do too, but for the press handled below; all others are
// dispatched here.
bool menuFilter(MSG& m) {
    if (isKey(m.message)) {
        if (repeatedMenuKey(m.message, m.wParam, m.lParam)) return true;
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            UINT vk = (UINT)m.wParam;
            // Letters and digits wait for their character message, which gives the character the
            // keyboard layout makes of them. Acting on the press as well would handle one key
            // twice.
            bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
            if (!letter) menuKey(m.message, m.wParam);
            else TranslateMessage(&m);  // the letter comes back as WM_CHAR or WM_SYSCHAR
        } else if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
            menuKey(m.message, m.wParam);
        }
        return true;
    }
    if (isMouse(m.message)) {
        Tracking& t = track();
        POINT p;
        bool onOwner = ownerPoint(m, &p);
        // With only the bar lit (a keyboard menu, or one whose popup Escape closed) nothing looks
        // open: a press away from the titles leaves the menu and acts where it was made.
        bool press = m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK ||
                     m.message == WM_RBUTTONDOWN || m.message == WM_RBUTTONDBLCLK ||
                     m.message == WM_NCLBUTTONDOWN || m.message == WM_NCLBUTTONDBLCLK;
        // The order of the tests matters: p is set only when ownerPoint returned true, so titleAt
        // must not be reached otherwise.
        if (press && !t.popupOpen && !t.buttonDown && (!onOwner || titleAt(p) < 0)) {
            // Ended before the dispatch, so the handler of the press finds no menu open.
            endTracking(0);
            TranslateMessage(&m);
            DispatchMessage(&m);
            return true;
        }
        if (!onOwner) {
            // Moves over other windows are dropped and leave the menu as it is; anything else from
            // the mouse there, a press or a release, closes it.
            if (m.message != WM_MOUSEMOVE && m.message != WM_NCMOUSEMOVE) endTracking(0);
            return true;
        }
        switch (m.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK: mouseDown(p); break;
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: mouseMove(p); break;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP: mouseUp(p); break;
        case WM_RBUTTONDOWN: endTracking(0); break;
        default: break;
        }
        return true;
    }
    // Everything else runs as usual; what it draws goes beneath the popup.
    TranslateMessage(&m);
    DispatchMessage(&m);
    return true;
}

// Returns only when the menu has closed, so handlers run inside it, and the owner may be gone by
// the end. It refuses when a menu is already open, or when the window is gone, disabled or without
// a menu.
void runMenu(HWND owner, int title, bool withPopup, bool byMouse) {
    Tracking& t = track();
    Window* w = windowFromHandle(owner);
    if (t.active || !w || !menuFromHandle(w->menu) || !IsWindowEnabled(owner)) return;
    t = Tracking{};
    t.active = true;
    t.owner = owner;
    t.bar = w->menu;
    // A menu opened by mouse starts with its button held: the press came before the loop, and its
    // release will arrive as a mouseUp.
    t.buttonDown = byMouse;
    t.openedByThisPress = byMouse;
    SendMessage(owner, WM_INITMENU, t.bar, 0);
    // The owner's handler for WM_INITMENU may have closed the menu again.
    if (!t.active) return;
    traceLine("menu: open");
    openTitle(title, withPopup);
    // From the keyboard the first item is lit at once, ready for Enter; with the mouse nothing is
    // lit until the pointer reaches an item.
    if (t.active && withPopup && t.popupOpen && !byMouse) {
        t.item = stepItem(-1, 1);
        paintPopup();
    }
    runModalLoop(
        [&] {
            // A timer or other message dispatched by the loop may destroy or disable the owner.
            // The menu could then get no useful input, so it ends here.
            if (t.active && (!IsWindow(owner) || !IsWindowEnabled(owner))) endTracking(0);
            return !t.active;
        },
        menuFilter);
    traceLine("menu: closed");
    // Nothing of the menu stays behind: no lit title, no armed Alt, no press held for it.
    UINT chosen = t.chosen;
    // The choice was copied above because this wipes it.
    t = Tracking{};
    if (IsWindow(owner)) redrawNonClient(owner);
    // Posted after the state is clear, so the command's handler can open a menu or a dialog of its
    // own. An id of 0 sends nothing, so menu commands need ids from 1 up.
    if (chosen && IsWindow(owner)) PostMessage(owner, WM_COMMAND, chosen, 0);
}

// ---- The hooks the core calls.

void hookCreated(HWND hwnd, HMENU menu, LPCSTR classMenu) {
    Window* w = windowFromHandle(hwnd);
    if (!w) return;
    // A menu given at creation comes before the class's own. Only one loaded here is entered in
    // ownedMenus; a menu the caller passed stays the caller's to destroy.
    if (!menuFromHandle(menu) && classMenu) {
        menu = LoadMenu(w->instance, classMenu);
        if (menu) ownedMenus()[hwnd] = menu;
    }
    if (!menuFromHandle(menu)) return;
    w->menu = menu;
    // Moves the client area down to make the strip that paintBar fills.
    setNonClientTop(hwnd, MENU_BAR_HEIGHT);
}

void hookPaint(HWND hwnd, HDC windowDC) {
    // Dialog frames are drawn by their own code; the bar is painted only when that declines the
    // window.
    if (paintDialogFrame(hwnd, windowDC)) return;
    paintBar(hwnd, windowDC);
}

// Opens the menu when a title is pressed. The point must be in window pixels, as titleRects gives
// them. The whole menu runs inside this call.
void hookMouse(HWND hwnd, UINT message, int x, int y) {
    if (message != WM_NCLBUTTONDOWN && message != WM_NCLBUTTONDBLCLK) return;
    if (track().active) return;
    Window* w = windowFromHandle(hwnd);
    if (!w || !menuFromHandle(w->menu)) return;
    POINT p{(int16_t)x, (int16_t)y};
    std::vector<RECT> rects = titleRects(hwnd);
    for (size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], p)) {
            runMenu(hwnd, (int)i, true, true);
            return;
        }
}

// True means the key is used up and the window should not see it. While a menu is open this stands
// aside, because menuFilter takes the keys.
bool hookKey(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Tracking& t = track();
    Window* w = windowFromHandle(hwnd);
    if (!w || !menuFromHandle(w->menu) || t.active) return false;
    if (repeatedMenuKey(message, wParam, lParam)) return true;
    if (message == WM_SYSKEYDOWN) {
        if (wParam == VK_MENU) {
            // Alt alone opens the bar, but only on release, since another key may still follow.
            // With Alt+F4 the F4 press clears the flag, so letting go of Alt opens nothing.
            t.altArmed = true;
            return true;
        }
        t.altArmed = false;
        if (wParam == VK_F10) {
            runMenu(hwnd, 0, false, false);
            return true;
        }
        return false;
    }
    if (message == WM_SYSKEYUP) {
        // Read before runMenu, which resets the whole state including this flag.
        bool armed = t.altArmed && wParam == VK_MENU;
        t.altArmed = false;
        if (armed) runMenu(hwnd, 0, false, false);
        return armed;
    }
    if (message == WM_SYSCHAR) {
        int title = titleWithMnemonic(w->menu, (char)std::tolower((unsigned char)wParam));
        // A letter that no title claims is handed back to the window.
        if (title < 0) return false;
        runMenu(hwnd, title, true, false);
        return true;
    }
    return false;
}

// Lets a command raised outside the open menu follow the menu's own state: an unknown id or a grey
// item posts nothing and returns false.
bool hookCommand(HWND hwnd, UINT id) {
    Window* w = windowFromHandle(hwnd);
    if (!w) return false;
    MenuItem* item = findMenuItem(w->menu, id, MF_BYCOMMAND);
    if (!item || !itemChoosable(*item)) return false;
    PostMessage(hwnd, WM_COMMAND, id, 0);
    return true;
}

void hookDestroyed(HWND hwnd) {
    Tracking& t = track();
    // Closed first, because the open menu refers by handle to the menu destroyed just below.
    if (t.active && t.owner == hwnd) endTracking(0);
    auto& owned = ownedMenus();
    auto it = owned.find(hwnd);
    // Destroys the menu loaded for the window's class, even when SetMenu has put another in its
    // place since.
    if (it != owned.end()) {
        DestroyMenu(it->second);
        owned.erase(it);
    }
}

void installHooks() {
    NonClientHooks hooks;
    hooks.created = hookCreated;
    hooks.paint = hookPaint;
    hooks.mouse = hookMouse;
    hooks.key = hookKey;
    hooks.command = hookCommand;
    hooks.destroyed = hookDestroyed;
    setNonClientHooks(hooks);
}

void resetMenus() {
    track() = Tracking{};
    // The handles are only forgotten here; the menus themselves go in destroyAllMenus, so nothing
    // is destroyed twice.
    ownedMenus().clear();
    destroyAllMenus();
    installHooks();
}

}  // namespace

bool menuTracking() { return track().active; }

void installMenuBar() {
    static bool installed = false;
    // A second call must not add the reset hook again, or each reset would run it twice.
    if (installed) return;
    installed = true;
    installHooks();
    addResetHook(resetMenus);
}

// ---- The calls.

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* w = windowFromHandle(hwnd);
    // Only top-level windows have a bar. A handle of 0 takes the bar away and closes its strip;
    // the old menu is not destroyed.
    if (!w || w->isChild()) return FALSE;
    if (menu && !menuFromHandle(menu)) return FALSE;
    // An open menu keeps the old bar's handle, so it is closed before the window changes over.
    if (track().active && track().owner == hwnd) endTracking(0);
    w->menu = menu;
    setNonClientTop(hwnd, menu ? MENU_BAR_HEIGHT : 0);
    redrawNonClient(hwnd);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    Window* w = windowFromHandle(hwnd);
    if (!w || w->isChild()) return 0;
    return menuFromHandle(w->menu) ? w->menu : 0;
}

void DrawMenuBar(HWND hwnd) {
    if (windowFromHandle(hwnd)) redrawNonClient(hwnd);
}

void menuChanged(HMENU menu) {
    Tracking& t = track();
    // Outside an open menu a changed item is not repainted from here: popups are drawn afresh when
    // opened, and a changed title waits for DrawMenuBar or another repaint of the frame.
    if (!t.active || !menu) return;
    if (menu == t.bar) redrawNonClient(t.owner);
    if (t.popupOpen && menu == openPopupMenu()) paintPopup();
}

HWND menuOpenWindow() { return track().active ? track().owner : 0; }
HWND menuPopupWindow() { return track().active && track().popupOpen ? track().owner : 0; }

BOOL getMenuBarItemRect(HWND hwnd, int position, RECT* rect) {
    Window* w = windowFromHandle(hwnd);
    std::vector<RECT> rects = titleRects(hwnd);
    if (!w || !rect || position < 0 || (size_t)position >= rects.size()) return FALSE;
    *rect = rects[(size_t)position];
    // The answer is in client pixels, so a title lies above zero: with a strip of 20, its top is
    // -20 and its bottom -1.
    OffsetRect(rect, -w->ncLeft, -w->ncTop);
    return TRUE;
}

// Finds an item by id in the popup now on show; separators and nested popup titles have no command
// to match and are skipped. The rectangle is in the owner's client pixels.
BOOL getOpenMenuItemRect(UINT id, RECT* rect) {
    Tracking& t = track();
    Menu* m = menuFromHandle(openPopupMenu());
    Window* w = windowFromHandle(t.owner);
    if (!t.active || !t.popupOpen || !m || !w || !rect) return FALSE;
    for (size_t i = 0; i < m->items.size() && i < t.popup.items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if ((item.flags & (MF_SEPARATOR | MF_POPUP)) || item.id != id) continue;
        *rect = t.popup.items[i];
        OffsetRect(rect, -w->ncLeft, -w->ncTop);
        return TRUE;
    }
    return FALSE;
}

BOOL getOpenMenuRect(RECT* rect) {
    Tracking& t = track();
    Window* w = windowFromHandle(t.owner);
    if (!t.active || !t.popupOpen || !w || !rect) return FALSE;
    *rect = t.popup.box;
    OffsetRect(rect, -w->ncLeft, -w->ncTop);
    return TRUE;
}

void closeMenus() { endTracking(0); }
