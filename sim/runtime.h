// Run-time values the simulation keeps beside the game record; they are never saved.
#pragma once

#include <cstdint>

extern int16_t headlinesPending;  // a headline waits in headlineText
extern int16_t strikePending;     // the strike notice is to be shown
extern int16_t bankruptPending;   // the bankruptcy notice is to be shown; the program then ends
extern int16_t auditPending;      // a tax audit is to be held
extern int16_t terroristPending;  // a terrorist attack is to be started
extern int16_t noEvents;          // "No Events" is checked
extern uint32_t lastQuarterTick;  // clock reading (sixtieths of a second) when the last quarter closed
constexpr int HEADLINE_TEXT_SIZE = 256;
extern char headlineText[HEADLINE_TEXT_SIZE];
