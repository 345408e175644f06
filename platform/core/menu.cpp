// Menu objects: built from the flat menu resources, with their items' check marks and grey states
// addressed by command or by position.
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/menu_internal.h"
#include "platform/resource.h"

namespace {

// Menu handles come from a range of their own, far above the core's object handles.
const HMENU FIRST_MENU_HANDLE = 0xF0000001u;

// The table owns the Menu objects and everyone else holds handles, so a destroyed menu shows up as
// a failed lookup, not a dangling pointer. The counter only goes up, and clearing the table does
// not set it back, so an old handle does not come to name a newer menu.
struct MenuTable {
    std::unordered_map<HMENU, std::unique_ptr<Menu>> menus;
    HMENU next = FIRST_MENU_HANDLE;
};

MenuTable& table() {
    static MenuTable t;
    return t;
}

HMENU newMenu(bool popup) {
    MenuTable& t = table();
    HMENU h = t.next++;
    auto m = std::make_unique<Menu>();
    m->isPopup = popup;
    t.menus[h] = std::move(m);
    return h;
}

// Searches depth first in item order, so the first of two items with the same id wins. Separators
// and popup titles are passed over whatever their id. AppendMenu lets a menu hang beneath itself,
// and the depth limit ends the walk round such a ring.
MenuItem* findByCommand(HMENU menu, UINT id, int depth) {
    Menu* m = menuFromHandle(menu);
    if (!m || depth > 8) return nullptr;
    for (MenuItem& item : m->items) {
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == id) return &item;
        if (item.flags & MF_POPUP)
            if (MenuItem* found = findByCommand(item.popup, id, depth + 1)) return found;
    }
    return nullptr;
}

// The menu (bar or popup) that holds an item, for telling the bar to redraw.
HMENU holderOf(HMENU menu, const MenuItem* target, int depth) {
    // Compares addresses, not ids, so an item found by position, or one whose id is repeated,
    // still leads to the menu that holds it.
    Menu* m = menuFromHandle(menu);
    if (!m || depth > 8) return 0;
    for (MenuItem& item : m->items) {
        if (&item == target) return menu;
        if (item.flags & MF_POPUP)
            if (HMENU h = holderOf(item.popup, target, depth + 1)) return h;
    }
    return 0;
}

}  // namespace

Menu* menuFromHandle(HMENU menu) {
    auto& menus = table().menus;
    auto it = menus.find(menu);
    return it == menus.end() ? nullptr : it->second.get();
}

// By position only the menu itself is searched; by command its popups are too. The pointer leads
// into the menu's own item list, so use it before anything is appended there.
MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags) {
    Menu* m = menuFromHandle(menu);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) return item < m->items.size() ? &m->items[item] : nullptr;
    return findByCommand(menu, item, 0);
}

bool itemChoosable(const MenuItem& item) {
    return (item.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP)) == 0;
}

void destroyAllMenus() { table().menus.clear(); }

HMENU CreateMenu() { return newMenu(false); }
HMENU CreatePopupMenu() { return newMenu(true); }

BOOL DestroyMenu(HMENU menu) {
    Menu* m = menuFromHandle(menu);
    if (!m) return FALSE;
    // The popup handles are copied out first because erasing the entry frees the items. Erasing
    // before going down also ends a ring of menus: the way back finds the handle gone and returns
    // FALSE.
    std::vector<HMENU> popups;
    for (MenuItem& item : m->items)
        if (item.flags & MF_POPUP) popups.push_back(item.popup);
    table().menus.erase(menu);
    for (HMENU p : popups) DestroyMenu(p);
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text) {
    Menu* m = menuFromHandle(menu);
    if (!m) return FALSE;
    MenuItem item;
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
    if (flags & MF_POPUP) {
        // A popup must exist before it is hung here, or nothing is added. From then on DestroyMenu
        // on the parent destroys it too, so a popup shared by two menus goes with the first of
        // them.
        if (!menuFromHandle((HMENU)idOrPopup)) return FALSE;
        item.popup = (HMENU)idOrPopup;
    } else if (!(flags & MF_SEPARATOR)) {
        item.id = idOrPopup;
    }
    item.text = (text && !(flags & MF_SEPARATOR)) ? text : "";
    m->items.push_back(item);
    return TRUE;
}

HMENU LoadMenu(HINSTANCE, LPCSTR name) {
    if (name == nullptr || IS_INTRESOURCE(name)) return 0;
    const MenuTemplate* t = findMenuTemplate(name);
    if (!t) return 0;
    HMENU bar = CreateMenu();
    HMENU popup = 0;
    // A popup entry starts a new popup and the entries after it go there until the next popup
    // entry; those before the first go on the bar itself. File (popup), Open, separator, Help
    // (popup), About gives two titles, the first with two items and the second with one.
    for (size_t i = 0; i < t->itemCount; ++i) {
        const MenuItemTemplate& e = t->items[i];
        UINT state = e.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        if (e.flags & MENU_POPUP) {
            popup = CreatePopupMenu();
            AppendMenu(bar, MF_POPUP | state, popup, e.text ? e.text : "");
        } else if (e.flags & MENU_SEPARATOR) {
            AppendMenu(popup ? popup : bar, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(popup ? popup : bar, MF_STRING | state, (UINT)e.id, e.text ? e.text : "");
        }
    }
    return bar;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = findMenuItem(menu, item, flags);
    if (!it) return -1;
    int previous = (int)(it->flags & (MF_GRAYED | MF_DISABLED));
    it->flags = (it->flags & ~(UINT)(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    // The item may lie in a popup below the menu given, so its real holder is looked up:
    // menuChanged compares handles to decide what to repaint.
    menuChanged(holderOf(menu, it, 0));
    return previous;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = findMenuItem(menu, item, flags);
    if (!it) return -1;
    int previous = (int)(it->flags & MF_CHECKED);
    it->flags = (it->flags & ~(UINT)MF_CHECKED) | (flags & MF_CHECKED);
    menuChanged(holderOf(menu, it, 0));
    return previous;
}

int GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = findMenuItem(menu, item, flags);
    if (!it) return -1;
    return (int)it->flags;
}

HMENU GetSubMenu(HMENU menu, int position) {
    Menu* m = menuFromHandle(menu);
    if (!m || position < 0 || (size_t)position >= m->items.size()) return 0;
    const MenuItem& item = m->items[(size_t)position];
    return (item.flags & MF_POPUP) ? item.popup : 0;
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = menuFromHandle(menu);
    return m ? (int)m->items.size() : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    Menu* m = menuFromHandle(menu);
    if (!m || position < 0 || (size_t)position >= m->items.size()) return (UINT)-1;
    const MenuItem& item = m->items[(size_t)position];
    if (item.flags & MF_POPUP) return (UINT)-1;
    return item.id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    // Emptied before the lookup, so a failed call leaves an empty string. The copy keeps room for
    // the closing zero: "Open" into a buffer of 4 gives "Ope" and returns 3.
    if (buffer && size > 0) buffer[0] = 0;
    MenuItem* it = findMenuItem(menu, item, flags);
    if (!it || !buffer || size <= 0) return 0;
    size_t n = std::min(it->text.size(), (size_t)size - 1);
    memcpy(buffer, it->text.data(), n);
    buffer[n] = 0;
    return (int)n;
}
