// Floors and office slots of the tower as the player works them: the floor buttons and the tower's
// storeys, the mouse tools on the office slots of the floor in view, and how the scene shows what
// the company's commands changed. The rules (the staff counts, the furnishing drawn at random,
// the building's height) are the simulation's commands (sim/commands.h).
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "sim/commands.h"
#include "sim/game_state.h"

// Moves the view by `delta` floors (the company's moveToFloor). A move that would leave
// 0..topFloor is refused (nothing changes).
void changeFloor(int delta);

// Floor up / floor down buttons: one floor when there is one to go to, otherwise nothing.
void floorUp();
void floorDown();

// A click in the building column: changes to the built floor whose band holds the point; the sky
// above the tower, the gaps and the current floor do nothing.
void selectFloorAt(POINT point);

// The mouse tool `mainView().selectedTool` applied to slot `slot` of the current floor (dismiss, zoom or
// open an office). A slot outside 0..15 or a tool outside 1..6 does nothing.
void applyToolToSlot(int slot);

// How the scene shows the company's changes: the floor in view moved (the elevator ride pending,
// the floor marker moved, the office area and the elevator repainted); an office of the floor in
// view opened or was dismissed (its slot repainted, with the click or the dismissal sound); the
// building grew (the construction sound, the tower repainted).
void showFloorChange(int from, int to);
void showOfficeChange(int floor, int slot);
void showBuildingGrowth();
