// The statements dialog: a display dialog that fills its 22 figures, refreshing the balance sheet
// first, and closes after 20 seconds or on a click.
#include "dialogs/finance.h"

#include "dialogs/format.h"
#include "dialogs/run_dialog.h"
#include "platform/win16.h"
#include "sim/accounts.h"
#include "sim/game_state.h"

namespace {

constexpr UINT CLOSE_TIMER = 1;

void writeIncomeStatement(HWND dialog) {
    formatThousands(game.salesYtd, dialog, 1, 0);
    formatThousands(game.costOfGoodsYtd, dialog, 2, 0);
    formatThousands(game.sellerPayYtd + game.advertisingYtd, dialog, 3, 0);
    formatThousands(game.shippingYtd, dialog, 4, 0);
    formatThousands(game.grossProfitYtd, dialog, 5, 1);
    formatThousands(game.managementYtd, dialog, 6, 0);
    formatThousands(game.rentYtd, dialog, 7, 0);
    formatThousands(game.depreciationYtd, dialog, 8, 0);
    formatThousands(game.interestYtd, dialog, 9, 0);
    formatThousands(game.otherExpenseYtd, dialog, 10, 0);
    formatThousands(game.profitYtd, dialog, 11, 1);
}

void writeBalanceSheet(HWND dialog) {
    const BalanceSheet sheet = deriveBalanceSheet();
    formatThousands(game.cash, dialog, 21, 0);
    formatThousands(game.accountsReceivable, dialog, 22, 0);
    formatThousands(sheet.inventoryValue, dialog, 23, 0);
    formatThousands(game.furnitureAndEquipment, dialog, 24, 0);
    const float assets = sheet.assets;  // inventory value + receivables + cash + equipment
    formatThousands(assets, dialog, 25, 1);
    formatThousands(game.accountsPayable, dialog, 26, 0);
    formatThousands(sheet.creditLine, dialog, 27, 0);
    formatThousands(game.capital, dialog, 28, 0);
    formatThousands(game.retainedEarnings, dialog, 29, 0);
    formatThousands(game.profitYtd, dialog, 30, 0);
    formatThousands(assets, dialog, 31, 1);
}

}  // namespace

void refreshBalanceSheet() {
    const BalanceSheet sheet = deriveBalanceSheet();
    game.accountsReceivable = sheet.accountsReceivable;
    game.accountsPayable = sheet.accountsPayable;
    game.cash = sheet.cash;
}

BOOL FINANCEPROC(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        writeIncomeStatement(dialog);
        refreshBalanceSheet();
        writeBalanceSheet(dialog);
        SetTimer(dialog, CLOSE_TIMER, FINANCE_CLOSE_MS, nullptr);
        return TRUE;
    case WM_TIMER:
    case WM_LBUTTONDOWN:
        KillTimer(dialog, CLOSE_TIMER);
        EndDialog(dialog, 1);
        return TRUE;
    default: return FALSE;
    }
}

void showFinancialStatements(HWND owner) { runDialog("DIALOG_FINANCE", owner, FINANCEPROC); }
