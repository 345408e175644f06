// The main window's scene as the view and the shell share it: its fixed areas and tool buttons,
// and its view state (MainView: the mouse tool, the pending elevator ride, the rectangles of the
// office slots, the storeys and the gauges, the company name's font), none of which is saved.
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

struct MainView {
    int16_t selectedTool = TOOL_MANAGER;  // 1..6
    RECT selectedToolRect = {2, 61, 41, 100};  // button of the selected tool, drawn inverted
    HCURSOR toolCursor = 0;                    // cursor of the selected tool
    int16_t elevatorRidePending = 0;           // the next paint shows the elevator ride
    RECT officeSlotRects[OFFICE_SLOT_COUNT] = {};  // the office slots of the floor plan
    RECT floorRects[FLOOR_RECT_COUNT] = {};        // the storeys on the building, floor 0 lowest
    // The two bar gauges of supply and demand, whose tops follow the model (moveGauges).
    RECT stockGauge = {};
    RECT ordersGauge = {};
    HFONT nameFont = 0;  // the company name on the building; 0 once released
};

// The main window's one view state.
MainView& mainView();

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
constexpr RECT FIGURES_AREA = {90, 20, 330, 40};  // the company's figures
constexpr RECT DATE_AREA = {40, 20, 200, 40};     // the date strip
constexpr RECT CHALLENGE_LINE_AREA = {318, 21, 530, 39};  // the challenge's line beside the date
constexpr int GAUGE_MAX_HEIGHT = 33;

// The buttons of the six tools, indexed by tool number - 1, and their program cursors.
constexpr RECT TOOL_BUTTONS[6] = {
    {2, 41, 21, 58}, {23, 41, 41, 58}, {2, 61, 41, 100},
    {2, 101, 41, 140}, {2, 141, 41, 180}, {2, 181, 41, 220},
};
constexpr int TOOL_CURSORS[6] = {134, 4, 3, 3, 3, 3};
constexpr int CURSOR_EXTINGUISHER = 1;
constexpr int CURSOR_SPRAYING = 2;
constexpr int CURSOR_HAND = 133;
