// The hit areas of the main window's scene and what the mouse does over them: the cursor of
// WM_MOUSEMOVE and the click of WM_LBUTTONDOWN, tested in a fixed order.
#pragma once

#include "platform/types.h"

// The fixed areas of the scene, in client pixels (left, top, right, bottom; right and bottom are
// outside).
constexpr RECT FINANCE_BUTTON = {2, 21, 21, 38};
constexpr RECT MEMO_BUTTON = {23, 21, 41, 38};
constexpr RECT VALUE_DISPLAY = {182, 20, 310, 40};
constexpr RECT TOOL_COLUMN = {2, 41, 41, 223};
constexpr RECT ELEVATOR_PANEL = {1, 260, 40, 319};
constexpr RECT ELEVATOR_PICTURE = {10, 273, 40, 318};
constexpr RECT FLOOR_UP_BUTTON = {3, 285, 11, 296};
constexpr RECT FLOOR_DOWN_BUTTON = {3, 297, 11, 305};
constexpr RECT OFFICE_AREA = {43, 43, 316, 317};
constexpr RECT BUILDING_COLUMN = {365, 0, 495, 320};

// The buttons of the six tools, indexed by tool number - 1, and their program cursors.
constexpr RECT TOOL_BUTTONS[6] = {
    {2, 41, 21, 58}, {23, 41, 41, 58}, {2, 61, 41, 100},
    {2, 101, 41, 140}, {2, 141, 41, 180}, {2, 181, 41, 220},
};
constexpr int TOOL_CURSORS[6] = {134, 4, 3, 3, 3, 3};
constexpr int CURSOR_EXTINGUISHER = 1;
constexpr int CURSOR_SPRAYING = 2;
constexpr int CURSOR_HAND = 133;

// Fill officeSlotRects and floorRects; called once at window creation.
void setOfficeSlotRects();
void setFloorRects();
// The supply and demand gauges' columns and bottom, both empty until the model moves their tops.
void setGaugeRects();
// Everything above, as the main window's creation lays it out.
void layOutMainWindow();

// WM_MOUSEMOVE and WM_LBUTTONDOWN of the main window, with the point in client pixels.
void mainWindowMouseMove(HWND window, int x, int y);
void mainWindowClick(HWND window, int x, int y);

// The first slot, in slot order, whose rectangle holds (x, y); -1 for none.
int slotAt(int x, int y);
