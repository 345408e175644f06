// The dialog faces as the player sees them: where every dialog stands, its font, and where each
// control, label, frame and picture lies, in dialog units. The pictures of the faces are drawn to
// these positions, so a control that drifts lands on the wrong part of its picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace {

// Compares the templates with fixed tables of coordinates. PLACEMENTS holds each dialog's own
// rectangle, font and modality and is checked field by field. SPOTS and the rows built by
// planBars() describe single controls and go through expectSpot(), which searches a template with
// matches() instead of relying on an index, so the order of items in a template is free.
// ControlKinds then looks at classes and style bits and reuses planBars() for the scroll bars. A
// control moved in a template needs the same change in its table row here.
struct Placement {
    const char* name;
    int x, y, cx, cy;
    // Zero goes together with a null fontFace in the table: a dialog without a font of its own has
    // neither size nor face.
    int fontSize;
    const char* fontFace;  // nullptr for the system font
    // True for the start-up, setup and plan dialogs and false for the rest; the test fails on a
    // wrong value either way.
    bool systemModal;
};

// Dialog units are derived from the dialog's font, a quarter of its average character width across
// and an eighth of its height down. That is why size and face stand beside the coordinates:
// another font would change the pixel positions even if the numbers here stayed the same.
const Placement PLACEMENTS[] = {
    {"DIALOG_STARTUP", 42, 24, 216, 138, 0, nullptr, true},
    {"DIALOG_SETUP", 52, 45, 172, 116, 8, "MS Sans Serif", true},
    {"BUSINESS_PLAN", 25, 49, 239, 176, 8, "MS Sans Serif", true},
    {"MARKET_PLAN", 25, 49, 239, 176, 8, "MS Sans Serif", true},
    {"FINANCIAL_PLAN", 18, 18, 239, 177, 8, "MS Sans Serif", true},
    {"DIALOG_ACCT", 37, 82, 251, 116, 8, "Arial", false},
    {"DIALOG_ECON", 17, 18, 251, 117, 8, "Arial", false},
    {"DIALOG_LAWYER", 13, 16, 251, 116, 8, "Arial", false},
    {"DIALOG_PR_AGENT", 25, 25, 250, 117, 8, "Arial", false},
    {"DIALOG_MEMO", 17, 17, 146, 111, 0, nullptr, false},
    {"DLG_HEADLINES", 46, 43, 117, 131, 10, "MS Sans Serif", false},
    {"DIALOG_STRIKE", 18, 18, 101, 101, 0, nullptr, false},
    {"DIALOG_BANKRUPT", 19, 19, 150, 94, 0, nullptr, false},
    {"DIALOG_AUDIT", 18, 19, 150, 118, 0, nullptr, false},
};

TEST(TemplateLayout, DialogsStandWhereTheirFacesBelong) {
    for (const Placement& p : PLACEMENTS) {
        SCOPED_TRACE(p.name);
        const DialogTemplate* dialog = findDialogTemplate(p.name);
        // A missing template stops the loop here, so the dialogs after it in the table are not
        // looked at in that run.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->x, p.x);
        EXPECT_EQ(dialog->y, p.y);
        EXPECT_EQ(dialog->cx, p.cx);
        EXPECT_EQ(dialog->cy, p.cy);
        EXPECT_EQ(dialog->fontSize, p.fontSize);
        // The null case asks for a null pointer, so a template with an empty face name does not
        // count as one using the system font.
        if (p.fontFace == nullptr) {
            EXPECT_EQ(dialog->fontFace, nullptr);
        } else {
            ASSERT_NE(dialog->fontFace, nullptr);
            EXPECT_STREQ(dialog->fontFace, p.fontFace);
        }
        EXPECT_EQ(dialog->caption, nullptr);
        // Compared as a truth value, so a system modal style on a dialog marked false fails just
        // as a missing one does on a dialog marked true.
        EXPECT_EQ((dialog->style & DS_SYSMODAL) != 0, p.systemModal);
        // All three bits have to be set; masking first leaves the other style bits of the dialog
        // free.
        EXPECT_EQ(dialog->style & (WS_POPUP | WS_DLGFRAME | DS_NOIDLEMSG),
                  uint32_t(WS_POPUP | WS_DLGFRAME | DS_NOIDLEMSG));
        EXPECT_EQ(dialog->style & WS_SYSMENU, 0u);
    }
}

// One control: found by template, id and (where given) text; a size of -1 is not checked.
struct Spot {
    const char* dialog;
    // Compared exactly, with no wildcard: -1 here is the real id shared by labels and frames,
    // which are then told apart by text or position.
    int id;
    // Null leaves the text unchecked, which suits pictures, frames and fields that are filled
    // later.
    const char* text;
    // The wildcard holds for x and y as well as for the sizes.
    int x, y, cx, cy;
};

// Because -1 is taken as the wildcard, a row cannot demand a coordinate of exactly -1. Other
// negative values are compared as they stand, such as the x of -2 in DIALOG_AUDIT.
constexpr int ANY = -1;

// Every scroll bar of the plans is a horizontal bar of 64 x 8.
std::vector<Spot> planBars() {
    struct Bar {
        const char* dialog;
        int id, x, y;
    };
    // The ids do not follow the screen from top to bottom: in BUSINESS_PLAN bar 8 heads the middle
    // column, above 6 and 7, and in MARKET_PLAN bar 4 stands to the right of 2. Nor are the
    // columns perfectly even, since bar 13 of FINANCIAL_PLAN is at x 163 under three bars at 162.
    // Keep the rows as they are instead of computing them from a grid.
    const Bar bars[] = {
        {"BUSINESS_PLAN", 2, 9, 61},     {"BUSINESS_PLAN", 3, 9, 89},
        {"BUSINESS_PLAN", 4, 9, 118},    {"BUSINESS_PLAN", 5, 9, 146},
        {"BUSINESS_PLAN", 8, 88, 61},    {"BUSINESS_PLAN", 6, 88, 89},
        {"BUSINESS_PLAN", 7, 88, 118},   {"BUSINESS_PLAN", 9, 88, 146},
        {"BUSINESS_PLAN", 10, 166, 61},  {"BUSINESS_PLAN", 11, 166, 89},
        {"BUSINESS_PLAN", 12, 166, 118}, {"BUSINESS_PLAN", 13, 166, 146},
        {"MARKET_PLAN", 2, 33, 46},      {"MARKET_PLAN", 4, 138, 46},
        {"MARKET_PLAN", 3, 33, 70},      {"MARKET_PLAN", 5, 138, 70},
        {"FINANCIAL_PLAN", 5, 9, 57},    {"FINANCIAL_PLAN", 6, 85, 57},
        {"FINANCIAL_PLAN", 7, 85, 88},   {"FINANCIAL_PLAN", 8, 85, 119},
        {"FINANCIAL_PLAN", 9, 85, 148},  {"FINANCIAL_PLAN", 10, 162, 57},
        {"FINANCIAL_PLAN", 11, 162, 88}, {"FINANCIAL_PLAN", 12, 162, 118},
        {"FINANCIAL_PLAN", 13, 163, 148},
    };
    std::vector<Spot> spots;
    // The common size is added here, so a bar of another size fails the position test even when
    // its corner is right.
    for (const Bar& b : bars) spots.push_back({b.dialog, b.id, nullptr, b.x, b.y, 64, 8});
    return spots;
}

// Each row asks that at least one item fits it, so a label used twice needs a position to tell its
// rows apart: "Sales" in MARKET_PLAN is wanted at 51, 36 and again at 11, 98. Frames have id -1
// and no text and are found by their rectangle alone, while a row with four ANY values asks just
// for the id. Some items reach past their dialog: the lower frame of DIALOG_AUDIT starts at x -2
// and is 153 wide, so it ends at 151 in a dialog of 150.
const Spot SPOTS[] = {
    {"DIALOG_STARTUP", 501, nullptr, 2, 2, 212, 134},
    {"DIALOG_STARTUP", -1, "Version 1.0.3", 152, 117, 50, 8},

    {"DIALOG_SETUP", -1, "Company Name", 9, 19, 91, 9},
    {"DIALOG_SETUP", 5, nullptr, 8, 28, 100, 12},
    {"DIALOG_SETUP", -1, "Symbol", 119, 19, 36, 8},
    {"DIALOG_SETUP", 6, nullptr, 118, 28, 46, 12},
    {"DIALOG_SETUP", 12, "Product Name", 9, 43, 91, 7},
    {"DIALOG_SETUP", 7, nullptr, 8, 51, 100, 12},
    {"DIALOG_SETUP", -1, "Year", 119, 43, 21, 8},
    {"DIALOG_SETUP", 8, "1901", 118, 51, 46, 12},
    {"DIALOG_SETUP", 1, "Start Simulation", 93, 5, 72, 13},
    {"DIALOG_SETUP", 2, "Business Plan", 93, 70, 71, 12},
    {"DIALOG_SETUP", 3, "Marketing Plan", 93, 84, 71, 12},
    {"DIALOG_SETUP", 4, "Financial Plan", 93, 99, 71, 12},
    {"DIALOG_SETUP", 9, nullptr, 11, 70, 39, 39},
    {"DIALOG_SETUP", 10, nullptr, 51, 70, 39, 39},

    {"BUSINESS_PLAN", -1, nullptr, 4, 30, 73, 140},
    {"BUSINESS_PLAN", -1, nullptr, 83, 30, 73, 140},
    {"BUSINESS_PLAN", -1, nullptr, 161, 30, 73, 140},
    {"BUSINESS_PLAN", -1, "Demographics", ANY, 34, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Production Costs", ANY, 34, ANY, ANY},
    {"BUSINESS_PLAN", -1, "World Events", ANY, 34, ANY, ANY},
    {"BUSINESS_PLAN", 101, nullptr, 9, 6, 121, 18},
    {"BUSINESS_PLAN", 1, "Done", 176, 9, 57, 14},
    {"BUSINESS_PLAN", -1, "Age Range", 13, 50, ANY, ANY},
    {"BUSINESS_PLAN", 102, nullptr, 18, 69, ANY, ANY},
    {"BUSINESS_PLAN", 102, nullptr, 18, 97, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Income Level", 14, 108, ANY, ANY},
    {"BUSINESS_PLAN", -1, "- | +", 10, 126, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Education", 14, 136, ANY, ANY},
    {"BUSINESS_PLAN", 103, nullptr, 18, 154, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Materials", 92, 50, ANY, ANY},
    {"BUSINESS_PLAN", 102, nullptr, 97, 69, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Labor", 92, 79, ANY, ANY},
    {"BUSINESS_PLAN", 102, nullptr, 97, 97, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Technology", 92, 108, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Research", 92, 136, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Recession", 171, 50, ANY, ANY},
    {"BUSINESS_PLAN", -1, "- | +", 168, 69, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Boom", 171, 79, ANY, ANY},
    {"BUSINESS_PLAN", -1, "- | +", 168, 97, ANY, ANY},
    {"BUSINESS_PLAN", -1, "War", 171, 108, ANY, ANY},
    {"BUSINESS_PLAN", -1, "- | +", 168, 126, ANY, ANY},
    {"BUSINESS_PLAN", -1, "Inflation", 171, 136, ANY, ANY},
    {"BUSINESS_PLAN", -1, "- | +", 168, 154, ANY, ANY},

    {"MARKET_PLAN", 20, nullptr, 0, 0, 239, 176},
    {"MARKET_PLAN", 201, nullptr, 8, 6, 121, 18},
    {"MARKET_PLAN", 1, "Done", 175, 9, 57, 14},
    {"MARKET_PLAN", -1, nullptr, 18, 30, 201, 56},
    {"MARKET_PLAN", -1, "Sales", 51, 36, ANY, ANY},
    {"MARKET_PLAN", -1, "Market Research", 142, 36, ANY, ANY},
    {"MARKET_PLAN", -1, "Public Relations", 39, 60, ANY, ANY},
    {"MARKET_PLAN", -1, "Advertising", 152, 60, ANY, ANY},
    {"MARKET_PLAN", -1, nullptr, 6, 96, 70, 73},
    {"MARKET_PLAN", -1, nullptr, 84, 96, 68, 73},
    {"MARKET_PLAN", -1, nullptr, 160, 96, 72, 73},
    {"MARKET_PLAN", -1, "Sales", 11, 98, ANY, ANY},
    {"MARKET_PLAN", -1, "Advertising", 88, 98, ANY, ANY},
    {"MARKET_PLAN", -1, "Position", 166, 98, ANY, ANY},
    {"MARKET_PLAN", 6, "Mail Order", 15, 112, ANY, ANY},
    {"MARKET_PLAN", 7, "Dealer", 15, 129, ANY, ANY},
    {"MARKET_PLAN", 8, "Outside", 15, 146, ANY, ANY},
    {"MARKET_PLAN", 13, "Radio", 92, 110, ANY, ANY},
    {"MARKET_PLAN", 14, "Television", 92, 123, ANY, ANY},
    {"MARKET_PLAN", 15, "Print Media", 92, 136, ANY, ANY},
    {"MARKET_PLAN", 16, "Direct Mail", 92, 149, ANY, ANY},
    {"MARKET_PLAN", 9, "Quality", 170, 111, ANY, ANY},
    {"MARKET_PLAN", 10, "Price", 170, 123, ANY, ANY},
    {"MARKET_PLAN", 11, "Service", 170, 135, ANY, ANY},
    {"MARKET_PLAN", 12, "Features", 170, 147, ANY, ANY},

    {"FINANCIAL_PLAN", 20, nullptr, 0, 0, 239, 177},
    {"FINANCIAL_PLAN", 301, nullptr, 7, 8, 121, 18},
    {"FINANCIAL_PLAN", 1, "Done", 174, 9, 57, 14},
    {"FINANCIAL_PLAN", -1, nullptr, 5, 32, 70, 137},
    {"FINANCIAL_PLAN", -1, nullptr, 83, 32, 68, 137},
    {"FINANCIAL_PLAN", -1, nullptr, 159, 32, 72, 137},
    {"FINANCIAL_PLAN", -1, "GROSS MARGIN", 10, 34, ANY, ANY},
    {"FINANCIAL_PLAN", 102, nullptr, 18, 65, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "INSURANCE", 10, 91, ANY, ANY},
    {"FINANCIAL_PLAN", 2, "Liability", 13, 109, ANY, ANY},
    {"FINANCIAL_PLAN", 3, "Property", 13, 126, ANY, ANY},
    {"FINANCIAL_PLAN", 4, "Interruption", 13, 143, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "CASH FLOW", 87, 34, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Receivables", 87, 49, ANY, ANY},
    {"FINANCIAL_PLAN", 104, nullptr, 94, 65, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Payables", 87, 80, ANY, ANY},
    {"FINANCIAL_PLAN", 104, nullptr, 94, 96, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Payroll Taxes", 88, 110, ANY, ANY},
    {"FINANCIAL_PLAN", 104, nullptr, 94, 127, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Credit Limit", 85, 140, ANY, ANY},
    {"FINANCIAL_PLAN", 102, nullptr, 94, 156, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "COMPENSATION", 165, 34, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Management", 165, 49, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "-  |  +", 166, 66, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Skilled", 165, 80, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "-  |  +", 165, 97, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Unskilled", 166, 110, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "-  |  +", 166, 128, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "Benefits", 163, 140, ANY, ANY},
    {"FINANCIAL_PLAN", -1, "-  |  +", 166, 157, ANY, ANY},

    {"DIALOG_ACCT", 601, nullptr, ANY, ANY, ANY, ANY},
    {"DIALOG_ACCT", 2, nullptr, 4, 85, ANY, ANY},
    {"DIALOG_ACCT", 3, "5", 140, 22, 16, 7},
    {"DIALOG_ACCT", 4, "1", 167, 22, 15, 7},
    {"DIALOG_ACCT", 5, nullptr, 172, 35, 72, 8},
    {"DIALOG_ACCT", 6, "50", 224, 47, 14, 8},
    {"DIALOG_ACCT", 7, nullptr, 151, 61, 94, 8},
    {"DIALOG_ECON", 602, nullptr, ANY, ANY, ANY, ANY},
    {"DIALOG_ECON", 2, nullptr, 4, 85, ANY, ANY},
    {"DIALOG_ECON", 3, "0", 92, 58, 22, 8},
    {"DIALOG_ECON", 4, "0", 138, 58, 22, 8},
    {"DIALOG_ECON", 5, "0", 179, 58, 22, 8},
    {"DIALOG_ECON", 6, "0", 216, 58, 22, 8},
    {"DIALOG_LAWYER", 603, nullptr, ANY, ANY, ANY, ANY},
    {"DIALOG_LAWYER", 2, nullptr, 4, 85, ANY, ANY},
    {"DIALOG_LAWYER", 3, nullptr, 170, 25, 72, 7},
    {"DIALOG_LAWYER", 4, nullptr, 180, 34, 62, 7},
    {"DIALOG_LAWYER", 5, nullptr, 171, 44, 71, 7},
    {"DIALOG_LAWYER", 6, nullptr, 173, 53, 69, 7},
    {"DIALOG_LAWYER", 7, nullptr, 172, 62, 70, 7},
    {"DIALOG_PR_AGENT", 604, nullptr, ANY, ANY, ANY, ANY},
    {"DIALOG_PR_AGENT", 2, nullptr, 4, 85, ANY, ANY},
    {"DIALOG_PR_AGENT", 3, nullptr, 157, 12, 61, 8},
    {"DIALOG_PR_AGENT", 4, nullptr, 229, 24, 8, 8},
    {"DIALOG_PR_AGENT", 5, nullptr, 229, 37, 8, 8},
    {"DIALOG_PR_AGENT", 6, nullptr, 229, 50, 8, 8},
    {"DIALOG_PR_AGENT", 7, nullptr, 230, 63, 13, 8},

    {"DIALOG_MEMO", 606, nullptr, 0, 0, 144, 110},
    {"DIALOG_MEMO", 2, nullptr, 33, 16, 103, 10},
    {"DIALOG_MEMO", 3, nullptr, 7, 42, 132, 55},
    {"DLG_HEADLINES", 200, nullptr, 1, 1, 114, 128},
    {"DLG_HEADLINES", 2, nullptr, 8, 19, 102, 38},
    {"DIALOG_STRIKE", 605, nullptr, 0, 0, 102, 103},
    {"DIALOG_BANKRUPT", 610, nullptr, 0, 0, 149, 93},
    {"DIALOG_AUDIT", 611, nullptr, 0, 0, 149, 92},
    {"DIALOG_AUDIT", -1, nullptr, -2, 93, 153, 26},
    {"DIALOG_AUDIT", 2, "Continue", 52, 99, 43, 16},
};

// A null want accepts whatever is there, null included. Otherwise the match is exact and case
// counts, and the null test on have must come before strcmp, which may not be given a null
// pointer.
bool sameText(const char* have, const char* want) {
    if (want == nullptr) return true;
    return have != nullptr && std::strcmp(have, want) == 0;
}

// Id, text and all four numbers must fit on one and the same item. For "Demographics" the row
// gives y 34 and ANY for the rest, so an item with id -1 and that text passes at any x and size as
// long as its y is 34.
bool matches(const DialogItemTemplate& item, const Spot& spot) {
    auto fits = [](int have, int want) { return want == ANY || have == want; };
    return item.id == spot.id && sameText(item.text, spot.text) && fits(item.x, spot.x) &&
           fits(item.y, spot.y) && fits(item.cx, spot.cx) && fits(item.cy, spot.cy);
}

// Returns at the first fitting item and reports a failure after the loop if there was none. The
// assertion leaves this function and not the calling test, so the remaining rows are still checked
// and one run lists every misplaced control.
void expectSpot(const Spot& spot) {
    const DialogTemplate* dialog = findDialogTemplate(spot.dialog);
    ASSERT_NE(dialog, nullptr) << spot.dialog;
    for (size_t i = 0; i < dialog->itemCount; ++i)
        if (matches(dialog->items[i], spot)) return;
    // The message prints the wanted values, with ANY showing as -1. A null text is replaced by an
    // empty one because a null char pointer must not be streamed.
    ADD_FAILURE() << spot.dialog << ": no control " << spot.id << " \""
                  << (spot.text ? spot.text : "") << "\" at (" << spot.x << ", " << spot.y
                  << ") " << spot.cx << " x " << spot.cy;
}

TEST(TemplateLayout, EveryControlLiesWhereItsPictureExpectsIt) {
    for (const Spot& spot : SPOTS) expectSpot(spot);
    for (const Spot& spot : planBars()) expectSpot(spot);
}

// The bars are plain horizontal scroll bars, the pictures are bitmap statics, the two financing
// pictures of the setup dialog are bitmap push buttons, and only the plans' "Done" and the
// audit's "Continue" are default buttons.
TEST(TemplateLayout, ControlKinds) {
    for (const Spot& bar : planBars()) {
        const DialogTemplate* dialog = findDialogTemplate(bar.dialog);
        ASSERT_NE(dialog, nullptr);
        for (size_t i = 0; i < dialog->itemCount; ++i) {
            const DialogItemTemplate& item = dialog->items[i];
            // Items of other classes are passed over. This loop judges direction alone; whether
            // the bar exists is left to the position test.
            if (item.id != bar.id || std::string(item.className) != "SCROLLBAR") continue;
            // SBS_HORZ is zero and cannot be tested as a bit, so a horizontal bar is recognised by
            // the absence of SBS_VERT.
            EXPECT_EQ(item.style & SBS_VERT, 0u) << bar.dialog << " bar " << bar.id;
        }
    }
    struct Kind {
        const char* dialog;
        int id;
        bool bitmapStatic;
    };
    // Pictures and bitmap push buttons share BUTTON_CLASS, so the flag in each row says which of
    // the two the BBS_BITMAP bit must show.
    const Kind pictures[] = {
        {"DIALOG_STARTUP", 501, true}, {"DIALOG_SETUP", 9, false}, {"DIALOG_SETUP", 10, false},
        {"BUSINESS_PLAN", 101, true},  {"MARKET_PLAN", 201, true}, {"FINANCIAL_PLAN", 301, true},
        {"DIALOG_ACCT", 601, true},    {"DIALOG_ECON", 602, true}, {"DIALOG_LAWYER", 603, true},
        {"DIALOG_PR_AGENT", 604, true}, {"DIALOG_MEMO", 606, true}, {"DLG_HEADLINES", 200, true},
        {"DIALOG_STRIKE", 605, true},  {"DIALOG_BANKRUPT", 610, true},
        {"DIALOG_AUDIT", 611, true},
    };
    for (const Kind& k : pictures) {
        const DialogTemplate* dialog = findDialogTemplate(k.dialog);
        ASSERT_NE(dialog, nullptr);
        // Without this flag a template lacking the id would skip every check in the loop and pass.
        bool found = false;
        for (size_t i = 0; i < dialog->itemCount; ++i) {
            const DialogItemTemplate& item = dialog->items[i];
            // There is no break after a match, so where several items carry the same id each of
            // them is checked.
            if (item.id != k.id) continue;
            found = true;
            EXPECT_STREQ(item.className, BUTTON_CLASS) << k.dialog << " " << k.id;
            EXPECT_EQ((item.style & BBS_BITMAP) != 0, k.bitmapStatic) << k.dialog << " " << k.id;
        }
        EXPECT_TRUE(found) << k.dialog << " " << k.id;
    }
    struct Button {
        const char* dialog;
        int id;
        bool isDefault;
    };
    // The setup rows guard the opposite case: "Start Simulation" has id 1 like the plans' "Done"
    // but must not be a default button.
    const Button buttons[] = {
        {"BUSINESS_PLAN", 1, true}, {"MARKET_PLAN", 1, true}, {"FINANCIAL_PLAN", 1, true},
        {"DIALOG_AUDIT", 2, true},  {"DIALOG_SETUP", 1, false}, {"DIALOG_SETUP", 2, false},
        {"DIALOG_SETUP", 3, false}, {"DIALOG_SETUP", 4, false},
    };
    for (const Button& k : buttons) {
        const DialogTemplate* dialog = findDialogTemplate(k.dialog);
        ASSERT_NE(dialog, nullptr);
        for (size_t i = 0; i < dialog->itemCount; ++i) {
            const DialogItemTemplate& item = dialog->items[i];
            if (item.id != k.id) continue;
            EXPECT_STREQ(item.className, "BUTTON") << k.dialog << " " << k.id;
            // The low four bits hold one button type, so they are compared as a number. Testing
            // the bit of BS_DEFPUSHBUTTON, which is 1, would also accept BS_AUTOCHECKBOX, which is
            // 3.
            EXPECT_EQ((item.style & 0x0F) == BS_DEFPUSHBUTTON, k.isDefault)
                << k.dialog << " " << k.id;
        }
    }
}

}  // namespace
