// The statements dialog: a display dialog that fills its 22 figures, refreshing the balance sheet
// first, and closes after 20 seconds or on a click. The year the figures cover stands in the title
// band of each sheet, so that the statements of two years cannot be taken for each other.
#include "dialogs/finance.h"

#include <cstdio>
#include <cstring>

#include "dialogs/format.h"
#include "dialogs/run_dialog.h"
#include "dialogs/timed_display.h"
#include "platform/win16.h"
#include "res/ids/dialog_finance.h"
#include "sim/accounts.h"
#include "sim/game_state.h"

namespace {

constexpr const char* YEAR_TAG_CLASS = "QuberonSheetYear";
// Where the tags lie in the title bands of the two sheets, in client pixels.
constexpr RECT YEAR_TAGS[2] = {{178, 4, 222, 26}, {406, 4, 450, 26}};
constexpr COLORREF BAND = RGB(0, 0, 128), TITLE_INK = RGB(255, 255, 255);

bool yearEndShowing = false;

// A tag in the band's own colour with the year in white, as the sheets' titles are written.
LRESULT yearTagProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    HBRUSH band = CreateSolidBrush(BAND);
    FillRect(dc, &r, band);
    DeleteObject(band);
    LOGFONT lf = {};
    lf.lfHeight = -15;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "MS Serif");
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TITLE_INK);
    char text[16] = {};
    GetWindowText(hwnd, text, sizeof text);
    DrawText(dc, text, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
    EndPaint(hwnd, &ps);
    return 0;
}

void addYearTags(HWND dialog) {
    WNDCLASS wc = {};
    if (!GetClassInfo(0, YEAR_TAG_CLASS, &wc)) {
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = yearTagProc;
        wc.lpszClassName = YEAR_TAG_CLASS;
        RegisterClass(&wc);
    }
    char year[16];
    std::snprintf(year, sizeof year, "%ld", long(statementsYear()));
    for (const RECT& r : YEAR_TAGS)
        CreateWindow(YEAR_TAG_CLASS, year, WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                     r.bottom - r.top, dialog, HMENU(-1), 0, nullptr);
}

// Reads the record's year-to-date fields as they stand; none of them is among the three that
// refreshBalanceSheet writes, so this half can be filled before the refresh.
void writeIncomeStatement(HWND dialog) {
    formatThousands(game.salesYtd, dialog, FINANCE_SALES, 0);
    formatThousands(game.costOfGoodsYtd, dialog, FINANCE_COST_OF_GOODS, 0);
    // Seller pay and advertising share a row and are added before rounding: 1,400 and 1,400 show
    // as 3, not as 1 + 1.
    formatThousands(game.sellerPayYtd + game.advertisingYtd, dialog, FINANCE_SELLING, 0);
    formatThousands(game.shippingYtd, dialog, FINANCE_SHIPPING, 0);
    // The last argument 1 puts a dollar sign on a total; a loss loses it again, so -1,234,000
    // shows as "(1,234)".
    formatThousands(game.grossProfitYtd, dialog, FINANCE_GROSS_PROFIT, 1);
    formatThousands(game.managementYtd, dialog, FINANCE_MANAGEMENT, 0);
    formatThousands(game.rentYtd, dialog, FINANCE_RENT, 0);
    formatThousands(game.depreciationYtd, dialog, FINANCE_DEPRECIATION, 0);
    formatThousands(game.interestYtd, dialog, FINANCE_INTEREST, 0);
    formatThousands(game.otherExpenseYtd, dialog, FINANCE_OTHER_EXPENSE, 0);
    formatThousands(game.profitYtd, dialog, FINANCE_NET_PROFIT, 1);
}

// Mixes two sources: cash, receivables and payables come from the record, the rest of the derived
// figures from a new derivation. The three record fields are current only if refreshBalanceSheet
// has just run.
void writeBalanceSheet(HWND dialog) {
    const BalanceSheet sheet = deriveBalanceSheet();
    formatThousands(game.cash, dialog, FINANCE_CASH, 0);
    formatThousands(game.accountsReceivable, dialog, FINANCE_RECEIVABLES, 0);
    formatThousands(sheet.inventoryValue, dialog, FINANCE_INVENTORY, 0);
    formatThousands(game.furnitureAndEquipment, dialog, FINANCE_EQUIPMENT, 0);
    const float assets = sheet.assets;  // inventory value + receivables + cash + equipment
    formatThousands(assets, dialog, FINANCE_TOTAL_ASSETS, 1);
    formatThousands(game.accountsPayable, dialog, FINANCE_PAYABLES, 0);
    formatThousands(sheet.creditLine, dialog, FINANCE_CREDIT_LINE, 0);
    formatThousands(game.capital, dialog, FINANCE_CAPITAL, 0);
    formatThousands(game.retainedEarnings, dialog, FINANCE_RETAINED_EARNINGS, 0);
    formatThousands(game.profitYtd, dialog, FINANCE_PROFIT_YTD, 0);
    // Prints the assets figure again instead of adding up the rows above it, so both totals agree
    // on screen.
    formatThousands(assets, dialog, FINANCE_TOTAL_LIABILITIES, 1);
}

}  // namespace

// The whole sheet is derived before a field is overwritten, so all three values come from the same
// state of the record.
void refreshBalanceSheet() {
    const BalanceSheet sheet = deriveBalanceSheet();
    game.accountsReceivable = sheet.accountsReceivable;
    game.accountsPayable = sheet.accountsPayable;
    game.cash = sheet.cash;
}

BOOL FINANCEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return closeOnTimerOrClick(dialog, message, wParam, lParam);
    writeIncomeStatement(dialog);
    refreshBalanceSheet();
    writeBalanceSheet(dialog);
    addYearTags(dialog);
    startDisplayTimer(dialog, FINANCE_CLOSE_MS);
    return TRUE;
}

void showFinancialStatements(HWND owner) { runDialog("DIALOG_FINANCE", owner, FINANCEPROC); }

// At the year's end the calendar has already turned: the figures are those of the year before.
void showYearEndFinancialStatements(HWND owner) {
    yearEndShowing = true;
    showFinancialStatements(owner);
    yearEndShowing = false;
}

int32_t statementsYear() { return yearEndShowing ? game.year - 1 : game.year; }
