// The one way a dialog is run: modally through the custom-control library's dialog entry, with a
// procedure instance made for the call and freed after it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Returns what the procedure passed to EndDialog, or the entry's failure value. `owner` is 0
// before the main window exists and the main window afterwards.
int16_t runDialog(const char* templateName, HWND owner, DLGPROC_FN procedure);
