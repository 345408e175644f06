// One walk over every dialog template the program registers: control ids unique, every control
// inside its dialog (but for the three the layouts put on the edge), every picture control's bitmap
// at the control's size, every control built by the layer, and each dialog's face, as the layer
// builds it from the template alone, held still as an expected image. Then the few template rules
// the procedures rely on and every string id the code asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/advisors.h"
#include "dialogs/memos.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "sim/economy.h"
#include "sim/events.h"
#include "sim/game_state.h"
#include "tests/support/expected_image.h"
#include "view/ticker.h"
#include "view/zoom.h"

namespace {

bool isClass(const DialogItemTemplate& item, const char* name) {
    return item.className != nullptr && std::strcmp(item.className, name) == 0;
}

bool isBitmapStatic(const DialogItemTemplate& item) {
    return isClass(item, BUTTON_CLASS) && (item.style & BBS_BITMAP) != 0;
}

// The controls the layouts place on the dialog's edge: the statements' picture one unit above the
// top, the strike picture a unit wider and taller than its dialog, the audit's grey band beyond
// both sides and the bottom.
struct EdgeCase {
    const char* dialog;
    int id;
    const char* className;
};
const EdgeCase ON_THE_EDGE[] = {
    {"DIALOG_FINANCE", 801, BUTTON_CLASS},
    {"DIALOG_STRIKE", 605, BUTTON_CLASS},
    {"DIALOG_AUDIT", -1, "STATIC"},
};

bool onTheEdge(const DialogTemplate& dialog, const DialogItemTemplate& item) {
    for (const EdgeCase& e : ON_THE_EDGE)
        if (std::strcmp(dialog.name, e.dialog) == 0 && item.id == e.id && isClass(item, e.className)) return true;
    return false;
}

bool inside(const DialogTemplate& dialog, const DialogItemTemplate& item) {
    return item.x >= 0 && item.y >= 0 && item.x + item.cx <= dialog.cx && item.y + item.cy <= dialog.cy;
}

std::vector<const DialogTemplate*> allTemplates() {
    std::vector<const DialogTemplate*> all;
    for (size_t i = 0; i < dialogTemplateCount(); ++i)
        if (dialogTemplateAt(i) != nullptr && dialogTemplateAt(i)->name != nullptr) all.push_back(dialogTemplateAt(i));
    return all;
}

// Width and height of a 16-colour BMP file image, from its header.
bool bmpSize(const BitmapResource& bitmap, int& width, int& height) {
    if (bitmap.size < 26 || bitmap.data[0] != 'B' || bitmap.data[1] != 'M') return false;
    auto le32 = [&](size_t at) {
        return int32_t(uint32_t(bitmap.data[at]) | uint32_t(bitmap.data[at + 1]) << 8 |
                       uint32_t(bitmap.data[at + 2]) << 16 | uint32_t(bitmap.data[at + 3]) << 24);
    };
    width = le32(18);
    height = std::abs(le32(22));
    return true;
}

TEST(Templates, TheProgramRegistersEveryDialog) {
    std::set<std::string> names;
    for (const DialogTemplate* t : allTemplates()) EXPECT_TRUE(names.insert(t->name).second) << t->name << " twice";
    EXPECT_EQ(names.size(), 24u);
}

TEST(Templates, ControlIdsAreUniqueInTheirDialog) {
    for (const DialogTemplate* t : allTemplates()) {
        // Several bitmap statics may show the same small picture, so they share its id.
        std::map<int, int> seen;
        for (size_t i = 0; i < t->itemCount; ++i) {
            const DialogItemTemplate& item = t->items[i];
            if (item.id == -1 || isBitmapStatic(item)) continue;
            EXPECT_EQ(seen[item.id]++, 0) << t->name << ": id " << item.id << " given twice";
        }
    }
}

TEST(Templates, EveryControlLiesInsideItsDialog) {
    std::set<const EdgeCase*> used;
    for (const DialogTemplate* t : allTemplates())
        for (size_t i = 0; i < t->itemCount; ++i) {
            const DialogItemTemplate& item = t->items[i];
            EXPECT_NE(item.style & WS_CHILD, 0u) << t->name << " control " << item.id;
            if (onTheEdge(*t, item)) {
                EXPECT_FALSE(inside(*t, item)) << t->name << " control " << item.id
                                               << " lies inside now: take it off the list of edge cases";
                continue;
            }
            EXPECT_TRUE(inside(*t, item)) << t->name << " (" << t->cx << " x " << t->cy << ") control " << item.id
                                          << " \"" << (item.text ? item.text : "") << "\" at (" << item.x << ", "
                                          << item.y << ") " << item.cx << " x " << item.cy;
        }
}

// A picture control shows the bitmap of its id plus 1000, drawn at its own size.
TEST(Templates, EveryPictureControlFindsItsBitmapAtItsSize) {
    int pictures = 0;
    for (const DialogTemplate* t : allTemplates())
        for (size_t i = 0; i < t->itemCount; ++i) {
            const DialogItemTemplate& item = t->items[i];
            if (!isClass(item, BUTTON_CLASS)) continue;
            ++pictures;
            const BitmapResource* bitmap = findBitmap(item.id + 1000);
            ASSERT_NE(bitmap, nullptr) << t->name << ": no bitmap " << item.id + 1000;
            int width = 0, height = 0;
            ASSERT_TRUE(bmpSize(*bitmap, width, height)) << "bitmap " << item.id + 1000 << " is no BMP";
            EXPECT_EQ(width, dialogUnitsToPixelsX(item.cx)) << t->name << " control " << item.id;
            EXPECT_EQ(height, dialogUnitsToPixelsY(item.cy)) << t->name << " control " << item.id;
        }
    EXPECT_GT(pictures, 15);
}

BOOL neutralProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Each template, run with a procedure that fills nothing in: every item becomes a control, the
// client area has the template's size, and the face is the stored picture template_<NAME>.
TEST(Templates, EveryDialogBuildsAllItsControlsAndHoldsItsFace) {
    for (const DialogTemplate* t : allTemplates()) {
        SCOPED_TRACE(t->name);
        headlessReset();
        int controls = -1;
        RECT client{};
        HeadlessImage face;
        headlessOnWindow(t->name, [&](HWND dialog) {
            controls = 0;
            for (HWND child = GetWindow(dialog, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) ++controls;
            GetClientRect(dialog, &client);
            headlessCall([&face, dialog] {
                face = headlessCapture(dialog, true);
                EndDialog(dialog, 1);
            });
        }, 1);
        EXPECT_EQ(DialogBox(0, t->name, 0, reinterpret_cast<FARPROC>(&neutralProcedure)), 1);
        int items = 0;
        for (size_t i = 0; i < t->itemCount; ++i) items += t->items[i].className != nullptr;
        EXPECT_EQ(controls, items);
        EXPECT_EQ(client.right, dialogUnitsToPixelsX(t->cx));
        EXPECT_EQ(client.bottom, dialogUnitsToPixelsY(t->cy));
        expectImage(face, std::string("template_") + t->name);
    }
}

// What the procedures rely on beyond the face: the plans set every check and radio mark
// themselves, the symbol and year boxes take capitals, the file list reports clicks.
TEST(Templates, RulesTheProceduresRelyOn) {
    for (const char* name : {"MARKET_PLAN", "FINANCIAL_PLAN"}) {
        const DialogTemplate* dialog = findDialogTemplate(name);
        ASSERT_NE(dialog, nullptr);
        for (size_t i = 0; i < dialog->itemCount; ++i) {
            const DialogItemTemplate& item = dialog->items[i];
            if (!isClass(item, "BUTTON") || item.id == 1) continue;
            const DWORD type = item.style & BS_TYPEMASK;
            EXPECT_TRUE(type == BS_CHECKBOX || type == BS_RADIOBUTTON) << name << " " << item.id << " is automatic";
        }
    }
    const DialogTemplate* setup = findDialogTemplate("DIALOG_SETUP");
    ASSERT_NE(setup, nullptr);
    for (size_t i = 0; i < setup->itemCount; ++i) {
        const DialogItemTemplate& item = setup->items[i];
        if (!isClass(item, "EDIT")) continue;
        EXPECT_EQ((item.style & ES_UPPERCASE) != 0, item.id == 6 || item.id == 8) << "setup box " << item.id;
    }
    const DialogTemplate* open = findDialogTemplate("FILEOPEN");
    ASSERT_NE(open, nullptr);
    int lists = 0;
    for (size_t i = 0; i < open->itemCount; ++i)
        if (isClass(open->items[i], "LISTBOX")) {
            ++lists;
            EXPECT_NE(open->items[i].style & LBS_NOTIFY, 0u) << "the file list tells its dialog of clicks";
        }
    EXPECT_EQ(lists, 1);
}

// ---- Strings: every id the code can ask for is in the table.

void expectString(int id, const std::string& user) {
    EXPECT_NE(findString(id), nullptr) << user << " asks for string " << id << ", which is missing";
}

TEST(Strings, EveryIdTheCodeAsksForExists) {
    // The economy: seven figures and the headline flag a year, the headline where it is set.
    for (int year = FIRST_ECONOMY_YEAR; year <= LAST_ECONOMY_YEAR; ++year) {
        for (int column = 0; column <= 8; ++column) expectString(year * 10 + column, "the economy of " + std::to_string(year));
        const char* flag = findString(year * 10 + 8);
        if (flag != nullptr && std::strtol(flag, nullptr, 10) != 0) expectString(year * 10 + 9, "the headline of " + std::to_string(year));
    }
    for (int event = FIRST_SCANDAL_EVENT; event < FIRST_SCANDAL_EVENT + SCANDAL_EVENT_COUNT; ++event)
        for (int column = 0; column <= 4; ++column) expectString(event * 10 + column, "event " + std::to_string(event));
    for (int event : {TERRORIST_EVENT, FIRE_EVENT})
        for (int column = 0; column <= 4; ++column) expectString(event * 10 + column, "event " + std::to_string(event));
    for (int company = 0; company < TICKER_SYMBOL_COUNT; ++company) expectString(TICKER_SYMBOL_FIRST + company, "the ticker");

    // The zoom view's remark for every kind of occupant at every pair of gauge tops.
    for (int16_t kind = 0; kind <= 4; ++kind)
        for (int16_t workload = 0; workload <= 100; workload += 5)
            for (int16_t efficiency = 0; efficiency <= 200; efficiency += 5)
                expectString(remarkFor(kind, workload, efficiency), "the zoom remark");

    // The advisors' sentences, each rule over values on both sides of its thresholds.
    const float levels[] = {0, 0.5f, 1, 1.5f, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 40, 50, 60, 70, 80, 90, 100, 1e6f, -5};
    std::set<int> sentences;
    for (float a : levels) {
        for (float b : levels) {
            sentences.insert(accountantRatioSentence(a, b));
            sentences.insert(economistMarketSentence(a, b));
        }
        for (int flag : {0, 1}) {
            sentences.insert(lawyerLiabilitySentence(a, flag));
            sentences.insert(lawyerDisasterSentence(a, flag));
            sentences.insert(lawyerStockholderSentence(a, flag));
        }
        sentences.insert(accountantControlSentence(int(a)));
        sentences.insert(accountantProductivitySentence(a));
        sentences.insert(economistPrimeSentence(a));
        sentences.insert(economistUnemploymentSentence(a));
        sentences.insert(economistInflationSentence(a));
        sentences.insert(prPenetrationSentence(a));
        sentences.insert(prShareSentence(a));
        sentences.insert(prImageSentence(a));
    }
    for (int isPublic : {0, 1})
        for (int years = 0; years <= 5; ++years) sentences.insert(accountantPublicSentence(isPublic, years));
    sentences.erase(0);
    for (int id : sentences) expectString(id, "an advisor");

    // The memos: one record in which six checks hold, one in which the other two do.
    std::set<int> senders, messages;
    auto collectMemos = [&] {
        MemoId memos[8];
        const int count = pendingMemos(memos);
        for (int i = 0; i < count; ++i) senders.insert(memos[i].sender), messages.insert(memos[i].message);
    };
    initGameState();
    game.inventory = 0, game.production = 0, game.orders = 500, game.shippingCapacity = 10, game.rawDemand = 900;
    game.salesYtd = 100, game.profitYtd = 90, game.benefits = 0;
    game.managementPay = game.skilledPay = game.unskilledPay = -25;
    game.workersOnJob = 0;
    collectMemos();
    game.inventory = 100000, game.orders = 10, game.workersOnJob = 5;
    collectMemos();
    EXPECT_EQ(messages.size(), 8u);
    for (int id : senders) expectString(id, "a memo's sender");
    for (int id : messages) expectString(id, "a memo");
}

}  // namespace
