// The start-up, setup and plan templates as data: every control lies inside its dialog, every id
// a procedure addresses is there with the control class it expects, and no id is given twice
// except by the bitmap statics that show the same picture.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace {

// Checks the templates handed back by findDialogTemplate without opening a window. cases() builds
// one record per dialog with its resource id, size and required controls. The first test walks the
// template's own items for geometry and repeated ids, then walks the required list for presence,
// so a control that is not on the list may exist while a missing one fails. The later tests go
// through the same item arrays for button types and the capitals style.
struct Expected {
    int id;
    const char* className;
};

struct TemplateCase {
    const char* name;
    int resourceId;
    int cx, cy;
    std::vector<Expected> controls;
};

// The class alone does not decide: ids 9 and 10 of the setup dialog have BUTTON_CLASS too, so
// without the BBS_BITMAP test a push button would pass for a picture and escape the duplicate
// check.
bool isBitmapStatic(const DialogItemTemplate& item) {
    return std::string(item.className) == BUTTON_CLASS && (item.style & BBS_BITMAP) != 0;
}

std::vector<TemplateCase> cases() {
    std::vector<TemplateCase> all;
    all.push_back({"DIALOG_STARTUP", 13, 216, 138, {{501, BUTTON_CLASS}}});
    all.push_back({"DIALOG_SETUP", 12, 172, 116,
                   {{1, "BUTTON"}, {2, "BUTTON"}, {3, "BUTTON"}, {4, "BUTTON"}, {5, "EDIT"},
                    {6, "EDIT"}, {7, "EDIT"}, {8, "EDIT"}, {9, BUTTON_CLASS},
                    {10, BUTTON_CLASS}, {12, "STATIC"}}});
    TemplateCase business{"BUSINESS_PLAN", 1, 239, 176, {{1, "BUTTON"}, {101, BUTTON_CLASS}}};
    for (int id = 2; id <= 13; ++id) business.controls.push_back({id, "SCROLLBAR"});
    all.push_back(business);
    TemplateCase marketing{"MARKET_PLAN", 20, 239, 176, {{1, "BUTTON"}, {201, BUTTON_CLASS}}};
    for (int id = 2; id <= 5; ++id) marketing.controls.push_back({id, "SCROLLBAR"});
    for (int id = 6; id <= 16; ++id) marketing.controls.push_back({id, "BUTTON"});
    all.push_back(marketing);
    TemplateCase financial{"FINANCIAL_PLAN", 19, 239, 177, {{1, "BUTTON"}, {301, BUTTON_CLASS}}};
    for (int id = 2; id <= 4; ++id) financial.controls.push_back({id, "BUTTON"});
    for (int id = 5; id <= 13; ++id) financial.controls.push_back({id, "SCROLLBAR"});
    all.push_back(financial);
    return all;
}

TEST(SetupTemplates, ControlsAreThereInsideAndUnique) {
    for (const TemplateCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const DialogTemplate* dialog = findDialogTemplate(c.name);
        // Ends the whole test, later dialogs included, because the lines below dereference the
        // pointer.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->id, c.resourceId);
        EXPECT_EQ(dialog->cx, c.cx);
        EXPECT_EQ(dialog->cy, c.cy);
        EXPECT_EQ(dialog->caption, nullptr);
        const DWORD needed = WS_POPUP | WS_DLGFRAME | DS_SYSMODAL | DS_NOIDLEMSG;
        EXPECT_EQ(dialog->style & needed, needed);
        std::map<int, int> seen;
        for (size_t i = 0; i < dialog->itemCount; ++i) {
            const DialogItemTemplate& item = dialog->items[i];
            SCOPED_TRACE(item.id);
            EXPECT_GE(item.x, 0);
            EXPECT_GE(item.y, 0);
            // A control may touch the far edge: one of width 212 at x 2 ends at 214, within the
            // 216 of DIALOG_STARTUP.
            EXPECT_LE(item.x + item.cx, dialog->cx);
            EXPECT_LE(item.y + item.cy, dialog->cy);
            EXPECT_NE(item.style & WS_CHILD, 0u);
            if (std::string(item.className) == "SCROLLBAR") {
                EXPECT_EQ(item.cx, 64);
                EXPECT_EQ(item.cy, 8);
            }
            // The map starts a new id at 0 and the increment follows the comparison, so a first
            // use passes and a second compares 1 with 0. Id -1 stays out because labels and frames
            // share it.
            if (item.id != -1 && !isBitmapStatic(item)) {
                EXPECT_EQ(seen[item.id]++, 0);
            }
        }
        for (const Expected& e : c.controls) {
            bool found = false;
            // Id and class have to match on the same item; an id found with another class does not
            // count.
            for (size_t i = 0; i < dialog->itemCount; ++i)
                found = found || (dialog->items[i].id == e.id &&
                                  std::string(dialog->items[i].className) == e.className);
            EXPECT_TRUE(found) << "control " << e.id << " of class " << e.className;
        }
    }
}

// Plans need plain buttons: the procedures set every check themselves.
TEST(SetupTemplates, PlanButtonsAreNotAutomatic) {
    for (const char* name : {"MARKET_PLAN", "FINANCIAL_PLAN"}) {
        const DialogTemplate* dialog = findDialogTemplate(name);
        ASSERT_NE(dialog, nullptr);
        for (size_t i = 0; i < dialog->itemCount; ++i) {
            const DialogItemTemplate& item = dialog->items[i];
            if (std::string(item.className) != "BUTTON" || item.id == 1) continue;
            // The automatic kinds are type values of their own, not an added flag, so the whole
            // type field is compared and BS_AUTOCHECKBOX fails here.
            const DWORD type = item.style & BS_TYPEMASK;
            EXPECT_TRUE(type == BS_CHECKBOX || type == BS_RADIOBUTTON) << name << " " << item.id;
        }
    }
}

TEST(SetupTemplates, SymbolAndYearBoxesTakeCapitals) {
    const DialogTemplate* dialog = findDialogTemplate("DIALOG_SETUP");
    ASSERT_NE(dialog, nullptr);
    for (size_t i = 0; i < dialog->itemCount; ++i) {
        const DialogItemTemplate& item = dialog->items[i];
        if (std::string(item.className) != "EDIT") continue;
        const bool capitals = (item.style & ES_UPPERCASE) != 0;
        // Works in both directions: 6 and 8 must have the style, 5 and 7 must not.
        EXPECT_EQ(capitals, item.id == 6 || item.id == 8) << item.id;
    }
}

}  // namespace
