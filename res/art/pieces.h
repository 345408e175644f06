// Pictures that one family draws and another reuses, so that what the game copies over the scene
// matches what lies beneath it.
#pragma once

#include "canvas.h"

// A tower window, 28 x 14, with nothing going on behind it (the scenes' resting frame).
Canvas emptyWindow();
// The window's frame and glass with the room behind it lit, for the scenes to draw into.
Canvas litWindow();
// The elevator door at one of its four steps (0 closed .. 3 open), 31 x 46.
Canvas elevatorDoor(int step);

// Where the scenes draw inside a window: the glass spans these columns and rows.
constexpr int GLASS_LEFT = 1, GLASS_TOP = 1, GLASS_RIGHT = 26, GLASS_BOTTOM = 12;
