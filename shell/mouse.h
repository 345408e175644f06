// The hit areas of the main window's scene and what the mouse does over them: the cursor of
// WM_MOUSEMOVE and the click of WM_LBUTTONDOWN, tested in a fixed order.
#pragma once

#include "platform/types.h"
#include "view/scene.h"

// Fill mainView().officeSlotRects and mainView().floorRects; called once at window creation.
void setOfficeSlotRects();
void setFloorRects();
// The supply and demand gauges' columns and bottom, both empty until the model moves their tops.
void setGaugeRects();
// The gauges' tops for the model's shares (percent of stock plus orders), a pixel per 3.1 percent
// up to GAUGE_MAX_HEIGHT; the strips that changed are repainted.
void moveGauges(double stockPercent, double ordersPercent);
// Everything above, as the main window's creation lays it out.
void layOutMainWindow();

// WM_MOUSEMOVE and WM_LBUTTONDOWN of the main window, with the point in client pixels.
void mainWindowMouseMove(HWND window, int x, int y);
void mainWindowClick(HWND window, int x, int y);

// The first slot, in slot order, whose rectangle holds (x, y); -1 for none.
int slotAt(int x, int y);
