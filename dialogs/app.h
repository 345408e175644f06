// The program's application context: its instance and its main window, which every dialog is run
// with and the scene draws into. WinMain and the main window's creation fill it in.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct AppContext {
    HINSTANCE instance = 0;  // passed to every dialog and resource call
    HWND mainWindow = 0;     // the main window; 0 until it is created
    uint32_t heartbeatTicksRun = 0;  // heartbeat ticks since the main window was created
};

// The program's one application context.
AppContext& app();
