// The main window's menu "MENU_MAIN": its popups, command numbers, separators and the item states
// at start ("Public Offering" grey, "Fast" and "&Hints" checked). A tab in an item's text sets its
// key apart, drawn at the right of the popup.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/menu_main.h"

namespace {

// The list is flat, and its order alone makes the structure: a MENU_POPUP row opens a popup, and
// the rows after it belong to it until the next MENU_POPUP. "Pause" to "Fast" are thus the items
// of "&Speed", and a row moved past a header changes popup. Popups and separators carry command 0,
// and a separator has no text. The third field holds either the row's kind or its state at start.
// An ampersand marks the letter that Alt picks; "E&xtras" takes x because "&Events" already has e,
// which keeps the seven popup letters distinct.
const MenuItemTemplate mainMenuItems[] = {
    {"&File", 0, MENU_POPUP},
    {"About Quberon...", CMD_ABOUT, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"&New", CMD_NEW, 0},
    {"&Open ...", CMD_OPEN, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"Close", CMD_CLOSE, 0},
    {"&Save", CMD_SAVE, 0},
    {"Save As ...", CMD_SAVE_AS, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"Setup ...", CMD_SETUP, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"&Quit", CMD_QUIT, 0},

    {"&Plans", 0, MENU_POPUP},
    {"&Business", CMD_PLAN_BUSINESS, 0},
    {"&Financial", CMD_PLAN_FINANCIAL, 0},
    {"&Marketing", CMD_PLAN_MARKETING, 0},

    {"&Advisors", 0, MENU_POPUP},
    {"&Accountant", CMD_ADVISOR_ACCOUNTANT, 0},
    {"&Economist", CMD_ADVISOR_ECONOMIST, 0},
    {"&Lawyer", CMD_ADVISOR_LAWYER, 0},
    {"&Pr Agent", CMD_ADVISOR_PR_AGENT, 0},

    {"&Events", 0, MENU_POPUP},
    {"Expand Office", CMD_EXPAND_OFFICE, 0},
    {"Public Offering", CMD_EVENT_PUBLIC_OFFERING, MF_GRAYED},
    {"Fire", CMD_EVENT_FIRE, 0},
    {"Embezzlement", CMD_EVENT_EMBEZZLEMENT, 0},
    {"Terrorist", CMD_EVENT_TERRORIST, 0},
    {"Scandal", CMD_EVENT_SCANDAL, 0},
    {"Tax Audit", CMD_EVENT_TAX_AUDIT, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"No Events", CMD_EVENT_NO_EVENTS, 0},

    {"&Speed", 0, MENU_POPUP},
    {"Pause", CMD_SPEED_PAUSE, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"Slow", CMD_SPEED_SLOW, 0},
    {"Medium", CMD_SPEED_MEDIUM, 0},
    {"Fast", CMD_SPEED_FAST, MF_CHECKED},

    {"E&xtras", 0, MENU_POPUP},
    {"&History...", CMD_EXTRAS_HISTORY, 0},
    {"E&xport History...", CMD_EXTRAS_EXPORT_HISTORY, 0},
    {"&Load Autosave...", CMD_EXTRAS_LOAD_AUTOSAVE, 0},
    {"&Challenges...", CMD_EXTRAS_CHALLENGES, 0},
    {nullptr, 0, MENU_SEPARATOR},
    {"&Hints", CMD_EXTRAS_HINTS, MF_CHECKED},

    {"&Help", 0, MENU_POPUP},
    {"&How to Play...	F1", CMD_HELP_HOW_TO_PLAY, 0},
    {"&Keys...", CMD_HELP_KEYS, 0},
};

// The size given here counts rows of the flat list, headers and separators included: 7 popups, 7
// separators and 34 commands make 48. Dividing the array's bytes by those of one row keeps it
// right when items are added. The item array has to stand above this one, as sizeof needs its
// complete type.
const MenuTemplate menus[] = {
    {"MENU_MAIN", mainMenuItems, sizeof mainMenuItems / sizeof mainMenuItems[0]},
};

}  // namespace

// Both arrays are private to this file, so the menu can be had from outside only through this
// call, under the name "MENU_MAIN".
void registerMenuMain() {
    // The count passed is that of menus, 1, not of items; the 48 rows travel inside the template.
    registerMenuTemplates(menus, std::size(menus));
}
