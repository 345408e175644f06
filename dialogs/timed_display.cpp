// The one procedure body of the display dialogs that close on their timer or at a click.
#include "dialogs/timed_display.h"

#include "platform/win16.h"

void startDisplayTimer(HWND dialog, UINT delayMs) { SetTimer(dialog, DISPLAY_TIMER, delayMs, nullptr); }

// Escape reaches a dialog as command 2 from no control (lParam 0); the native close button too.
bool isEscape(UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && lParam == 0;
}

BOOL closeOnTimerOrClick(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                         void (*beforeClosing)()) {
    if (message != WM_TIMER && message != WM_LBUTTONDOWN && !isEscape(message, wParam, lParam))
        return FALSE;
    if (beforeClosing) beforeClosing();
    KillTimer(dialog, DISPLAY_TIMER);
    EndDialog(dialog, 1);
    return TRUE;
}
