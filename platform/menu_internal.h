// The menu objects the menu calls and the menu bar share.
#pragma once

#include <string>
#include <vector>

#include "platform/menus.h"
#include "platform/user.h"

struct MenuItem {
    std::string text;  // with '&' before the mnemonic
    UINT id = 0;
    UINT flags = 0;    // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
    HMENU popup = 0;
};

struct Menu {
    std::vector<MenuItem> items;
    bool isPopup = false;
};

Menu* menuFromHandle(HMENU menu);  // nullptr for a handle that is not a live menu
// The item addressed by command (searching popups too) or by position; nullptr when absent.
MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags);
bool itemChoosable(const MenuItem& item);  // not grey, not disabled, not a separator or popup

// Tells the bar that a menu's items changed, so an open popup shows it at once.
void menuChanged(HMENU menu);
// Whether a menu is open and follows the pointer.
bool menuTracking();
// Forgets every menu (layer reset).
void destroyAllMenus();
// Puts the menu bar into the non-client strip of top-level windows; once, when the first backend
// is chosen.
void installMenuBar();
