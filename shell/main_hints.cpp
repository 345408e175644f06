// The main window's hover hints: what each place of the scene is and does, with the figures of the
// moment (the value's change since the quarter before, the gauge's supply and orders, what a click
// on an office will do with the chosen tool and what it costs a quarter).
#include "shell/main_hints.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "dialogs/format.h"
#include "dialogs/hint_text.h"
#include "platform/win16.h"
#include "res/ids/strings_hints.h"
#include "shell/mouse.h"
#include "sim/clock.h"
#include "sim/event_costs.h"
#include "sim/game_state.h"
#include "sim/history.h"
#include "view/scene.h"

namespace {

// The labelled supply and demand bars under the tools.
constexpr RECT GAUGE_AREA = {2, 223, 41, 259};

// Indexed by quarter minus 1, so callers must first bring the quarter into 1 to 4.
const char* const QUARTER_NAMES[4] = {"1st", "2nd", "3rd", "4th"};

std::string money(double dollars) {
    char text[DOLLARS_TEXT_SIZE];
    // The clamp comes before the cast because converting a double beyond the int32_t range is
    // undefined. The cast then drops the fraction: 12.9 becomes 12.
    double whole = dollars < -2147483647.0 ? -2147483647.0 : dollars > 2147483647.0 ? 2147483647.0 : dollars;
    formatDollars(int32_t(whole), text);
    return text;
}

// "+$36,204" or "-$12,000"; a change that rounds to nothing has no sign.
std::string change(double dollars) {
    // Truncating before the sign is chosen makes both 0.9 and -0.9 come out as "$0".
    int32_t whole = int32_t(dollars < -2147483647.0 ? -2147483647.0 : dollars > 2147483647.0 ? 2147483647.0 : dollars);
    if (whole == 0) return "$0";
    // Only the magnitude goes to money(), so the sign stands ahead of its text: -12000 gives "-"
    // and then money(12000).
    std::string magnitude = money(whole < 0 ? -double(whole) : double(whole));
    return (whole < 0 ? "-" : "+") + magnitude;
}

// A small negative such as -0.3 prints as "-0", which is turned into a plain "0".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    std::string s = text;
    return s == "-0" ? "0" : s;
}

// Year 2001 and quarter 2 give "2001 2nd Quarter"; a quarter outside 1 to 4 shows "?" instead of
// reading past the table.
std::string quarterName(int year, int quarter) {
    return std::to_string(year) + " " + (quarter >= 1 && quarter <= 4 ? QUARTER_NAMES[quarter - 1] : "?") +
           " Quarter";
}

// The four kind strings must keep consecutive ids in kind order, from HINT_KIND_MANAGER on. A kind
// out of range falls back to 0, as it does in drawOffices.
std::string kindName(int kind) {
    if (kind < 0 || kind > 3) kind = 0;
    return hintString(HINT_KIND_MANAGER + kind);
}

bool inside(const RECT& r, POINT p) { return PtInRect(&r, p) != 0; }

std::string valueHint() {
    const std::vector<HistoryRow>& rows = companyHistory;
    std::string value = money(game.companyValue);
    if (rows.size() < 2) return fillHint(HINT_VALUE_FIRST, {value});
    // The baseline is the last row but one: with five rows, the value of the moment is compared
    // with rows[3].
    const HistoryRow& before = rows[rows.size() - 2];
    double delta = double(game.companyValue) - before[HISTORY_COMPANY_VALUE];
    std::string text = fillHint(HINT_VALUE, {value, change(delta),
                                             quarterName(int(before[HISTORY_YEAR]), int(before[HISTORY_QUARTER]))});
    // A fall says what the events of the quarter cost, when they cost something.
    QuarterEventCost events = lastQuarterEventCost();
    // A cost below 1 is left out, since money() would show it as zero.
    if (delta < 0 && events.cost >= 1 && events.cause != CAUSE_NONE) {
        std::string cause = fillHint(HINT_VALUE_CAUSE, {eventCauseText(events.cause), money(events.cost)});
        // The cause goes in ahead of the text's last line: "A\nB" becomes "A\ncause\nB".
        size_t lastLine = text.rfind('\n');
        text.insert(lastLine == std::string::npos ? text.size() : lastLine + 1, cause + "\n");
    }
    return text;
}

// Values out of range fall back to speed 0 and the 1st quarter, so neither the string id nor the
// table index leaves its range.
std::string dateHint() {
    int speed = game.speedLevel < 0 || game.speedLevel > 3 ? 0 : game.speedLevel;
    int quarter = game.quarter >= 1 && game.quarter <= 4 ? game.quarter : 1;
    return fillHint(HINT_DATE, {std::to_string(game.year), QUARTER_NAMES[quarter - 1],
                                hintString(HINT_SPEED_PAUSE + speed)});
}

std::string gaugeHint() {
    return fillHint(HINT_GAUGE, {number(double(game.inventory) + game.production), number(game.orders)});
}

// What one more office of a kind costs a quarter: the pay the quarter's accounts book for it, and
// the rent of an occupied office.
double payOfOneMore(int kind) {
    const double index = game.priceIndex, benefits = game.benefits;
    switch (kind) {
    // Pay and benefits are percentages on top of a base of 100: managementPay 10 and benefits 20
    // give 130 / 100 * 18 = 23.4, times the price index.
    case 0: return (game.managementPay + 100.0 + benefits) / 100.0 * 18.0 * index;
    case 1: return (game.skilledPay + 100.0 + benefits) / 100.0 * double(game.sellerPayRate) * index;
    case 3: return (game.unskilledPay + 100.0 + benefits) / 100.0 * game.workersOnJob * 15.0 * index;
    default: return 0;
    }
}

// Comes to 1.26 times the price index, whatever the kind of office.
double rentOfOneOffice() { return double(game.priceIndex) * 0.0042 * 300.0; }

std::string officeHint(int slot) {
    if (game.currentFloor < 0 || game.currentFloor >= FLOOR_COUNT) return "";
    // Fire is tested before the tool because a click on the burning floor sprays, whichever tool
    // is chosen.
    if (game.currentFloor == game.fireFloor) return hintString(HINT_OFFICE_FIRE);
    const OfficeSlot& office = game.offices[game.currentFloor][slot];
    bool occupied = office.furnishing >= 1;
    std::string kind = kindName(office.kind);
    switch (mainView().selectedTool) {
    case TOOL_DISMISS:
        return occupied ? fillHint(HINT_OFFICE_DISMISS, {kind}) : hintString(HINT_OFFICE_EMPTY);
    case TOOL_ZOOM:
        return occupied ? fillHint(HINT_OFFICE_ZOOM, {kind}) : hintString(HINT_OFFICE_EMPTY);
    default: {
        // Counted from TOOL_MANAGER, the placing tools give the office kind directly, so their
        // order must match the kinds.
        int placing = mainView().selectedTool - TOOL_MANAGER;
        if (occupied) return fillHint(HINT_OFFICE_TAKEN, {kind, kindName(placing)});
        // payOfOneMore has no case for kind 2 and would return 0, so this text quotes the rent
        // alone.
        if (placing == 2) return fillHint(HINT_OFFICE_PLACE_ASSEMBLER, {money(rentOfOneOffice())});
        return fillHint(HINT_OFFICE_PLACE, {kindName(placing), money(payOfOneMore(placing)), money(rentOfOneOffice())});
    }
    }
}

// Takes the button index, one less than selectedTool. Buttons 2 to 5 show staffCount[0] to
// staffCount[3]; the first two have no count.
std::string toolHint(int tool) {
    if (tool < 2) return hintString(HINT_TOOL_DISMISS + tool);
    return fillHint(HINT_TOOL_DISMISS + tool, {number(game.staffCount[tool - 2])});
}

std::string sceneHint(POINT p, RECT& area) {
    // Returns true so that it can follow a hit test in the same condition; a miss short-circuits
    // and leaves the area untouched.
    auto at = [&](const RECT& r) {
        area = r;
        return true;
    };
    // Floors count from 0 in the game and from 1 in the hints.
    std::string floors = std::to_string(game.topFloor + 1);
    std::string floor = std::to_string(game.currentFloor + 1);
    if (inside(FINANCE_BUTTON, p) && at(FINANCE_BUTTON)) return hintString(HINT_FINANCE);
    if (inside(MEMO_BUTTON, p) && at(MEMO_BUTTON)) return hintString(HINT_MEMOS);
    if (inside(VALUE_DISPLAY, p) && at(VALUE_DISPLAY)) return valueHint();
    if (inside(DATE_AREA, p) && at(DATE_AREA)) return dateHint();
    for (int tool = 0; tool < 6; ++tool)
        if (inside(TOOL_BUTTONS[tool], p) && at(TOOL_BUTTONS[tool])) return toolHint(tool);
    if (inside(GAUGE_AREA, p) && at(GAUGE_AREA)) return gaugeHint();
    if (inside(FLOOR_UP_BUTTON, p) && at(FLOOR_UP_BUTTON)) return fillHint(HINT_FLOOR_UP, {floor, floors});
    if (inside(FLOOR_DOWN_BUTTON, p) && at(FLOOR_DOWN_BUTTON)) return fillHint(HINT_FLOOR_DOWN, {floor, floors});
    if (inside(ELEVATOR_PANEL, p) && at(ELEVATOR_PANEL)) return hintString(HINT_ELEVATOR);
    // The first match wins, so the places tested above take precedence over the slots, and the
    // tower column comes last.
    int slot = slotAt(p.x, p.y);
    if (slot >= 0 && at(mainView().officeSlotRects[slot])) return officeHint(slot);
    if (inside(BUILDING_COLUMN, p) && at(BUILDING_COLUMN)) return fillHint(HINT_TOWER, {floors});
    return "";
}

}  // namespace

std::string mainWindowHintAt(POINT point, RECT& area) {
    std::string text = sceneHint(point, area);
    // The cast keeps toupper defined for characters above 127, which are negative where char is
    // signed.
    if (!text.empty()) text[0] = char(std::toupper((unsigned char)text[0]));
    return text;
}

BOOL mainWindowHint(HWND, HintRequest* request) {
    // A local copy, because sceneHint may set the area and still return no text; the request
    // changes only when there is a hint.
    RECT area = request->area;
    std::string text = mainWindowHintAt(request->point, area);
    if (text.empty()) return FALSE;
    std::snprintf(request->text, sizeof request->text, "%s", text.c_str());
    request->area = area;
    return TRUE;
}
