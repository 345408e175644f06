// The statements dialog: a display dialog that fills its 22 figures, refreshing the balance sheet
// first, and closes after 20 seconds or on a click.
#include "dialogs/finance.h"

#include "dialogs/format.h"
#include "dialogs/run_dialog.h"
#include "dialogs/timed_display.h"
#include "platform/win16.h"
#include "res/ids/dialog_finance.h"
#include "sim/accounts.h"
#include "sim/game_state.h"

namespace {

void writeIncomeStatement(HWND dialog) {
    formatThousands(game.salesYtd, dialog, FINANCE_SALES, 0);
    formatThousands(game.costOfGoodsYtd, dialog, FINANCE_COST_OF_GOODS, 0);
    formatThousands(game.sellerPayYtd + game.advertisingYtd, dialog, FINANCE_SELLING, 0);
    formatThousands(game.shippingYtd, dialog, FINANCE_SHIPPING, 0);
    formatThousands(game.grossProfitYtd, dialog, FINANCE_GROSS_PROFIT, 1);
    formatThousands(game.managementYtd, dialog, FINANCE_MANAGEMENT, 0);
    formatThousands(game.rentYtd, dialog, FINANCE_RENT, 0);
    formatThousands(game.depreciationYtd, dialog, FINANCE_DEPRECIATION, 0);
    formatThousands(game.interestYtd, dialog, FINANCE_INTEREST, 0);
    formatThousands(game.otherExpenseYtd, dialog, FINANCE_OTHER_EXPENSE, 0);
    formatThousands(game.profitYtd, dialog, FINANCE_NET_PROFIT, 1);
}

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
    formatThousands(assets, dialog, FINANCE_TOTAL_LIABILITIES, 1);
}

}  // namespace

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
    startDisplayTimer(dialog, FINANCE_CLOSE_MS);
    return TRUE;
}

void showFinancialStatements(HWND owner) { runDialog("DIALOG_FINANCE", owner, FINANCEPROC); }
