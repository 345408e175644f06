// The dialogs that only show something and close on their timer or at a click: the start-up
// picture and the strike and bankruptcy notices, the headline, the memos, the statements, the
// lawyer and the hall of fame. Each starts its timer at WM_INITDIALOG and hands every other
// message to closeOnTimerOrClick.
#pragma once

#include "platform/types.h"

// The display's timer, started with its delay.
constexpr UINT DISPLAY_TIMER = 1;
void startDisplayTimer(HWND dialog, UINT delayMs);

// WM_TIMER, WM_LBUTTONDOWN and Escape close the dialog (the timer killed, EndDialog with 1),
// after `beforeClosing` when given; answers TRUE for them and FALSE for any other message.
BOOL closeOnTimerOrClick(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                         void (*beforeClosing)() = nullptr);
// Escape as the dialog manager sends it: command 2 from no control.
bool isEscape(UINT message, WPARAM wParam, LPARAM lParam);
