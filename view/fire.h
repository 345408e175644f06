// The fire as the player sees it: the flames and ashes on the burning floor's plan (its tower
// windows are the window scenes'). The fire's course itself (which quarter catches, burns out, and
// which offices are lost) is the company's, advanced here one step at a time.
#pragma once

#include "platform/types.h"
#include "sim/listener.h"

// Draws what one step of the fire changed on the burning floor's plan, in order, into the main
// window (nothing before it exists).
void drawFireChanges(const FireChange* changes, int count);

// The 27 x 27 square of quarter `quarter` (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right)
// of slot `slot` of the floor plan.
RECT fireQuarterRect(int slot, int quarter);

