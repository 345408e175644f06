// The templates of the two file dialogs and of the hall of fame, item by item: the classes, ids,
// texts and button kinds the procedures rely on, and the hall of fame's row grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win16.h"

namespace {

// Looks up three dialog templates by name and compares them with values written out here. For the
// two file dialogs, itemsOf flattens the controls into Item values that are compared as one
// ordered list, so an added, missing or moved control fails and PrintTo shows both lists readably.
// The hall of fame test instead finds its cells by id and computes where each must stand.
struct Item {
    std::string className;
    std::string text;
    int id;
    uint32_t kind;  // the button kind for buttons, else 0
};

std::vector<Item> itemsOf(const DialogTemplate& t) {
    std::vector<Item> items;
    for (size_t i = 0; i < t.itemCount; ++i) {
        const DialogItemTemplate& d = t.items[i];
        bool button = std::string(d.className) == "BUTTON";
        // A template may leave the text null, which std::string cannot be built from, so null
        // becomes "". The low four bits of a button's style hold its kind; for other classes those
        // bits mean something else (LBS_NOTIFY is bit 0 of a list box), so they are recorded as 0.
        items.push_back({d.className, d.text ? d.text : "", d.id, button ? (d.style & 0x0F) : 0});
    }
    return items;
}

// Comparing two vectors of Item needs this operator, found through Item's own namespace.
bool operator==(const Item& a, const Item& b) {
    return a.className == b.className && a.text == b.text && a.id == b.id && a.kind == b.kind;
}
void PrintTo(const Item& i, std::ostream* os) {
    *os << i.className << " \"" << i.text << "\" " << i.id << " kind " << i.kind;
}

TEST(FileDialogTemplates, OpenAndSaveHoldTheirControlsInOrder) {
    const DialogTemplate* open = findDialogTemplate("FILEOPEN");
    const DialogTemplate* save = findDialogTemplate("FILESAVE");
    // Stops the test here on a failed lookup, since the lines below dereference both pointers.
    ASSERT_NE(open, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(open->id, 17);
    EXPECT_EQ(save->id, 18);
    EXPECT_EQ(open->cx, 148);
    EXPECT_EQ(open->cy, 116);
    EXPECT_EQ(save->cx, 180);
    EXPECT_EQ(save->cy, 54);
    EXPECT_STREQ(open->caption, "Open File");
    EXPECT_STREQ(save->caption, "Save As...");
    EXPECT_EQ(itemsOf(*open), (std::vector<Item>{{"STATIC", "Open File &Name:", -1, 0},
                                                  {"EDIT", "", 16, 0},
                                                  {"STATIC", "&Files in", -1, 0},
                                                  {"STATIC", "", 17, 0},
                                                  {"LISTBOX", "", 18, 0},
                                                  {"BUTTON", "&Open", 1, BS_DEFPUSHBUTTON},
                                                  {"BUTTON", "Cancel", 2, BS_PUSHBUTTON}}));
    // itemsOf records kind 0 for a list box, so this style bit needs its own check; index 4 is the
    // list box in the order above.
    EXPECT_NE(open->items[4].style & LBS_NOTIFY, 0u) << "the list tells its parent of clicks";
    EXPECT_EQ(itemsOf(*save), (std::vector<Item>{{"STATIC", "Save File &Name As:", -1, 0},
                                                  {"STATIC", "", 17, 0},
                                                  {"EDIT", "", 16, 0},
                                                  {"BUTTON", "OK", 1, BS_PUSHBUTTON},
                                                  {"BUTTON", "Cancel", 2, BS_PUSHBUTTON}}));
}

TEST(HallOfFameTemplate, TitlePictureOverTwentyRowsOfNameAndValue) {
    const DialogTemplate* t = findDialogTemplate("DIALOG_QUB_PEN");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, 10);
    EXPECT_EQ(t->cx, 138);
    EXPECT_EQ(t->cy, 190);
    EXPECT_EQ(t->fontSize, 8);
    EXPECT_STREQ(t->fontFace, "MS Sans Serif");
    // One picture plus 20 rows of two texts; stopping on a mismatch keeps items[0] and items[40]
    // in range.
    ASSERT_EQ(t->itemCount, 41u) << "the picture and forty texts, no buttons";
    const DialogItemTemplate& title = t->items[0];
    EXPECT_STREQ(title.className, "BorBtn");
    EXPECT_EQ(title.id, 423);
    EXPECT_EQ(title.style & 0x8000u, 0x8000u);
    EXPECT_EQ((std::vector<int>{title.x, title.y, title.cx, title.cy}), (std::vector<int>{16, 1, 112, 15}));
    for (int row = 1; row <= 20; ++row) {
        // Rows 1 and 2 stand apart from the even grid, which starts at row 3 with y 38 and steps
        // by 8: row 4 is at 46.
        int y = row == 1 ? 23 : row == 2 ? 30 : 38 + 8 * (row - 3);
        const DialogItemTemplate* name = nullptr;
        const DialogItemTemplate* value = nullptr;
        for (size_t i = 0; i < t->itemCount; ++i) {
            if (t->items[i].id == 100 + row) name = &t->items[i];
            if (t->items[i].id == 200 + row) value = &t->items[i];
        }
        ASSERT_TRUE(name && value) << row;
        EXPECT_EQ((std::vector<int>{name->x, name->y, name->cx, name->cy}), (std::vector<int>{3, y, 74, 8}))
            << row;
        EXPECT_EQ((std::vector<int>{value->x, value->y, value->cx, value->cy}),
                  (std::vector<int>{78, y, 57, 8}))
            << row;
        // SS_LEFT is 0, so it can only be recognised by masking the alignment bits and comparing.
        EXPECT_EQ(name->style & 0x3u, (uint32_t)SS_LEFT) << row;
        EXPECT_EQ(value->style & 0x3u, (uint32_t)SS_RIGHT) << row;
    }
    // The last item in template order lies on the last row: 38 + 8 * 17 = 174.
    EXPECT_EQ(t->items[40].y, 174) << "row 20";
}

}  // namespace
