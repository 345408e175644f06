// Templates of the three plan dialogs "BUSINESS_PLAN", "MARKET_PLAN" and "FINANCIAL_PLAN": panels
// of scroll bars, radio buttons and check boxes over grey faces, in dialog units.
#include <iterator>

#include "platform/win16.h"

namespace {

constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD SETTINGS_DIALOG = WS_POPUP | WS_DLGFRAME | DS_SYSMODAL | DS_NOIDLEMSG;
constexpr DWORD BAR = CHILD | WS_TABSTOP | SBS_HORZ;
constexpr DWORD LABEL = CHILD | SS_LEFT;
constexpr DWORD TITLE = CHILD | SS_CENTER;
constexpr DWORD SCALE = CHILD | BBS_BITMAP;
constexpr DWORD DONE = CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD RADIO = CHILD | WS_TABSTOP | BS_RADIOBUTTON;
constexpr DWORD CHECK = CHILD | WS_TABSTOP | BS_CHECKBOX;
constexpr DWORD FRAME = CHILD | SS_BLACKFRAME;

// Bars are 64 x 8; the scale pictures sit under a bar, 9 units in, 46 x 8: 1102 under the bars
// that run to 100, 1103 under Education's, 1104 under the cash-flow bars that run to 200 days.
constexpr int BAR_W = 64, BAR_H = 8;
constexpr int SCALE_W = 46, SCALE_H = 8;
constexpr int LABEL_W = 64, LABEL_H = 8;
constexpr int BOX_W = 56, BOX_H = 10;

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
    {BUTTON_CLASS, nullptr, 101, 9, 6, 121, 18, SCALE},
    {"BUTTON", "Done", 1, 176, 9, 57, 14, DONE},

    {"STATIC", "Age Range", -1, 13, 50, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 2, 9, 61, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 102, 18, 69, SCALE_W, SCALE_H, SCALE},
    {"SCROLLBAR", nullptr, 3, 9, 89, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 102, 18, 97, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Income Level", -1, 14, 108, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 4, 9, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 10, 126, 62, LABEL_H, TITLE},
    {"STATIC", "Education", -1, 14, 136, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 5, 9, 146, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 103, 18, 154, SCALE_W, SCALE_H, SCALE},

    {"STATIC", "Materials", -1, 92, 50, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 8, 88, 61, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 102, 97, 69, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Labor", -1, 92, 79, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 6, 88, 89, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 102, 97, 97, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Technology", -1, 92, 108, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 7, 88, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "Research", -1, 92, 136, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 9, 88, 146, BAR_W, BAR_H, BAR},

    {"STATIC", "Recession", -1, 171, 50, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 10, 166, 61, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 69, 60, LABEL_H, TITLE},
    {"STATIC", "Boom", -1, 171, 79, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 11, 166, 89, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 97, 60, LABEL_H, TITLE},
    {"STATIC", "War", -1, 171, 108, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 12, 166, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 126, 60, LABEL_H, TITLE},
    {"STATIC", "Inflation", -1, 171, 136, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 13, 166, 146, BAR_W, BAR_H, BAR},
    {"STATIC", "- | +", -1, 168, 154, 60, LABEL_H, TITLE},
};

const DialogItemTemplate marketingItems[] = {
    {SHADE_CLASS, nullptr, 20, 0, 0, 239, 176, CHILD | BSS_GROUP},
    {BUTTON_CLASS, nullptr, 201, 8, 6, 121, 18, SCALE},
    {"BUTTON", "Done", 1, 175, 9, 57, 14, DONE},

    {"STATIC", nullptr, -1, 18, 30, 201, 56, FRAME},
    {"STATIC", "Sales", -1, 51, 36, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 2, 33, 46, BAR_W, BAR_H, BAR},
    {"STATIC", "Market Research", -1, 142, 36, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 4, 138, 46, BAR_W, BAR_H, BAR},
    {"STATIC", "Public Relations", -1, 39, 60, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 3, 33, 70, BAR_W, BAR_H, BAR},
    {"STATIC", "Advertising", -1, 152, 60, LABEL_W, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 5, 138, 70, BAR_W, BAR_H, BAR},

    {"STATIC", nullptr, -1, 6, 96, 70, 73, FRAME},
    {"STATIC", "Sales", -1, 11, 98, 60, LABEL_H, LABEL},
    {"BUTTON", "Mail Order", 6, 15, 112, BOX_W, BOX_H, RADIO | WS_GROUP},
    {"BUTTON", "Dealer", 7, 15, 129, BOX_W, BOX_H, RADIO},
    {"BUTTON", "Outside", 8, 15, 146, BOX_W, BOX_H, RADIO},

    {"STATIC", nullptr, -1, 84, 96, 68, 73, FRAME},
    {"STATIC", "Advertising", -1, 88, 98, 60, LABEL_H, LABEL},
    {"BUTTON", "Radio", 13, 92, 110, BOX_W, BOX_H, CHECK | WS_GROUP},
    {"BUTTON", "Television", 14, 92, 123, BOX_W, BOX_H, CHECK},
    {"BUTTON", "Print Media", 15, 92, 136, BOX_W, BOX_H, CHECK},
    {"BUTTON", "Direct Mail", 16, 92, 149, BOX_W, BOX_H, CHECK},

    {"STATIC", nullptr, -1, 160, 96, 72, 73, FRAME},
    {"STATIC", "Position", -1, 166, 98, 60, LABEL_H, LABEL},
    {"BUTTON", "Quality", 9, 170, 111, BOX_W, BOX_H, RADIO | WS_GROUP},
    {"BUTTON", "Price", 10, 170, 123, BOX_W, BOX_H, RADIO},
    {"BUTTON", "Service", 11, 170, 135, BOX_W, BOX_H, RADIO},
    {"BUTTON", "Features", 12, 170, 147, BOX_W, BOX_H, RADIO},
};

const DialogItemTemplate financialItems[] = {
    {SHADE_CLASS, nullptr, 20, 0, 0, 239, 177, CHILD | BSS_GROUP},
    {BUTTON_CLASS, nullptr, 301, 7, 8, 121, 18, SCALE},
    {"BUTTON", "Done", 1, 174, 9, 57, 14, DONE},
    {"STATIC", nullptr, -1, 5, 32, 70, 137, FRAME},
    {"STATIC", nullptr, -1, 83, 32, 68, 137, FRAME},
    {"STATIC", nullptr, -1, 159, 32, 72, 137, FRAME},

    {"STATIC", "GROSS MARGIN", -1, 10, 34, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 5, 9, 57, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 102, 18, 65, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "INSURANCE", -1, 10, 91, 60, LABEL_H, LABEL},
    {"BUTTON", "Liability", 2, 13, 109, BOX_W, BOX_H, CHECK | WS_GROUP},
    {"BUTTON", "Property", 3, 13, 126, BOX_W, BOX_H, CHECK},
    {"BUTTON", "Interruption", 4, 13, 143, BOX_W, BOX_H, CHECK},

    {"STATIC", "CASH FLOW", -1, 87, 34, 60, LABEL_H, LABEL},
    {"STATIC", "Receivables", -1, 87, 49, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 6, 85, 57, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 104, 94, 65, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Payables", -1, 87, 80, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 7, 85, 88, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 104, 94, 96, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Payroll Taxes", -1, 88, 110, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 8, 85, 119, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 104, 94, 127, SCALE_W, SCALE_H, SCALE},
    {"STATIC", "Credit Limit", -1, 85, 140, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 9, 85, 148, BAR_W, BAR_H, BAR},
    {BUTTON_CLASS, nullptr, 102, 94, 156, SCALE_W, SCALE_H, SCALE},

    {"STATIC", "COMPENSATION", -1, 165, 34, 62, LABEL_H, LABEL},
    {"STATIC", "Management", -1, 165, 49, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 10, 162, 57, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 166, 66, 56, LABEL_H, TITLE},
    {"STATIC", "Skilled", -1, 165, 80, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 11, 162, 88, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 165, 97, 58, LABEL_H, TITLE},
    {"STATIC", "Unskilled", -1, 166, 110, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 12, 162, 118, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 166, 128, 56, LABEL_H, TITLE},
    {"STATIC", "Benefits", -1, 163, 140, 60, LABEL_H, LABEL},
    {"SCROLLBAR", nullptr, 13, 163, 148, BAR_W, BAR_H, BAR},
    {"STATIC", "-  |  +", -1, 166, 157, 58, LABEL_H, TITLE},
};

const DialogTemplate templates[] = {
    {"BUSINESS_PLAN", 1, 25, 49, 239, 176, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     businessItems, std::size(businessItems)},
    {"MARKET_PLAN", 20, 25, 49, 239, 176, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     marketingItems, std::size(marketingItems)},
    {"FINANCIAL_PLAN", 19, 18, 18, 239, 177, SETTINGS_DIALOG, 8, "MS Sans Serif", nullptr,
     financialItems, std::size(financialItems)},
};

}  // namespace

REGISTER_RESOURCES(registerDialogTemplates, templates);
