// The main window procedure: creation, the 100-millisecond heartbeat, the menu commands and the
// three exit routes. Painting and the mouse are forwarded to shell/paint.h and shell/mouse.h.
#pragma once

#include <cstdint>

#include "dialogs/run_dialog.h"
#include "platform/types.h"

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// One heartbeat: the simulation and animation steps, then the waiting notices.
void heartbeatTick(HWND window);

// Clears the check marks of the four speed items, checks `commandId` and stores `speed` in
// `speedLevel`.
void setSpeed(int commandId, int16_t speed, HMENU menu);

// Deletes the name font, frees the pictures and closes the voice-note driver; a second call
// releases nothing more. Every exit route calls it before posting WM_QUIT.
void releaseProgramResources();

// Makes `mainView().nameFont`, the font of the company name on the tower (at window creation).
void createNameFont();
