// The one procedure body of the display dialogs that close on their timer or at a click.
#include "dialogs/timed_display.h"

#include "platform/win16.h"

void startDisplayTimer(HWND dialog, UINT delayMs) { SetTimer(dialog, DISPLAY_TIMER, delayMs, nullptr); }

BOOL closeOnTimerOrClick(HWND dialog, UINT message, void (*beforeClosing)()) {
    if (message != WM_TIMER && message != WM_LBUTTONDOWN) return FALSE;
    if (beforeClosing) beforeClosing();
    KillTimer(dialog, DISPLAY_TIMER);
    EndDialog(dialog, 1);
    return TRUE;
}
