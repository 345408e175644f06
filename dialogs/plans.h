// The start-up picture, the setup dialog and the three plan dialogs.
#pragma once

#include "platform/types.h"

// The start-up picture and the strike and bankruptcy notices: closes after 10 s or at a click.
BOOL STARTUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "DIALOG_SETUP": names, symbol, year, financing, and the way to the plans.
BOOL DLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Forgets what was typed into the setup dialog before a plan; each setup loop begins with it.
void forgetTypedSetup();
BOOL BUSINESSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MARKETINGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FINANCIALPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
