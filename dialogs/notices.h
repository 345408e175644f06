// The notices the simulation raises and the heartbeat shows in a fixed order: the newspaper
// headline, the strike and bankruptcy pictures, the tax audit with its verdict, and the
// terrorist's arrival.
#pragma once

#include "platform/types.h"

// Set as the bankruptcy notice opens: from then on the company no longer exists and the program
// ends without asking to save it. Cleared when a main window is made.
extern bool outOfBusiness;

// Step 4 of the heartbeat: the waiting notices in the order headline, strike, bankruptcy, tax
// audit, terrorist, each flag cleared as its notice is taken. Called with the heartbeat stopped.
void showPendingNotices(HWND window);

// The single notices, for the tick above and the tests.
void showHeadlineNotice(HWND owner);
void showStrikeNotice(HWND owner);
void showBankruptcyNotice(HWND owner);  // also ends the program (release and WM_QUIT)
void showAuditNotice(HWND owner);       // also the tax office's verdict

BOOL TIMESPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL AUDITPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
