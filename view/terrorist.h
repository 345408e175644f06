// The terrorist's walk through the corridors of the current floor, as the company's attack
// (runTerroristAttack) tells it: he steps round the central block of rooms, the offices beside each
// corridor are attacked as he passes, and he leaves. The walk holds the program for about twenty
// seconds.
#pragma once

#include "platform/types.h"

constexpr POINT TERRORIST_START = {182, 271};  // right of the elevator door
constexpr int TERRORIST_SIZE = 22;
constexpr int TERRORIST_STRIDE = 4;   // pixels per step
constexpr int TERRORIST_STEP_JIFFIES = 8;  // clock units (sixtieths of a second) per step

// He arrives (the main window's context taken for the walk), walks leg `leg` of his round step by
// step, shows the wreck of an office lost to him, and leaves (the context given back and his last
// picture repainted).
void beginTerroristWalk();
void walkTerroristLeg(int leg);
void showAttackedOffice(int slot, int kind, int furnishing);  // furnishing 0..2, the wreck of that room
void endTerroristWalk();
