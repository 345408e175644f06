// The registry of resource tables. Tables may be registered from static initializers in any
// order, so every list is a function-local static, made on first use. Each list keeps an index by
// number and by name beside it, rebuilt on the first lookup after a table was added, so that a
// lookup costs the same however many resources there are.
#include "platform/resource.h"

#include <cctype>
#include <cstring>
#include <strings.h>
#include <unordered_map>
#include <vector>

namespace {

// Resource names compare without case, as the resource compiler stores them in capitals.
struct NameHash {
    size_t operator()(const char* name) const {
        size_t h = 14695981039346656037ull;
        for (const unsigned char* p = (const unsigned char*)name; *p; ++p)
            h = (h ^ (size_t)std::toupper(*p)) * 1099511628211ull;
        return h;
    }
};
struct SameName {
    bool operator()(const char* a, const char* b) const { return strcasecmp(a, b) == 0; }
};

template <typename T>
struct TableList {
    std::vector<const T*> entries;  // every entry of every registered table, in order
    // The first entry of each number and of each name, as a search in order would find it.
    std::unordered_map<int, const T*> byId;
    std::unordered_map<const char*, const T*, NameHash, SameName> byName;
    bool indexed = false;

    void add(const T* table, size_t count) {
        for (size_t i = 0; i < count; ++i) entries.push_back(&table[i]);
        indexed = false;
    }
    void index() {
        if (indexed) return;
        byId.clear();
        byName.clear();
        for (const T* entry : entries) {
            if constexpr (requires { entry->id; }) byId.try_emplace(entry->id, entry);
            if constexpr (requires { entry->name; })
                if (entry->name != nullptr) byName.try_emplace(entry->name, entry);
        }
        indexed = true;
    }
    const T* findId(int id) {
        index();
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    const T* findName(const char* name) {
        if (name == nullptr) return nullptr;
        index();
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second;
    }
};

TableList<DialogTemplate>& dialogs() { static TableList<DialogTemplate> list; return list; }
TableList<MenuTemplate>& menus() { static TableList<MenuTemplate> list; return list; }
TableList<StringResource>& strings() { static TableList<StringResource> list; return list; }
TableList<BitmapResource>& bitmaps() { static TableList<BitmapResource> list; return list; }
TableList<CursorResource>& cursors() { static TableList<CursorResource> list; return list; }
TableList<HelpTopicResource>& helpTopics() { static TableList<HelpTopicResource> list; return list; }

// True when the blank-separated list names `word`, without regard to case.
bool listNames(const char* list, const char* word) {
    if (list == nullptr || word == nullptr || *word == 0) return false;
    size_t length = std::strlen(word);
    for (const char* p = list; *p;) {
        while (*p == ' ') ++p;
        const char* end = p;
        while (*end && *end != ' ') ++end;
        if ((size_t)(end - p) == length && strncasecmp(p, word, length) == 0) return true;
        p = end;
    }
    return false;
}

}  // namespace

void registerDialogTemplates(const DialogTemplate* table, size_t count) { dialogs().add(table, count); }
void registerMenuTemplates(const MenuTemplate* table, size_t count) { menus().add(table, count); }
void registerStrings(const StringResource* table, size_t count) { strings().add(table, count); }
void registerBitmaps(const BitmapResource* table, size_t count) { bitmaps().add(table, count); }
void registerCursors(const CursorResource* table, size_t count) { cursors().add(table, count); }
void registerHelpTopics(const HelpTopicResource* table, size_t count) { helpTopics().add(table, count); }

const DialogTemplate* findDialogTemplate(const char* name) { return dialogs().findName(name); }
const MenuTemplate* findMenuTemplate(const char* name) { return menus().findName(name); }

const char* findString(int id) {
    const StringResource* entry = strings().findId(id);
    return entry != nullptr ? entry->text : nullptr;
}

// Number 0 marks a bitmap or cursor addressed only by name: it is never found by number.
const BitmapResource* findBitmap(const char* name) { return bitmaps().findName(name); }
const BitmapResource* findBitmap(int id) { return id != 0 ? bitmaps().findId(id) : nullptr; }
const CursorResource* findCursor(const char* name) { return cursors().findName(name); }
const CursorResource* findCursor(int id) { return id != 0 ? cursors().findId(id) : nullptr; }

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
size_t helpTopicCount() { return helpTopics().entries.size(); }
const HelpTopicResource* helpTopicAt(size_t index) {
    return index < helpTopics().entries.size() ? helpTopics().entries[index] : nullptr;
}
const HelpTopicResource* findHelpTopic(const char* name) { return helpTopics().findName(name); }
const HelpTopicResource* helpTopicForDialog(const char* templateName) {
    for (const HelpTopicResource* topic : helpTopics().entries)
        if (listNames(topic->dialogs, templateName)) return topic;
    return nullptr;
}
