// What the program does before its entry procedure's own start-up: the resources registered and
// the notifications of the lower folders connected to the window, the menu, the building view,
// the dialogs and the sound effects.
#pragma once

// Registers the game's resources and connects the notifications. Only the first call does
// anything; WinMain makes it, and so may a test that runs parts of the game without WinMain.
void prepareGame();
