// Run-time globals of the application shell that the rest of the game reads: the program's
// instance and main window, the memory judgement, the mouse tool, the setup dialog's answer and
// the hit rectangles of the scene. None of them is saved with a game.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The mouse tools; the value of `selectedTool`.
enum : int16_t {
    TOOL_DISMISS = 1,
    TOOL_ZOOM = 2,
    TOOL_MANAGER = 3,
    TOOL_SELLER = 4,
    TOOL_ASSEMBLER = 5,
    TOOL_SHIPPER = 6,
};

constexpr int OFFICE_SLOT_COUNT = 16;
constexpr int FLOOR_RECT_COUNT = 18;

extern HINSTANCE appInstance;     // passed to every dialog and resource call
extern HWND mainWindow;           // the main window; 0 until it is created
extern int16_t lowMemory;         // 1 when free memory was short at start-up
extern int16_t selectedTool;      // 1..6, TOOL_MANAGER at start
extern RECT selectedToolRect;     // button of the selected tool, drawn inverted
extern int16_t setupChoice;       // 0 start, 1 business, 2 marketing, 3 financial plan
extern int16_t elevatorRidePending;  // the next paint shows the elevator ride
extern RECT officeSlotRects[OFFICE_SLOT_COUNT];  // the office slots of the floor plan
extern RECT floorRects[FLOOR_RECT_COUNT];        // the storeys on the building, floor 0 lowest
extern HFONT nameFont;            // the company name on the building; 0 once released
extern HCURSOR toolCursor;        // cursor of the selected tool
