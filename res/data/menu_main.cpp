// The main window's menu "MENU_MAIN": its popups, command numbers, separators and the item states
// at start ("Public Offering" grey, "Fast" checked).
#include "platform/win16.h"

namespace {

const MenuItemTemplate mainMenuItems[] = {
    {"&File", 0, MENU_POPUP},
    {"About Quberon...", 100, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"&New", 101, 0},
    {"&Open ...", 102, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"Close", 103, 0},
    {"&Save", 104, 0},
    {"Save As ...", 105, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"Setup ...", 106, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"&Quit", 107, 0},

    {"&Plans", 0, MENU_POPUP},
    {"&Business", 201, 0},
    {"&Financial", 202, 0},
    {"&Marketing", 203, 0},

    {"&Advisors", 0, MENU_POPUP},
    {"&Accountant", 301, 0},
    {"&Economist", 302, 0},
    {"&Lawyer", 303, 0},
    {"&Pr Agent", 304, 0},

    {"&Events", 0, MENU_POPUP},
    {"Expand Office", 401, 0},
    {"Public Offering", 402, MF_GRAYED},
    {"Fire", 403, 0},
    {"Embezzlement", 404, 0},
    {"Terrorist", 405, 0},
    {"Scandal", 406, 0},
    {"Tax Audit", 407, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"No Events", 408, 0},

    {"&Speed", 0, MENU_POPUP},
    {"Pause", 501, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"Slow", 502, 0},
    {"Medium", 503, 0},
    {"Fast", 504, MF_CHECKED},

    {"E&xtras", 0, MENU_POPUP},
    {"&History...", 601, 0},
    {"E&xport History...", 602, 0},
};

const MenuTemplate menus[] = {
    {"MENU_MAIN", mainMenuItems, sizeof mainMenuItems / sizeof mainMenuItems[0]},
};

}  // namespace

REGISTER_RESOURCES(registerMenuTemplates, menus);
