// The three plan dialogs. Each control edits one 16-bit plan field of the record in place; the
// tables below tie a control id to its field and its range, so a control the tables do not know
// touches nothing. A bar's range is its field's range in the record's field table.
#include "dialogs/plans.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "dialogs/hint_text.h"
#include "platform/hints.h"
#include "platform/win16.h"
#include "res/ids/dialogs_plans.h"
#include "res/ids/strings_hints.h"
#include "sim/game_state.h"

namespace {

// BAR is a scroll bar whose field holds a number within a range. RADIO and CHECK both store 0 or
// 1, and differ in that pressing a radio also clears the rest of its group, while a check box
// toggles alone.
enum class PlanControl { BAR, RADIO, CHECK };

// One control of a plan. The member pointer lets the shared code below read and write the field
// through game.*field, so adding a control takes a table row and no new branch. The id also picks
// a bar's hint text, so it matters beyond the dialog template.
struct PlanItem {
    int id;
    PlanControl kind;
    int16_t GameState::*field;
    int radioFirst, radioLast;  // the radio group a radio button belongs to
};

// A plan's whole description, passed by reference to the shared procedure and helpers. It points
// at a constant table and owns nothing.
struct Plan {
    const PlanItem* items;
    size_t count;
    int hints;  // the first of the bars' hint texts
};

// Bars only. The two age bars and the labor and materials bars are the pairs that scrollPlanBar
// keeps coupled.
const PlanItem businessItems[] = {
    {BUSINESS_AGE_LOW, PlanControl::BAR, &GameState::ageRangeLow, 0, 0},
    {BUSINESS_AGE_HIGH, PlanControl::BAR, &GameState::ageRangeHigh, 0, 0},
    {BUSINESS_INCOME, PlanControl::BAR, &GameState::incomeLevel, 0, 0},
    {BUSINESS_EDUCATION, PlanControl::BAR, &GameState::educationLevel, 0, 0},
    {BUSINESS_LABOR, PlanControl::BAR, &GameState::laborShare, 0, 0},
    {BUSINESS_TECHNOLOGY, PlanControl::BAR, &GameState::technology, 0, 0},
    {BUSINESS_MATERIALS, PlanControl::BAR, &GameState::materialsShare, 0, 0},
    {BUSINESS_RESEARCH, PlanControl::BAR, &GameState::research, 0, 0},
    {BUSINESS_RECESSION, PlanControl::BAR, &GameState::recessionSensitivity, 0, 0},
    {BUSINESS_BOOM, PlanControl::BAR, &GameState::boomSensitivity, 0, 0},
    {BUSINESS_WAR, PlanControl::BAR, &GameState::warSensitivity, 0, 0},
    {BUSINESS_INFLATION, PlanControl::BAR, &GameState::inflationSensitivity, 0, 0},
};

// Holds two independent radio groups, and each row repeats its own group's first and last id.
// Pressing a button clears every listed control between those ids, so a group's ids must run
// together with no other control's id among them.
const PlanItem marketingItems[] = {
    {MARKET_SALES_EFFORT, PlanControl::BAR, &GameState::salesEffort, 0, 0},
    {MARKET_PUBLIC_RELATIONS, PlanControl::BAR, &GameState::publicRelations, 0, 0},
    {MARKET_RESEARCH, PlanControl::BAR, &GameState::marketResearch, 0, 0},
    {MARKET_ADVERTISING, PlanControl::BAR, &GameState::advertising, 0, 0},
    {MARKET_MAIL_ORDER, PlanControl::RADIO, &GameState::channelMailOrder, MARKET_MAIL_ORDER, MARKET_OUTSIDE},
    {MARKET_DEALER, PlanControl::RADIO, &GameState::channelDealer, MARKET_MAIL_ORDER, MARKET_OUTSIDE},
    {MARKET_OUTSIDE, PlanControl::RADIO, &GameState::channelOutside, MARKET_MAIL_ORDER, MARKET_OUTSIDE},
    {MARKET_QUALITY, PlanControl::RADIO, &GameState::positionQuality, MARKET_QUALITY, MARKET_FEATURES},
    {MARKET_PRICE, PlanControl::RADIO, &GameState::positionPrice, MARKET_QUALITY, MARKET_FEATURES},
    {MARKET_SERVICE, PlanControl::RADIO, &GameState::positionService, MARKET_QUALITY, MARKET_FEATURES},
    {MARKET_FEATURES, PlanControl::RADIO, &GameState::positionFeatures, MARKET_QUALITY, MARKET_FEATURES},
    {MARKET_RADIO, PlanControl::CHECK, &GameState::adRadio, 0, 0},
    {MARKET_TELEVISION, PlanControl::CHECK, &GameState::adTelevision, 0, 0},
    {MARKET_PRINT_MEDIA, PlanControl::CHECK, &GameState::adPrintMedia, 0, 0},
    {MARKET_DIRECT_MAIL, PlanControl::CHECK, &GameState::adDirectMail, 0, 0},
};

const PlanItem financialItems[] = {
    {FINANCIAL_LIABILITY, PlanControl::CHECK, &GameState::liabilityInsurance, 0, 0},
    {FINANCIAL_PROPERTY, PlanControl::CHECK, &GameState::propertyInsurance, 0, 0},
    {FINANCIAL_INTERRUPTION, PlanControl::CHECK, &GameState::interruptionInsurance, 0, 0},
    {FINANCIAL_GROSS_MARGIN, PlanControl::BAR, &GameState::grossMargin, 0, 0},
    {FINANCIAL_RECEIVABLES, PlanControl::BAR, &GameState::receivablesDays, 0, 0},
    {FINANCIAL_PAYABLES, PlanControl::BAR, &GameState::payablesDays, 0, 0},
    {FINANCIAL_PAYROLL_TAXES, PlanControl::BAR, &GameState::payrollTaxes, 0, 0},
    {FINANCIAL_CREDIT_LIMIT, PlanControl::BAR, &GameState::creditLimit, 0, 0},
    {FINANCIAL_MANAGEMENT_PAY, PlanControl::BAR, &GameState::managementPay, 0, 0},
    {FINANCIAL_SKILLED_PAY, PlanControl::BAR, &GameState::skilledPay, 0, 0},
    {FINANCIAL_UNSKILLED_PAY, PlanControl::BAR, &GameState::unskilledPay, 0, 0},
    {FINANCIAL_BENEFITS, PlanControl::BAR, &GameState::benefits, 0, 0},
};

// The hints value does double duty: it is the base of the bars' hint strings, and planProcedure
// compares it to choose the hint callback, so each plan needs a different one.
const Plan businessPlan = {businessItems, std::size(businessItems), HINT_BUSINESS_BARS};
const Plan marketingPlan = {marketingItems, std::size(marketingItems), HINT_MARKETING_BARS};
const Plan financialPlan = {financialItems, std::size(financialItems), HINT_FINANCIAL_BARS};

// Returns nullptr for an id the plan does not list; callers rely on that to ignore captions,
// frames and other controls.
const PlanItem* findItem(const Plan& plan, int id) {
    for (size_t i = 0; i < plan.count; ++i)
        if (plan.items[i].id == id) return &plan.items[i];
    return nullptr;
}

// The range of a plan field, as the record's field table gives it for every whole-number field.
const FieldInfo& fieldOf(int16_t GameState::*member) {
    // The field table identifies fields by byte offset, so the member pointer is turned into one
    // by measuring its distance from the start of the global record.
    const auto offset = static_cast<size_t>(reinterpret_cast<const char*>(&(game.*member)) -
                                            reinterpret_cast<const char*>(&game));
    const std::vector<FieldInfo>& fields = gameStateFields();
    // The result is dereferenced directly, so each field used by a BAR row must have an entry in
    // the field table.
    return *std::find_if(fields.begin(), fields.end(),
                         [offset](const FieldInfo& f) { return f.offset == offset; });
}

// Copies the record into the controls. From then on each user action updates control and record
// together, so nothing is read back when the dialog closes.
void initialisePlan(HWND dialog, const Plan& plan) {
    for (size_t i = 0; i < plan.count; ++i) {
        const PlanItem& item = plan.items[i];
        if (item.kind == PlanControl::BAR) {
            HWND bar = GetDlgItem(dialog, item.id);
            const FieldInfo& field = fieldOf(item.field);
            // The range goes in before the position, because a scroll bar limits its position to
            // the range it has at that moment. The range call skips the redraw and the position
            // call paints both.
            SetScrollRange(bar, SB_CTL, field.minValue, field.maxValue, FALSE);
            SetScrollPos(bar, SB_CTL, game.*item.field, TRUE);
        } else {
            CheckDlgButton(dialog, item.id, game.*item.field != 0 ? 1 : 0);
        }
    }
}

// A bar's hint: its name, its value in its range, and what it does to the company.
std::string barHint(const Plan& plan, HWND bar) {
    const PlanItem* item = findItem(plan, GetDlgCtrlID(bar));
    if (item == nullptr || item->kind != PlanControl::BAR) return "";
    // Hint strings are found by control id, not by table row: a bar with id 4 uses string
    // plan.hints + 4. The string holds the name, a newline, then the effect on the company.
    std::string named = hintString(plan.hints + item->id);
    size_t split = named.find('\n');
    // Without a newline the text cannot be split into name and effect, so the bar counts as having
    // no hint.
    if (split == std::string::npos) return "";
    int minimum = 0, maximum = 0;
    GetScrollRange(bar, SB_CTL, &minimum, &maximum);
    std::string range = std::to_string(minimum) + " to " + std::to_string(maximum);
    return fillHint(HINT_PLAN_BAR, {named.substr(0, split), std::to_string(GetScrollPos(bar, SB_CTL)), range,
                                    named.substr(split + 1)});
}

// Answers a hint request for the child under question. FALSE means no hint, which covers buttons,
// boxes and unlisted controls as well as bars without a usable text.
BOOL planHint(const Plan& plan, HWND dialog, HintRequest* request) {
    std::string text = barHint(plan, request->child);
    if (text.empty()) return FALSE;
    // The request's buffer has a fixed size; snprintf cuts a longer text and still ends it with a
    // zero.
    std::snprintf(request->text, sizeof request->text, "%s", text.c_str());
    GetWindowRect(request->child, &request->area);
    // Converts the rectangle in place, one corner per call: left and top are read as one POINT,
    // right and bottom as the next. This depends on the order of the fields in RECT.
    ScreenToClient(dialog, reinterpret_cast<POINT*>(&request->area.left));
    ScreenToClient(dialog, reinterpret_cast<POINT*>(&request->area.right));
    return TRUE;
}

// A hint source receives only the dialog and the request, so each plan needs its own small
// function to supply its table.
BOOL businessHint(HWND dialog, HintRequest* request) { return planHint(businessPlan, dialog, request); }
BOOL marketingHint(HWND dialog, HintRequest* request) { return planHint(marketingPlan, dialog, request); }
BOOL financialHint(HWND dialog, HintRequest* request) { return planHint(financialPlan, dialog, request); }

// While a bar moves, its hint follows it with the new value, under the bar.
void showBarHint(HWND dialog, const Plan& plan, HWND bar) {
    std::string text = barHint(plan, bar);
    RECT area;
    GetWindowRect(bar, &area);
    ScreenToClient(dialog, reinterpret_cast<POINT*>(&area.left));
    ScreenToClient(dialog, reinterpret_cast<POINT*>(&area.right));
    POINT under = {area.left, int16_t(area.bottom - 16)};
    ShowHintAt(dialog, under, &area, text.c_str(), FALSE);
}

// The new thumb position for a scroll code; the page is a tenth of the range's top.
int steppedPosition(int code, int position, int thumb, int minimum, int maximum) {
    // Integer division: a top of 100 gives a page of 10, and a top of 45 gives 4. With range 0 to
    // 100, a page left from 6 would reach -4 and is held at 0.
    const int page = maximum / 10;
    switch (code) {
        case SB_LINELEFT: return std::max(position - 1, minimum);
        case SB_LINERIGHT: return std::min(position + 1, maximum);
        case SB_PAGELEFT: return std::max(position - page, minimum);
        case SB_PAGERIGHT: return std::min(position + page, maximum);
        case SB_THUMBPOSITION: return std::clamp(thumb, minimum, maximum);
        // Covers SB_THUMBTRACK and SB_ENDSCROLL among others: while the thumb is dragged the value
        // stands still, and it changes once, when SB_THUMBPOSITION reports the release.
        default: return position;
    }
}

// Moving one bar of a coupled pair sets the other to 101 minus it.
void moveCoupledBar(HWND dialog, const Plan& plan, int partnerId, int position) {
    const PlanItem* partner = findItem(plan, partnerId);
    if (partner == nullptr) return;
    // Moving one bar to 30 sets its partner to 71. The partner is written directly instead of
    // through scrollPlanBar, so the change does not bounce back to the first bar.
    game.*partner->field = static_cast<int16_t>(101 - position);
    SetScrollPos(GetDlgItem(dialog, partnerId), SB_CTL, game.*partner->field, TRUE);
}

// WM_HSCROLL carries the scroll code in wParam and MAKELONG(position, bar) in lParam.
void scrollPlanBar(HWND dialog, const Plan& plan, WPARAM wParam, LPARAM lParam, bool coupled) {
    HWND bar = static_cast<HWND>(HIWORD(lParam));
    const int id = GetDlgCtrlID(bar);
    const PlanItem* item = findItem(plan, id);
    if (item == nullptr || item->kind != PlanControl::BAR) return;
    int minimum = 0, maximum = 0;
    GetScrollRange(bar, SB_CTL, &minimum, &maximum);
    const int code = LOWORD(wParam);
    // The low word is taken as signed, so a position below zero stays negative: 0xFFFF reads as
    // -1, not 65535, and is then clamped to the minimum.
    const int thumb = static_cast<int16_t>(LOWORD(lParam));
    const int position = steppedPosition(code, GetScrollPos(bar, SB_CTL), thumb, minimum, maximum);
    SetScrollPos(bar, SB_CTL, position, TRUE);
    // The record changes at once, with each scroll message; there is no pending copy to discard.
    game.*item->field = static_cast<int16_t>(position);
    // These two codes leave the position as it was, so there is no new value to show.
    if (code != SB_ENDSCROLL && code != SB_THUMBTRACK) showBarHint(dialog, plan, bar);
    if (!coupled) return;
    // Pairs are matched by control id, and each bar names the other, so either can lead. The ids
    // belong to the business plan and could mean other controls elsewhere, hence the coupled flag.
    switch (id) {
        case BUSINESS_AGE_LOW: moveCoupledBar(dialog, plan, BUSINESS_AGE_HIGH, position); break;
        case BUSINESS_AGE_HIGH: moveCoupledBar(dialog, plan, BUSINESS_AGE_LOW, position); break;
        case BUSINESS_LABOR: moveCoupledBar(dialog, plan, BUSINESS_MATERIALS, position); break;
        case BUSINESS_MATERIALS: moveCoupledBar(dialog, plan, BUSINESS_LABOR, position); break;
        default: break;
    }
}

// Radio buttons are plain buttons: the pressed one is checked and its group's others cleared.
void pressRadio(HWND dialog, const Plan& plan, const PlanItem& pressed) {
    // The pressed button is cleared along with the others and set again after the loop, so exactly
    // one field of the group is 1 afterwards, even when the chosen button is pressed again. Ids
    // missing from the table are skipped.
    for (int id = pressed.radioFirst; id <= pressed.radioLast; ++id) {
        const PlanItem* member = findItem(plan, id);
        if (member == nullptr) continue;
        CheckDlgButton(dialog, id, 0);
        game.*member->field = 0;
    }
    CheckDlgButton(dialog, pressed.id, 1);
    game.*pressed.field = 1;
}

void toggleCheck(HWND dialog, const PlanItem& box) {
    // The box on screen decides the direction, and the field is then set to match it.
    if (IsDlgButtonChecked(dialog, box.id)) {
        CheckDlgButton(dialog, box.id, 0);
        game.*box.field = 0;
    } else {
        game.*box.field = 1;
        CheckDlgButton(dialog, box.id, 1);
    }
}

// Done ends the dialog; buttons and boxes set their fields; everything else, Escape among it, is
// ignored.
// Escape arrives as command 2 from no control; in the financial plan 2 is also the "Liability"
// box, and Escape must change nothing.
void planCommand(HWND dialog, const Plan& plan, int id, bool fromControl) {
    // Only closes the dialog, since the edits are already in the record. This test comes before
    // the table lookup, so id 1 can never serve as a plan control.
    if (id == IDOK) {
        EndDialog(dialog, 1);
        return;
    }
    if (id == IDCANCEL && !fromControl) return;
    const PlanItem* item = findItem(plan, id);
    if (item == nullptr) return;
    // A command from a bar's id matches neither kind and changes nothing.
    if (item->kind == PlanControl::RADIO) pressRadio(dialog, plan, *item);
    if (item->kind == PlanControl::CHECK) toggleCheck(dialog, *item);
}

// Shared body of the three plan procedures. Commands are reported as handled even when planCommand
// ignores them, which keeps Escape from falling through to other handling.
BOOL planProcedure(const Plan& plan, bool coupled, HWND dialog, UINT message, WPARAM wParam,
                   LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            initialisePlan(dialog, plan);
            SetHintSource(dialog, plan.hints == HINT_BUSINESS_BARS    ? businessHint
                                  : plan.hints == HINT_MARKETING_BARS ? marketingHint
                                                                      : financialHint);
            return TRUE;
        case WM_HSCROLL:
            scrollPlanBar(dialog, plan, wParam, lParam, coupled);
            return TRUE;
        case WM_COMMAND:
            planCommand(dialog, plan, LOWORD(wParam), lParam != 0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

// The only plan that passes true for coupled, because both coupled pairs are in its table.
BOOL BUSINESSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return planProcedure(businessPlan, true, dialog, message, wParam, lParam);
}

BOOL MARKETINGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return planProcedure(marketingPlan, false, dialog, message, wParam, lParam);
}

BOOL FINANCIALPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return planProcedure(financialPlan, false, dialog, message, wParam, lParam);
}
