// The department memos: a fixed series of checks on stock, orders, wages, strikes and cash, each
// of which, when it holds, shows one memo from the department concerned.
#include "dialogs/memos.h"

#include "dialogs/finance.h"
#include "dialogs/run_dialog.h"
#include "dialogs/timed_display.h"
#include "platform/win16.h"
#include "res/ids/dialogs_notices.h"
#include "res/ids/strings_memos.h"
#include "sim/game_state.h"


namespace {

constexpr UINT MEMO_CLOSE_MS = 20000;

struct MemoCheck {
    bool (*holds)();
    int sender;
    int message;
};

bool shortOfStock() { return game.inventory + game.production - game.orders < 0; }
bool shortOfShipping() { return game.shippingCapacity < game.orders; }
bool stockForAYear() { return game.orders * 4 < game.inventory; }
bool sellersOverrun() { return game.rawDemand > game.orders; }
bool managersUnhappy() { return payPressure() - game.managementPay > 35; }
bool sellersUnhappy() { return payPressure() - game.skilledPay > 35; }
bool workersThreaten() { return payPressure() - game.unskilledPay > 35 && game.workersOnJob != 0; }
bool workersOnStrike() { return game.workersOnJob == 0; }

// The checks before the cash check, in the order their memos come.
const MemoCheck CHECKS[] = {
    {shortOfStock, MEMO_FROM_SHIPPING, MEMO_SHORT_OF_STOCK},
    {shortOfShipping, MEMO_FROM_PRODUCTION, MEMO_SHORT_OF_SHIPPING},
    {stockForAYear, MEMO_FROM_PRODUCTION, MEMO_STOCK_FOR_A_YEAR},
    {sellersOverrun, MEMO_FROM_MARKETING, MEMO_SELLERS_OVERRUN},
    {managersUnhappy, MEMO_FROM_PERSONNEL, MEMO_MANAGERS_UNHAPPY},
    {sellersUnhappy, MEMO_FROM_PERSONNEL, MEMO_SELLERS_UNHAPPY},
    {workersThreaten, MEMO_FROM_PERSONNEL, MEMO_WORKERS_THREATEN},
    {workersOnStrike, MEMO_FROM_PERSONNEL, MEMO_WORKERS_ON_STRIKE},
};
constexpr int CASH_SENDER = MEMO_FROM_CONTROLLER, CASH_MESSAGE = MEMO_OUT_OF_CASH;

void showMemo(HINSTANCE instance, HWND owner, int sender, int message) {
    LoadString(instance, UINT(sender), dialogsState().memoSender, MEMO_SENDER_SIZE);
    LoadString(instance, UINT(message), dialogsState().memoMessage, MEMO_MESSAGE_SIZE);
    runDialog("DIALOG_MEMO", owner, MEMOPROC);
}

}  // namespace

// Computed in single precision, as the record holds its figures: a margin of exactly 40 less a
// pay of 5 is 35, which is not above 35.
float payPressure() {
    if (game.salesYtd == 0) return 0;
    float margin = game.profitYtd / game.salesYtd * 100.0f;
    return margin - float(game.benefits);
}

int pendingMemos(MemoId out[8]) {
    int count = 0;
    for (const MemoCheck& check : CHECKS)
        if (check.holds()) out[count++] = {check.sender, check.message};
    return count;
}

void runMemoChecks(HINSTANCE instance, HWND owner) {
    for (const MemoCheck& check : CHECKS)
        if (check.holds()) showMemo(instance, owner, check.sender, check.message);
    refreshBalanceSheet();
    if (game.salesYtd / 25 > game.cash) showMemo(instance, owner, CASH_SENDER, CASH_MESSAGE);
}

BOOL MEMOPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return closeOnTimerOrClick(dialog, message, wParam, lParam);
    startDisplayTimer(dialog, MEMO_CLOSE_MS);
    SetDlgItemText(dialog, MEMO_SENDER, dialogsState().memoSender);
    SetDlgItemText(dialog, MEMO_MESSAGE, dialogsState().memoMessage);
    return TRUE;
}
