// The notices the simulation raises and the heartbeat shows: the newspaper headline, the strike
// and bankruptcy pictures, the tax audit with its verdict, and the terrorist's arrival.
#include "dialogs/notices.h"

#include "dialogs/host.h"
#include "dialogs/plans_setup.h"
#include "dialogs/run_dialog.h"
#include "dialogs/timed_display.h"
#include "platform/win16.h"
#include "res/ids/dialogs_notices.h"
#include "sim/events.h"
#include "sim/runtime.h"
#include "sound/effects.h"

bool outOfBusiness = false;

namespace {

constexpr UINT HEADLINE_CLOSE_MS = 10000;

void startTerroristAttack() {
    playTerrorist();
    runTerroristAttack();
}

}  // namespace

void showHeadlineNotice(HWND owner) { runDialog("DLG_HEADLINES", owner, TIMESPROC); }

void showStrikeNotice(HWND owner) { runDialog("DIALOG_STRIKE", owner, STARTUPPROC); }

void showBankruptcyNotice(HWND owner) {
    outOfBusiness = true;
    playBankruptcy();
    runDialog("DIALOG_BANKRUPT", owner, STARTUPPROC);
    dialogHost().releaseProgram();
    KillTimer(owner, HEARTBEAT_TIMER);
    PostQuitMessage(0);
}

// After the notice the tax office's verdict: payroll taxes above 5 bankrupt the company on the
// next tick.
void showAuditNotice(HWND owner) {
    playAudit();
    runDialog("DIALOG_AUDIT", owner, AUDITPROC);
    taxAuditVerdict();
}

void showPendingNotices(HWND window) {
    if (simRun().headlinesPending) {
        simRun().headlinesPending = 0;
        showHeadlineNotice(window);
    }
    if (simRun().strikePending) {
        simRun().strikePending = 0;
        showStrikeNotice(window);
    }
    if (simRun().bankruptPending) {
        simRun().bankruptPending = 0;
        showBankruptcyNotice(window);
    }
    if (simRun().auditPending) {
        simRun().auditPending = 0;
        showAuditNotice(window);
    }
    if (simRun().terroristPending) {
        startTerroristAttack();
        simRun().terroristPending = 0;
    }
}

BOOL TIMESPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return closeOnTimerOrClick(dialog, message, wParam, lParam);
    SetDlgItemText(dialog, HEADLINE_TEXT, simRun().headlineText);
    startDisplayTimer(dialog, HEADLINE_CLOSE_MS);
    return TRUE;
}

// The audit waits for the player: only its button (or Enter, or Escape) closes it.
BOOL AUDITPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (wParam == 1 || wParam == 2 || wParam == 3)) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}
