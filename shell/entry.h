// The program's entry procedure: start-up sequence, setup loop, main window and the one message
// loop. shell/main.cpp picks the backend and calls it; tests call it on the headless backend.
#pragma once

#include "platform/types.h"

// Returns the wParam of the WM_QUIT that ended the message loop.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCode);

// The setup loop shared by start-up (owner 0) and the "Setup ..." command (owner the main
// window, which is repainted after every pass): the setup dialog and the plan it asks for, until
// the player starts the simulation.
void runSetupLoop(HWND owner);
