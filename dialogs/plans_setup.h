// The start-up picture and the setup dialog, where the company is named and the way to the three
// plans begins.
#pragma once

#include <cstdint>

#include "dialogs/app.h"
#include "platform/types.h"

// The setup dialog's answer (dialogsState().setupChoice): 0 start the simulation, 1 business,
// 2 marketing, 3 financial plan.

// The start-up picture and the strike and bankruptcy notices: closes after 10 s or at a click.
BOOL STARTUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "DIALOG_SETUP": names, symbol, year, financing, and the way to the plans.
BOOL SETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Forgets what was typed into the setup dialog before a plan; each setup loop begins with it.
void forgetTypedSetup();
