// What the program does before its entry procedure's own start-up: the resources registered, the
// simulation's listener and the dialogs' host installed.
#pragma once

// Registers the game's resources and installs the listener and the host. Only the first call does
// anything; WinMain makes it, and so may a test that runs parts of the game without WinMain.
void prepareGame();
