// The program's resources as plain data tables: dialog templates, menus, strings, bitmaps and
// cursors. The tables live in res/ and are registered by one call at start-up; the platform layer
// looks them up by name or number, as the Windows resource calls do.
#pragma once

#include <cstddef>
#include <cstdint>

// One control of a dialog template. Positions and sizes are in dialog units.
struct DialogItemTemplate {
    const char* className;  // "BUTTON", "EDIT", "STATIC", "SCROLLBAR", "LISTBOX", "BorBtn", "BorShade"
    const char* text;       // caption or initial text; nullptr for none
    int id;                 // control id; -1 for a control the program never addresses
    int x, y, cx, cy;
    uint32_t style;         // WS_*, BS_*, SS_*, ES_*, SBS_*, LBS_* and the custom classes' bits
};

struct DialogTemplate {
    const char* name;       // resource name, e.g. "DIALOG_SETUP"
    int id;                 // resource id of the catalogue
    int x, y, cx, cy;       // dialog units
    uint32_t style;         // WS_POPUP, WS_DLGFRAME, DS_SYSMODAL, DS_NOIDLEMSG, ...
    int fontSize;           // 0 with fontFace nullptr: the system font
    const char* fontFace;
    const char* caption;    // nullptr for none
    const DialogItemTemplate* items;
    size_t itemCount;
};

// A menu as a flat list: an entry with MENU_POPUP starts a popup whose items follow it, up to the
// next MENU_POPUP entry. `flags` also carry MF_GRAYED, MF_CHECKED and MENU_SEPARATOR.
enum : uint32_t { MENU_POPUP = 0x10000u, MENU_SEPARATOR = 0x20000u };
struct MenuItemTemplate {
    const char* text;       // with '&' before the mnemonic
    int id;                 // command id; 0 for popups and separators
    uint32_t flags;
};
struct MenuTemplate {
    const char* name;       // "MENU_MAIN"
    const MenuItemTemplate* items;
    size_t itemCount;
};

struct StringResource {
    int id;
    const char* text;
};

// A bitmap is a complete 16-colour BMP file image, addressed by name or by number (or both).
struct BitmapResource {
    const char* name;       // nullptr when addressed only by number
    int id;                 // 0 when addressed only by name
    const unsigned char* data;
    size_t size;
};

// A cursor is a 32 x 32 16-colour BMP file image in which palette index 13 (light magenta) is
// transparent, with its hot spot.
struct CursorResource {
    const char* name;       // nullptr when addressed only by number
    int id;
    const unsigned char* data;
    size_t size;
    int hotX, hotY;
};

// A page of the help window. Its text is paragraphs separated by blank lines; a paragraph that
// starts with "# " is a heading, one that starts with "- " an item of a list, and a line
// "@NAME x y w h" shows that part of the registered bitmap NAME (its whole picture when the four
// numbers are left out). `dialogs` names, separated by blanks, the dialog templates whose F1
// opens this page.
struct HelpTopicResource {
    const char* name;       // "HELP_GOAL": what F1, the menu and links look a page up by
    const char* title;      // the line in the help window's list of topics
    const char* text;
    const char* dialogs;    // nullptr for none
};

// Registration: the game's start-up hands each res/ table to one of these; a test program may add
// small tables of its own (REGISTER_RESOURCES below). Lookups search every registered table.
void registerDialogTemplates(const DialogTemplate* table, size_t count);
void registerMenuTemplates(const MenuTemplate* table, size_t count);
void registerStrings(const StringResource* table, size_t count);
void registerBitmaps(const BitmapResource* table, size_t count);
void registerCursors(const CursorResource* table, size_t count);
void registerHelpTopics(const HelpTopicResource* table, size_t count);

const DialogTemplate* findDialogTemplate(const char* name);
const MenuTemplate* findMenuTemplate(const char* name);
const char* findString(int id);  // nullptr when absent
const BitmapResource* findBitmap(const char* name);
const BitmapResource* findBitmap(int id);
const CursorResource* findCursor(const char* name);
const CursorResource* findCursor(int id);
const HelpTopicResource* findHelpTopic(const char* name);
// The page whose `dialogs` name the template, nullptr when none does.
const HelpTopicResource* helpTopicForDialog(const char* templateName);

// Every registered table, for the tests that check all templates and strings at once.
size_t dialogTemplateCount();
const DialogTemplate* dialogTemplateAt(size_t index);
size_t stringCount();
const StringResource* stringAt(size_t index);
size_t bitmapCount();
const BitmapResource* bitmapAt(size_t index);
size_t helpTopicCount();  // in the order the pages were registered
const HelpTopicResource* helpTopicAt(size_t index);

// Used at file scope in a test program: REGISTER_RESOURCES(registerStrings, testStrings);
#define REGISTER_RESOURCES_CAT2(a, b) a##b
#define REGISTER_RESOURCES_CAT(a, b) REGISTER_RESOURCES_CAT2(a, b)
#define REGISTER_RESOURCES(fn, table)                                                            \
    static const bool REGISTER_RESOURCES_CAT(registered_, __LINE__) =                            \
        (fn(table, sizeof(table) / sizeof((table)[0])), true)
