// The people in the offices of the current floor and the parcels on the shippers' conveyors: each
// heartbeat tick redraws one slot, so every office of the floor has its turn once in 16 ticks.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "view/life.h"
#include "view/pictures.h"

// The slot whose people the next tick redraws is sceneLife().peopleSlot; it cycles for the whole
// run and is not reset by a new or loaded game.

// Where a parcel runs: it leaves the room and starts again at the top when it reaches this row.
constexpr int CONVEYOR_LENGTH = 40;
constexpr int PARCEL_WIDTH = 11, PARCEL_HEIGHT = 10;
constexpr int PARCEL_LEFT = 7, PARCEL_GAP = 31;

// One tick of office life, drawn straight into the main window.
void animateOfficePeople();

// A seated person of the office kind `kind` (in that job's costume) at (x, y) from the slot's
// top-left corner facing `direction`, in a random pose.
void drawPerson(HDC dc, int slot, int kind, int x, int y, Direction direction);

// The two parcels of slot `slot` of the current floor one pixel further down the conveyor; at the
// end of the conveyor they are taken off and the office picture is restored there by the next paint.
void conveyorStep(HDC dc, int slot);
