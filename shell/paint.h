// Painting of the main window: the scene (floor plan, tower, date strip, value, tool and gauges,
// offices of the current floor, floor marker, company name) redrawn from the pictures and the game
// state on WM_PAINT, each part only where the update region reaches it.
#pragma once

#include "platform/types.h"

// Where the fast-forward mark "»" shows, in the white band above the date, while Tab runs the
// quarters faster.
constexpr RECT FAST_FORWARD_MARK_AREA = {44, 5, 60, 16};

// WM_PAINT of the main window.
void paintMainWindow(HWND window);

// Deletes the tower's clipping region, which the paint keeps from one paint to the next.
void forgetTowerClip();

// The top of the building picture for a tower whose highest floor is `topFloor` (clamped to
// 0..17): 282 - 14 * topFloor.
int buildingTopFor(int topFloor);
