// Floors and office slots of the tower: moving between floors, adding floors, and placing and
// dismissing offices with the mouse tools, with the staff counts kept equal to the occupied slots.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "sim/game_state.h"

constexpr int TOP_FLOOR_MAX = FLOOR_COUNT - 1;

// Moves the view by `delta` floors: sets the elevator ride pending, moves the floor marker,
// updates `floorLabel` and repaints the office area and the elevator. A move that would leave
// 0..topFloor is refused (nothing changes).
void changeFloor(int delta);

// Floor up / floor down buttons: one floor when there is one to go to, otherwise nothing.
void floorUp();
void floorDown();

// A click in the building column: changes to the built floor whose band holds the point; the sky
// above the tower, the gaps and the current floor do nothing.
void selectFloorAt(POINT point);

// Events command 401 "Expand Office": one more floor (with the construction sound) up to
// eighteen; at eighteen floors nothing at all happens.
void expandOffice();

// The mouse tool `selectedTool` applied to slot `slot` of the current floor (dismiss, zoom or
// place an office). A slot outside 0..15 or a tool outside 1..6 does nothing.
void applyToolToSlot(int slot);

// The two characters of `floorLabel` for floor index `floor` (0 gives " 1", 17 gives "18"); a
// floor outside 0..17 is clamped into it.
void floorLabelFor(int floor, char out[2]);

// The number of occupied slots of `kind` in the whole building (what staffCount[kind] holds).
int countOffices(int kind);
