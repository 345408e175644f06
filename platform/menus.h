// Menus of the layer: a menu bar drawn by the layer in the strip above a top-level window's client
// area, with drop-down popups, mnemonics (Alt+letter), F10, arrow keys, check marks, grey items and
// separators. A chosen item reaches the window procedure as WM_COMMAND with wParam its id and
// lParam 0; a grey item cannot be chosen.
//
// While a menu is open its window's timers keep firing and every message goes on being
// dispatched: the menu's loop only takes the keyboard and mouse for itself. The open popup is drawn
// over the window's client area and drawn again after each message, so drawing by the window
// (a timer tick, a paint) never hides it.
#pragma once

#include "platform/types.h"

// ---- Item flags. MF_BYCOMMAND addresses an item by its command id, MF_BYPOSITION by its index.
enum : UINT {
    MF_BYCOMMAND = 0x0000u, MF_BYPOSITION = 0x0400u,
    MF_ENABLED = 0x0000u, MF_GRAYED = 0x0001u, MF_DISABLED = 0x0002u,
    MF_UNCHECKED = 0x0000u, MF_CHECKED = 0x0008u,
    MF_STRING = 0x0000u, MF_POPUP = 0x0010u, MF_SEPARATOR = 0x0800u,
    MF_MENUBARBREAK = 0x0020u, MF_MENUBREAK = 0x0040u, MF_HILITE = 0x0080u
};

// Builds the named menu resource ("MENU_MAIN") into a menu bar with its popups; 0 when it is
// missing. LoadMenu(instance, MAKEINTRESOURCE(n)) is not offered: menus are named.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text);

// Gives a top-level window its menu bar (0 removes it) and redraws the bar.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
void DrawMenuBar(HWND hwnd);

// Each returns the item's previous state (MF_GRAYED/MF_DISABLED or MF_CHECKED), or -1 when the
// item is not in the menu. Items of popups are found by command through the bar.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP), or -1.
int GetMenuState(HMENU menu, UINT item, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // -1 (as UINT) for popups and bad positions
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);

// ---- For the layer and the test harness. Rectangles are in the window's client pixels, so the
// bar lies at negative y, as the harness addresses it.
// The window whose menu is open, 0 when no menu is open.
HWND menuOpenWindow();
// The window whose menu shows a drop-down list of items now (0 when none does: no menu, or only
// the bar's title is lit).
HWND menuPopupWindow();
// The bar title at `position`, or FALSE.
BOOL getMenuBarItemRect(HWND hwnd, int position, RECT* rect);
// Item `id` of the open popup, or FALSE when it is not shown.
BOOL getOpenMenuItemRect(UINT id, RECT* rect);
// The open popup's rectangle, or FALSE.
BOOL getOpenMenuRect(RECT* rect);
// Closes an open menu without choosing anything.
void closeMenus();
// The height of the menu bar strip.
enum { MENU_BAR_HEIGHT = 20 };
