// Department memos on request and the notices the simulation raises: the newspaper headline, the
// strike and bankruptcy pictures and the tax audit, shown by the heartbeat in a fixed order.
#pragma once

#include <cstdint>

#include "platform/types.h"

constexpr int MEMO_SENDER_SIZE = 256;
constexpr int MEMO_MESSAGE_SIZE = 256;
extern char memoSender[MEMO_SENDER_SIZE];
extern char memoMessage[MEMO_MESSAGE_SIZE];

// The memo button: every check that holds shows its memo, in order. The caller stops the
// heartbeat around it. The cash check refreshes the balance sheet first.
void runMemoChecks(HINSTANCE instance, HWND owner);

// The memo checks that hold for the record as it stands, as (sender, message) string ids in
// order, without showing anything or refreshing the balance sheet (the cash check is the caller's).
// Returns how many were written to `out` (at most 8).
struct MemoId {
    int sender;
    int message;
};
int pendingMemos(MemoId out[8]);
// The margin less benefits the wage checks compare with: profit / sales * 100 - benefits, or 0
// without sales.
float payPressure();

// Step 4 of the heartbeat: the waiting notices in the order headline, strike, bankruptcy, tax
// audit, terrorist, each flag cleared as its notice is taken. Called with the heartbeat stopped.
void showPendingNotices(HWND window);

// The single notices, for the tick above and the tests.
void showHeadlineNotice(HWND owner);
void showStrikeNotice(HWND owner);
void showBankruptcyNotice(HWND owner);  // also ends the program (release and WM_QUIT)
void showAuditNotice(HWND owner);       // also the tax office's verdict

BOOL MEMOPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TIMESPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL AUDITPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
