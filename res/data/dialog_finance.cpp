// "DIALOG_FINANCE", the financial statements: the picture of the two sheets with their line labels,
// and over it the eleven figures of the income statement (items 1 to 11) and of the balance sheet
// (items 21 to 31).
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialog_finance.h"

namespace {

constexpr DWORD FIGURE = WS_CHILD | WS_VISIBLE | SS_RIGHT;

// Both columns share the rows; the gap between 66 and 85 parts the upper and lower blocks.
#define FINANCE_ROW(income, balance, y) \
    {"STATIC", "0", income, 65, y, 59, 7, FIGURE}, {"STATIC", "0", balance, 195, y, 59, 7, FIGURE}

const DialogItemTemplate financeItems[] = {
    {"BorBtn", nullptr, FINANCE_SHEETS_PICTURE, 0, -1, 264, 173, WS_CHILD | WS_VISIBLE | BBS_BITMAP},
    FINANCE_ROW(FINANCE_SALES, FINANCE_CASH, 22),
    FINANCE_ROW(FINANCE_COST_OF_GOODS, FINANCE_RECEIVABLES, 33),
    FINANCE_ROW(FINANCE_SELLING, FINANCE_INVENTORY, 44),
    FINANCE_ROW(FINANCE_SHIPPING, FINANCE_EQUIPMENT, 55),
    FINANCE_ROW(FINANCE_GROSS_PROFIT, FINANCE_TOTAL_ASSETS, 66),
    FINANCE_ROW(FINANCE_MANAGEMENT, FINANCE_PAYABLES, 85),
    FINANCE_ROW(FINANCE_RENT, FINANCE_CREDIT_LINE, 96),
    FINANCE_ROW(FINANCE_DEPRECIATION, FINANCE_CAPITAL, 107),
    FINANCE_ROW(FINANCE_INTEREST, FINANCE_RETAINED_EARNINGS, 118),
    FINANCE_ROW(FINANCE_OTHER_EXPENSE, FINANCE_PROFIT_YTD, 129),
    FINANCE_ROW(FINANCE_NET_PROFIT, FINANCE_TOTAL_LIABILITIES, 140),
};

#undef FINANCE_ROW

const DialogTemplate financeDialogs[] = {
    {"DIALOG_FINANCE", 7, 20, 16, 265, 174, WS_POPUP | WS_VISIBLE | WS_DLGFRAME | DS_NOIDLEMSG, 7, "MS Serif",
     nullptr, financeItems, sizeof(financeItems) / sizeof(financeItems[0])},
};

}  // namespace

void registerDialogFinance() {
    registerDialogTemplates(financeDialogs, std::size(financeDialogs));
}
