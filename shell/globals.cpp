// Storage of the shell's run-time globals, with the values a fresh program starts from.
#include "shell/globals.h"

HINSTANCE appInstance = 0;
HWND mainWindow = 0;
int16_t lowMemory = 0;
int16_t selectedTool = TOOL_MANAGER;
RECT selectedToolRect = {2, 61, 41, 100};
int16_t setupChoice = 1;
int16_t elevatorRidePending = 0;
RECT officeSlotRects[OFFICE_SLOT_COUNT] = {};
RECT floorRects[FLOOR_RECT_COUNT] = {};
HFONT nameFont = 0;
HCURSOR toolCursor = 0;
