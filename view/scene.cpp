// Storage of the scene's run-time state, with the values a fresh program starts from.
#include "view/scene.h"

int16_t selectedTool = TOOL_MANAGER;
int16_t elevatorRidePending = 0;
RECT officeSlotRects[OFFICE_SLOT_COUNT] = {};
RECT floorRects[FLOOR_RECT_COUNT] = {};
RECT stockGauge = {};
RECT ordersGauge = {};
