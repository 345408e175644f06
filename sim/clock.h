// The quarter clock: game time in quarters measured on the wall clock, and the period processing
// each closing quarter runs.
#pragma once

#include <cstdint>

#include "sim/runtime.h"

constexpr double JIFFY_MS = 16.6666;      // milliseconds per clock unit, a sixtieth of a second
constexpr uint32_t QUARTER_JIFFIES = 900;  // clock units per quarter and per speed level

// The clock in sixtieths of a second, from the platform's tick count.
uint32_t clockJiffies();
// Closes the quarter when it has run its length: economy, accounts, service, shares, random
// events and, after the fourth quarter, the year-end statements (the listener's yearClosing) and
// close.
void quarterTick();
// While the player holds the fast-forward key the quarter clock runs this many times as fast; the
// heartbeat, the animations and the stored speed stay as they are.
constexpr uint32_t FAST_FORWARD_FACTOR = 8;
// Presses (1) or releases (0) the fast-forward key.
void holdFastForward(int16_t held);
// Called once a heartbeat before quarterTick: adds the extra clock time of a held key; nothing
// while paused.
void runFastForward();
// The year-end close: the year's profit into retained earnings, the year-to-date totals to zero.
void closeYear();
