// "DIALOG_FINANCE", the financial statements: the picture of the two sheets with their line labels,
// and over it the eleven figures of the income statement (items 1 to 11) and of the balance sheet
// (items 21 to 31).
#include <iterator>

#include "platform/win16.h"

namespace {

constexpr DWORD FIGURE = WS_CHILD | WS_VISIBLE | SS_RIGHT;

// Both columns share the rows; the gap between 66 and 85 parts the upper and lower blocks.
#define FINANCE_ROW(n, y) {"STATIC", "0", n, 65, y, 59, 7, FIGURE}, {"STATIC", "0", 20 + (n), 195, y, 59, 7, FIGURE}

const DialogItemTemplate financeItems[] = {
    {"BorBtn", nullptr, 801, 0, -1, 264, 173, WS_CHILD | WS_VISIBLE | BBS_BITMAP},
    FINANCE_ROW(1, 22),
    FINANCE_ROW(2, 33),
    FINANCE_ROW(3, 44),
    FINANCE_ROW(4, 55),
    FINANCE_ROW(5, 66),
    FINANCE_ROW(6, 85),
    FINANCE_ROW(7, 96),
    FINANCE_ROW(8, 107),
    FINANCE_ROW(9, 118),
    FINANCE_ROW(10, 129),
    FINANCE_ROW(11, 140),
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
