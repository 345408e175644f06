// Department memos on request: the checks on stock, orders, wages, strikes and cash, each of which
// shows one memo when it holds.
#pragma once

#include <cstdint>

#include "dialogs/app.h"
#include "platform/types.h"

// The memo shown: dialogsState().memoSender and dialogsState().memoMessage.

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

BOOL MEMOPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
