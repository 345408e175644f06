// The main window procedure: creation, the 100-millisecond heartbeat, the menu commands and the
// three exit routes. Painting and the mouse are forwarded to shell/paint.h and shell/mouse.h.
#pragma once

#include <cstdint>

#include "platform/types.h"

constexpr UINT HEARTBEAT_TIMER = 1;
constexpr UINT HEARTBEAT_MS = 100;

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Stop and restart the heartbeat of the main window; every dialog opened from a command or a
// click of the main window runs between the two, so no tick reaches the game under a dialog.
void stopHeartbeat();
void startHeartbeat();

// One heartbeat: the simulation and animation steps, then the waiting notices.
void heartbeatTick(HWND window);
// How many heartbeat ticks have run since the main window was created.
extern uint32_t heartbeatTicksRun;

// Clears the check marks of the four speed items, checks `commandId` and stores `speed` in
// `speedLevel`.
void setSpeed(int commandId, int16_t speed, HMENU menu);

// Deletes the name font, frees the pictures and closes the voice-note driver; a second call
// releases nothing more. Every exit route calls it before posting WM_QUIT.
void releaseProgramResources();

// Makes `nameFont`, the font of the company name on the tower (at window creation).
void createNameFont();
