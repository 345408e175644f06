// Templates of the three plan dialogs "BUSINESS_PLAN", "MARKET_PLAN" and "FINANCIAL_PLAN": panels
// of scroll bars, radio buttons and check boxes over grey faces, in dialog units.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialogs_plans.h"

namespace {

// Describes three settings dialogs as constant tables: a backdrop first, then the title picture,
// the Done button and the panels of controls. The style and size constants are shared by the three
// item arrays, so changing one of them alters several dialogs at once. The templates point to the
// arrays, and registerDialogsPlans passes the templates on. Only the layout is held here; ranges,
// positions and check marks have to be set by the code that runs the dialogs.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
// DS_SYSMODAL asks for a system-modal box, which in 16-bit Windows keeps the input to itself until
// it closes. WS_VISIBLE is left out, so a dialog made with CreateDialog stays hidden until it is
// shown.
constexpr DWORD SETTINGS_DIALOG = WS_POPUP | WS_DLGFRAME | DS_SYSMODAL | DS_NOIDLEMSG;
// A template has no place for a range or position, and a scroll bar control starts with an empty
// range in Windows, so both must be set before the bar can be used.
constexpr DWORD BAR = CHILD | WS_TABSTOP | SBS_HORZ;
constexpr DWORD LABEL = CHILD | SS_LEFT;
constexpr DWORD TITLE = CHILD | SS_CENTER;
constexpr DWORD SCALE = CHILD | BBS_BITMAP;
// As the default button with IDOK, Done is also what Enter presses. None of the three dialogs has
// a Cancel item, yet Esc still arrives as IDCANCEL in Windows.
constexpr DWORD DONE = CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON;
// These are not the automatic kind: a click only notifies the dialog, whose code must set the new
// mark and clear the old one.
constexpr DWORD RADIO = CHILD | WS_TABSTOP | BS_RADIOBUTTON;
// Not automatic either, so the mark changes only when the dialog's code changes it.
constexpr DWORD CHECK = CHILD | WS_TABSTOP | BS_CHECKBOX;
constexpr DWORD FRAME = CHILD | SS_BLACKFRAME;

// Bars are 64 x 8; the scale pictures sit under a bar, 9 units in, 46 x 8: 1102 under the bars
// that run to 100, 1103 under Education's, 1104 under the cash-flow bars that run to 200 days.
constexpr int BAR_W = 64, BAR_H = 8;
// The picture is centred under its bar: 9 units on the left, 46 of picture and 9 on the right make
// up the 64 of BAR_W. A change to either width needs a new offset in the rows that use it.
constexpr int SCALE_W = 46, SCALE_H = 8;
constexpr int LABEL_W = 64, LABEL_H = 8;
constexpr int BOX_W = 56, BOX_H = 10;

// The grey face comes first, then each white panel followed by its frame; in the other order the
// fill would cover the outline. Panels start at 4, 83 and 161, and their bars 5 units further in,
// at 9, 88 and 166. Scale pictures sit 9 right of and 8 below their bar: the bar at 88, 61 has its
// scale at 97, 69. "Age Range" labels two bars, so the row at 89 has no label of its own.
// PLAN_SCALE_PICTURE is used on several items, so a lookup by that id cannot tell them apart.
const DialogItemTemplate businessItems[] = {
    {"STATIC", nullptr, -1, 0, 0, 239, 176, CHILD | SS_GRAYRECT},
    {"STATIC", nullptr, -1, 4, 30, 73, 140, CHILD | SS_WHITERECT},
    {"STATIC", nullptr, -1, 4, 30, 73, 140, FRAME},
    {"STATIC", nullptr, -1, 83, 30, 73, 140, CHILD | SS_WHITERECT},
    {"STATIC", nullptr, -1, 83, 30, 73, 140, FRAME},
    {"STATIC", nullptr, -1, 161, 30, 73, 140, CHILD | SS_WHITERECT},
    {"STATIC", nullptr, -1, 161, 30, 73, 140, FRAME},
    {"STATIC", "Demographics", -1, 4, 34, 73, 8, TITLE},
    {"STATIC", "Production Costs", -1, 83, 34, 73, 8, TITLE},
    {"STATIC", "World Events", -1, 161, 34, 73, 8, TITLE},
    {BUTTON_CLASS, nullptr, BUSINESS_TITLE_PICTURE, 9, 6, 121, 18, SCALE},
    {"BUTTON", "Done", IDOK, 176, 9, 57, 14, DONE},

    {"STATIC", "Age Range", -1, 13, 50, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_AGE_LOW, 9, 61, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_SCALE_PICTURE, 18, 69, SCALE_W, SCALE_H, SCALE},
    {"SCROLLBAR", nullptr, BUSINESS_AGE_HIGH, 9, 89, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_SCALE_PICTURE, 18, 97, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Income Level", -1, 14, 108, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_INCOME, 9, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 10, 126, 62, LABEL_H, TITLE},
    {"STATIC", "Education", -1, 14, 136, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_EDUCATION, 9, 146, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_EDUCATION_SCALE_PICTURE, 18, 154, SCALE_W, SCALE_H, SCALE},

    {"STATIC", "Materials", -1, 92, 50, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_MATERIALS, 88, 61, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_SCALE_PICTURE, 97, 69, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Labor", -1, 92, 79, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_LABOR, 88, 89, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_SCALE_PICTURE, 97, 97, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Technology", -1, 92, 108, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_TECHNOLOGY, 88, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "Research", -1, 92, 136, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_RESEARCH, 88, 146, BAR_W, BAR_H, BAR},

    {"STATIC", "Recession", -1, 171, 50, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_RECESSION, 166, 61, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 69, 60, LABEL_H, TITLE},
    {"STATIC", "Boom", -1, 171, 79, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_BOOM, 166, 89, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 97, 60, LABEL_H, TITLE},
    {"STATIC", "War", -1, 171, 108, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_WAR, 166, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 126, 60, LABEL_H, TITLE},
    {"STATIC", "Inflation", -1, 171, 136, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, BUSINESS_INFLATION, 166, 146, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 154, 60, LABEL_H, TITLE},
};

// The shade covers the whole face and so precedes what lies on it. WS_GROUP on the first button of
// each lower panel starts a new group and thereby ends the one before; without it on "Radio", the
// arrow keys would run on from "Outside" into the advertising boxes. Sales and Position use radio
// buttons, for one choice out of several, while Advertising uses check boxes, which can be
// combined. "Sales" and "Advertising" each appear twice: above a bar in the upper frame and as the
// heading of a lower panel.
const DialogItemTemplate marketingItems[] = {
    {SHADE_CLASS, nullptr, MARKET_SHADE, 0, 0, 239, 176, CHILD | BSS_GROUP},
    {BUTTON_CLASS, nullptr, MARKET_TITLE_PICTURE, 8, 6, 121, 18, SCALE},
    {"BUTTON", "Done", IDOK, 175, 9, 57, 14, DONE},

    {"STATIC", nullptr, -1, 18, 30, 201, 56, FRAME},
    {"STATIC", "Sales", -1, 51, 36, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, MARKET_SALES_EFFORT, 33, 46, BAR_W, BAR_H, BAR},
    {"STATIC", "Market Research", -1, 142, 36, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, MARKET_RESEARCH, 138, 46, BAR_W, BAR_H, BAR},
    {"STATIC", "Public Relations", -1, 39, 60, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, MARKET_PUBLIC_RELATIONS, 33, 70, BAR_W, BAR_H, BAR},
    {"STATIC", "Advertising", -1, 152, 60, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, MARKET_ADVERTISING, 138, 70, BAR_W, BAR_H, BAR},

    {"STATIC", nullptr, -1, 6, 96, 70, 73, FRAME},
    {"STATIC", "Sales", -1, 11, 98, 60, LABEL_H, LABEL},
    {"BUTTON", "Mail Order", MARKET_MAIL_ORDER, 15, 112, BOX_W, BOX_H, RADIO | WS_GROUP},
    {"BUTTON", "Dealer", MARKET_DEALER, 15, 129, BOX_W, BOX_H, RADIO},
    {"BUTTON", "Outside", MARKET_OUTSIDE, 15, 146, BOX_W, BOX_H, RADIO},

    {"STATIC", nullptr, -1, 84, 96, 68, 73, FRAME},
    {"STATIC", "Advertising", -1, 88, 98, 60, LABEL_H, LABEL},
    {"BUTTON", "Radio", MARKET_RADIO, 92, 110, BOX_W, BOX_H, CHECK | WS_GROUP},
    {"BUTTON", "Television", MARKET_TELEVISION, 92, 123, BOX_W, BOX_H, CHECK},
    {"BUTTON", "Print Media", MARKET_PRINT_MEDIA, 92, 136, BOX_W, BOX_H, CHECK},
    {"BUTTON", "Direct Mail", MARKET_DIRECT_MAIL, 92, 149, BOX_W, BOX_H, CHECK},

    {"STATIC", nullptr, -1, 160, 96, 72, 73, FRAME},
    {"STATIC", "Position", -1, 166, 98, 60, LABEL_H, LABEL},
    {"BUTTON", "Quality", MARKET_QUALITY, 170, 111, BOX_W, BOX_H, RADIO | WS_GROUP},
    {"BUTTON", "Price", MARKET_PRICE, 170, 123, BOX_W, BOX_H, RADIO},
    {"BUTTON", "Service", MARKET_SERVICE, 170, 135, BOX_W, BOX_H, RADIO},
    {"BUTTON", "Features", MARKET_FEATURES, 170, 147, BOX_W, BOX_H, RADIO},
};

// The columns do not share an exact grid: the third row of bars is at 119 in the middle panel but
// 118 on the right, and the Benefits bar starts at 163 instead of 162. Credit Limit stands among
// the cash-flow bars but carries the scale to 100, so the panel does not tell a bar's range. The
// plus and minus marks differ in width yet stay centred: 166 + 28 and 165 + 29 both give 194, the
// middle of a bar at 162.
const DialogItemTemplate financialItems[] = {
    {SHADE_CLASS, nullptr, FINANCIAL_SHADE, 0, 0, 239, 177, CHILD | BSS_GROUP},
    {BUTTON_CLASS, nullptr, FINANCIAL_TITLE_PICTURE, 7, 8, 121, 18, SCALE},
    {"BUTTON", "Done", IDOK, 174, 9, 57, 14, DONE},
    {"STATIC", nullptr, -1, 5, 32, 70, 137, FRAME},
    {"STATIC", nullptr, -1, 83, 32, 68, 137, FRAME},
    {"STATIC", nullptr, -1, 159, 32, 72, 137, FRAME},

    {"STATIC", "GROSS MARGIN", -1, 10, 34, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_GROSS_MARGIN, 9, 57, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_SCALE_PICTURE, 18, 65, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "INSURANCE", -1, 10, 91, 60, LABEL_H, LABEL},
    {"BUTTON", "Liability", FINANCIAL_LIABILITY, 13, 109, BOX_W, BOX_H, CHECK | WS_GROUP},
    {"BUTTON", "Property", FINANCIAL_PROPERTY, 13, 126, BOX_W, BOX_H, CHECK},
    {"BUTTON", "Interruption", FINANCIAL_INTERRUPTION, 13, 143, BOX_W, BOX_H, CHECK},

    {"STATIC", "CASH FLOW", -1, 87, 34, 60, LABEL_H, LABEL},
    {"STATIC", "Receivables", -1, 87, 49, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_RECEIVABLES, 85, 57, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_DAYS_SCALE_PICTURE, 94, 65, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Payables", -1, 87, 80, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_PAYABLES, 85, 88, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_DAYS_SCALE_PICTURE, 94, 96, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Payroll Taxes", -1, 88, 110, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_PAYROLL_TAXES, 85, 119, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_DAYS_SCALE_PICTURE, 94, 127, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Credit Limit", -1, 85, 140, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_CREDIT_LIMIT, 85, 148, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, PLAN_SCALE_PICTURE, 94, 156, SCALE_W, SCALE_H, SCALE},

    {"STATIC", "COMPENSATION", -1, 165, 34, 62, LABEL_H, LABEL},
    {"STATIC", "Management", -1, 165, 49, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_MANAGEMENT_PAY, 162, 57, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 166, 66, 56, LABEL_H, TITLE},
    {"STATIC", "Skilled", -1, 165, 80, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_SKILLED_PAY, 162, 88, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 165, 97, 58, LABEL_H, TITLE},
    {"STATIC", "Unskilled", -1, 166, 110, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_UNSKILLED_PAY, 162, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 166, 128, 56, LABEL_H, TITLE},
    {"STATIC", "Benefits", -1, 163, 140, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, FINANCIAL_BENEFITS, 163, 148, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 166, 157, 58, LABEL_H, TITLE},
};

// Each size equals that of the dialog's backdrop item, 177 high for the financial plan and 176 for
// the others; a larger dialog would show a bare edge. Item counts come from std::size, so a row
// can be added to an array without touching this table.
const DialogTemplate templates[] = {
    {"BUSINESS_PLAN", 1, 25, 49, 239, 176, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     businessItems, std::size(businessItems)},
    {"MARKET_PLAN", 20, 25, 49, 239, 176, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     marketingItems, std::size(marketingItems)},
    {"FINANCIAL_PLAN", 19, 18, 18, 239, 177, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     financialItems, std::size(financialItems)},
};

}  // namespace

void registerDialogsPlans() {
    registerDialogTemplates(templates, std::size(templates));
}
