// The terrorist's walk through the corridors of the current floor: he steps round the central
// block of rooms, attacks the offices beside each corridor as he passes, and leaves; then the
// company suffers the attack. The walk holds the program for about twenty seconds.
#pragma once

#include "platform/types.h"

constexpr POINT TERRORIST_START = {182, 271};  // right of the elevator door
constexpr int TERRORIST_SIZE = 22;
constexpr int TERRORIST_STRIDE = 4;   // pixels per step
constexpr int TERRORIST_STEP_JIFFIES = 8;  // clock units (sixtieths of a second) per step

// The whole attack on the current floor, from the first step to the attack's event.
void terroristAttack();
