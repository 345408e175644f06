// The program's own random generator, so a game's draws are the same on every host.
#include "sim/random.h"

#include "platform/kernel.h"

namespace {
uint32_t generatorState = 1;
}

void seedRandom(uint32_t seed) { generatorState = seed; }

void seedRandomFromTime() { seedRandom(calendarSeconds()); }

uint32_t randomState() { return generatorState; }

int randomBelow(int n) {
    generatorState = generatorState * 22695477u + 1u;
    uint32_t r = (generatorState >> 16) & 0x7FFF;
    // The product wraps as 32-bit arithmetic does; computed unsigned so the wrap is defined.
    int32_t product = int32_t(r * uint32_t(n));
    return int(product / 32768);
}
