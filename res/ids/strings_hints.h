// Numbers of the hover hints' texts in the string table. "{1}", "{2}", ... stand for the live
// figures the hint fills in.
#pragma once

enum : int {
    HINT_FINANCE = 24001,
    HINT_MEMOS = 24002,
    HINT_VALUE = 24003,          // {1} the value, {2} the change, {3} the quarter it is counted from
    HINT_VALUE_FIRST = 24004,    // {1} the value: no quarter has closed yet
    HINT_DATE = 24005,           // {1} the year, {2} the quarter, {3} the speed
    HINT_GAUGE = 24006,          // {1} the supply, {2} the orders
    HINT_TOOL_DISMISS = 24007,
    HINT_TOOL_ZOOM = 24008,
    HINT_TOOL_MANAGER = 24009,   // {1} how many there are
    HINT_TOOL_SELLER = 24010,
    HINT_TOOL_ASSEMBLER = 24011,
    HINT_TOOL_SHIPPER = 24012,
    HINT_FLOOR_UP = 24013,       // {1} the floor, {2} the floors
    HINT_FLOOR_DOWN = 24014,
    HINT_ELEVATOR = 24015,
    HINT_TOWER = 24016,          // {1} the floors
    HINT_OFFICE_DISMISS = 24017, // {1} the kind
    HINT_OFFICE_ZOOM = 24018,    // {1} the kind
    HINT_OFFICE_TAKEN = 24019,   // {1} the kind there, {2} the kind of the tool
    HINT_OFFICE_PLACE = 24020,   // {1} the kind, {2} the pay a quarter, {3} the rent a quarter
    HINT_OFFICE_EMPTY = 24021,
    HINT_OFFICE_FIRE = 24022,
    HINT_OFFICE_PLACE_ASSEMBLER = 24023,  // {1} the rent a quarter
    HINT_VALUE_CAUSE = 24024,    // {1} the cause, {2} what it cost
    HINT_SPEED_PAUSE = 24030,
    HINT_SPEED_SLOW = 24031,
    HINT_SPEED_MEDIUM = 24032,
    HINT_SPEED_FAST = 24033,
    HINT_KIND_MANAGER = 24040,
    HINT_KIND_SELLER = 24041,
    HINT_KIND_ASSEMBLER = 24042,
    HINT_KIND_SHIPPER = 24043,
    HINT_FIRST_TITLE = 24060,    // the note of the first company ever
    HINT_FIRST_TEXT = 24061,
    HINT_PLAN_BAR = 24050,       // {1} the bar's name, {2} its value, {3} its range, {4} what it does
    // A plan bar's name and, after a line break, what it does: 24000 + 100 x the plan (1 business,
    // 2 marketing, 3 financial) + the bar's control id.
    HINT_BUSINESS_BARS = 24100,
    HINT_MARKETING_BARS = 24200,
    HINT_FINANCIAL_BARS = 24300,
};
