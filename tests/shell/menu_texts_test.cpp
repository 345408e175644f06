// The main menu as the resource holds it: every popup and item text with its mnemonic, every
// command number, and the items that start grey or checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win16.h"

namespace {

// One line of the menu, flattened: nesting isn't stored, so a popup's items are simply the entries
// that follow it, up to the next popup.
struct Entry {
    std::string text;  // "-" for a separator
    // 0 for popups and separators, which carry no command.
    int id;
    bool popup, grayed, checked;
};

// Entries stand in resource order, because the test compares by index: "&File" is entry 0, its
// twelve lines are 1 to 12, and "&Plans" is entry 13. A line added in the middle shifts each later
// index.
std::vector<Entry> expectedMenu() {
    auto popup = [](const char* text) { return Entry{text, 0, true, false, false}; };
    auto item = [](const char* text, int id) { return Entry{text, id, false, false, false}; };
    const Entry separator{"-", 0, false, false, false};
    // The check mark on 504 is the template's own; once the window is up with a new company, the
    // mark is on 502 instead.
    return {
        popup("&File"),        item("About Quberon...", 100), separator,
        item("&New", 101),     item("&Open ...", 102),        separator,
        item("Close", 103),    item("&Save", 104),            item("Save As ...", 105),
        separator,             item("Setup ...", 106),        separator,
        item("&Quit", 107),
        popup("&Plans"),       item("&Business", 201),        item("&Financial", 202),
        item("&Marketing", 203),
        popup("&Advisors"),    item("&Accountant", 301),      item("&Economist", 302),
        item("&Lawyer", 303),  item("&Pr Agent", 304),
        popup("&Events"),      item("Expand Office", 401),
        Entry{"Public Offering", 402, false, true, false},
        item("Fire", 403),     item("Embezzlement", 404),     item("Terrorist", 405),
        item("Scandal", 406),  item("Tax Audit", 407),        separator,
        item("No Events", 408),
        popup("&Speed"),       item("Pause", 501),            separator,
        item("Slow", 502),     item("Medium", 503),
        Entry{"Fast", 504, false, false, true},
        popup("E&xtras"),      item("&History...", 601),      item("E&xport History...", 602),
    };
}

TEST(MenuTexts, EveryItemAsThePlayerReadsIt) {
    const MenuTemplate* menu = findMenuTemplate("MENU_MAIN");
    ASSERT_NE(menu, nullptr);
    std::vector<Entry> found;
    for (size_t i = 0; i < menu->itemCount; ++i) {
        const MenuItemTemplate& m = menu->items[i];
        // A separator is recognised by its flag and recorded as "-" whatever text it holds.
        // Another item with null text becomes "", since a std::string can't be built from null,
        // and then matches no expected entry.
        const bool separator = (m.flags & MENU_SEPARATOR) != 0;
        found.push_back({separator ? "-" : std::string(m.text ? m.text : ""), m.id,
                         (m.flags & MENU_POPUP) != 0, (m.flags & MF_GRAYED) != 0,
                         (m.flags & MF_CHECKED) != 0});
    }
    const std::vector<Entry> expected = expectedMenu();
    // Fatal on a mismatch, as the loop below indexes both lists by the expected size.
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " " + expected[i].text);
        EXPECT_EQ(found[i].text, expected[i].text);
        EXPECT_EQ(found[i].id, expected[i].id);
        EXPECT_EQ(found[i].popup, expected[i].popup);
        EXPECT_EQ(found[i].grayed, expected[i].grayed);
        EXPECT_EQ(found[i].checked, expected[i].checked);
    }
}

}  // namespace
