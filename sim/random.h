// The program's own random generator: a 32-bit linear congruential state giving 15-bit numbers.
#pragma once

#include <cstdint>

// Sets the generator state; the shell seeds it once at start-up, tests seed it to fix a run.
void seedRandom(uint32_t seed);
// Seeds the generator from the calendar time (the platform's time call).
void seedRandomFromTime();
// A whole number from 0 to n - 1 (0 when n is 0): (r * n) / 32768 with r the next 15-bit number.
int randomBelow(int n);
// The current generator state, so a test can save and restore it.
uint32_t randomState();
