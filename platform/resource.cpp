// The registry of resource tables. Tables may be registered from static initializers in any
// order, so every list is a function-local static, made on first use.
#include "platform/resource.h"

#include <cstring>
#include <strings.h>
#include <vector>

namespace {

// Holds pointers into the registered arrays, not copies, so a table must stay in place, unchanged
// in address, for as long as lookups may run.
template <typename T>
struct TableList {
    std::vector<const T*> entries;  // every entry of every registered table, in order
    void add(const T* table, size_t count) {
        for (size_t i = 0; i < count; ++i) entries.push_back(&table[i]);
    }
};

TableList<DialogTemplate>& dialogs() { static TableList<DialogTemplate> list; return list; }
TableList<MenuTemplate>& menus() { static TableList<MenuTemplate> list; return list; }
TableList<StringResource>& strings() { static TableList<StringResource> list; return list; }
TableList<BitmapResource>& bitmaps() { static TableList<BitmapResource> list; return list; }
TableList<CursorResource>& cursors() { static TableList<CursorResource> list; return list; }

// Resource names compare without case, as the resource compiler stores them in capitals.
bool sameName(const char* a, const char* b) {
    // The null checks come first because strcasecmp needs two real strings. Two nulls do not match
    // either, so an entry without a name is skipped.
    return a != nullptr && b != nullptr && strcasecmp(a, b) == 0;
}

// A linear scan in registration order: when two tables carry the same name, the one registered
// first wins and the later one stays hidden.
template <typename T>
const T* byName(const TableList<T>& list, const char* name) {
    if (name == nullptr) return nullptr;
    for (const T* entry : list.entries)
        if (sameName(entry->name, name)) return entry;
    return nullptr;
}

// Id 0 marks an entry addressed only by name, so asking for 0 gives nullptr instead of the first
// such entry.
template <typename T>
const T* byId(const TableList<T>& list, int id) {
    for (const T* entry : list.entries)
        if (entry->id == id && id != 0) return entry;
    return nullptr;
}

}  // namespace

// Registering the same table twice lists its entries twice: lookups still return the first, but
// the counts grow. A count of 0 adds nothing.
void registerDialogTemplates(const DialogTemplate* table, size_t count) { dialogs().add(table, count); }
void registerMenuTemplates(const MenuTemplate* table, size_t count) { menus().add(table, count); }
void registerStrings(const StringResource* table, size_t count) { strings().add(table, count); }
void registerBitmaps(const BitmapResource* table, size_t count) { bitmaps().add(table, count); }
void registerCursors(const CursorResource* table, size_t count) { cursors().add(table, count); }

const DialogTemplate* findDialogTemplate(const char* name) { return byName(dialogs(), name); }
const MenuTemplate* findMenuTemplate(const char* name) { return byName(menus(), name); }

// Does its own scan instead of using byId, so here 0 is an ordinary id that can be found. An entry
// whose text is nullptr looks the same to the caller as an absent one.
const char* findString(int id) {
    for (const StringResource* entry : strings().entries)
        if (entry->id == id) return entry->text;
    return nullptr;
}

const BitmapResource* findBitmap(const char* name) { return byName(bitmaps(), name); }
const BitmapResource* findBitmap(int id) { return byId(bitmaps(), id); }
const CursorResource* findCursor(const char* name) { return byName(cursors(), name); }
const CursorResource* findCursor(int id) { return byId(cursors(), id); }

// Indexes run through all tables as one sequence: after tables of 3 and 2 entries, index 3 is the
// second table's first entry and index 5 gives nullptr.
size_t dialogTemplateCount() { return dialogs().entries.size(); }
const DialogTemplate* dialogTemplateAt(size_t index) {
    return index < dialogs().entries.size() ? dialogs().entries[index] : nullptr;
}
size_t stringCount() { return strings().entries.size(); }
const StringResource* stringAt(size_t index) {
    return index < strings().entries.size() ? strings().entries[index] : nullptr;
}
size_t bitmapCount() { return bitmaps().entries.size(); }
const BitmapResource* bitmapAt(size_t index) {
    return index < bitmaps().entries.size() ? bitmaps().entries[index] : nullptr;
}
