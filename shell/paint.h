// Painting of the main window: the whole scene (floor plan, tower, date strip, value, tool and
// gauges, offices of the current floor, floor marker, company name) redrawn from the pictures and
// the game state on every WM_PAINT.
#pragma once

#include "platform/types.h"

// WM_PAINT of the main window.
void paintMainWindow(HWND window);

// The top of the building picture for a tower whose highest floor is `topFloor` (clamped to
// 0..17): 282 - 14 * topFloor.
int buildingTopFor(int topFloor);
