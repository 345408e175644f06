// The one way a dialog is run: modally through the custom-control library's dialog entry, with a
// procedure instance made for the call and freed after it, over the application context's main
// window (dialogs/app.h); and the heartbeat that stops while one is open.
#pragma once

#include <cstdint>

#include "dialogs/app.h"
#include "platform/types.h"

// Returns what the procedure passed to EndDialog, or the entry's failure value. `owner` is 0
// before the main window exists and the main window afterwards.
int16_t runDialog(const char* templateName, HWND owner, DLGPROC_FN procedure);

// The main window's 100-millisecond heartbeat timer.
constexpr UINT HEARTBEAT_TIMER = 1;
constexpr UINT HEARTBEAT_MS = 100;

// Stop and restart the heartbeat of the main window; every dialog opened from a command or a
// click of the main window runs between the two, so no tick reaches the game under a dialog.
void stopHeartbeat();
void startHeartbeat();
