// The fire as the player sees it: the flames and ashes on the burning floor's plan (its tower
// windows are the window scenes'). The fire's course itself (which quarter catches, burns out, and
// which offices are lost) is the company's, advanced here one step at a time.
#pragma once

#include "platform/types.h"

// Connects the company's fire to the pictures of the burning floor.
void connectFireView();
// One step of the fire, drawn into the main window when the burning floor is shown. With no fire
// burning it starts one on a random floor below the top.
void fireStep();

// The 27 x 27 square of quarter `quarter` (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right)
// of slot `slot` of the floor plan.
RECT fireQuarterRect(int slot, int quarter);

