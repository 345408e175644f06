// The simulation's run-time state beside the game record: the notices waiting to be shown, the
// quarter clock's marks, "No Events". None of it is saved; a new run starts from SimRun{}.
#pragma once

#include <cstdint>

constexpr int HEADLINE_TEXT_SIZE = 256;

struct SimRun {
    int16_t headlinesPending = 0;  // a headline waits in headlineText
    int16_t strikePending = 0;     // the strike notice is to be shown
    int16_t bankruptPending = 0;   // the bankruptcy notice is to be shown; the program then ends
    int16_t auditPending = 0;      // a tax audit is to be held
    int16_t terroristPending = 0;  // a terrorist attack is to be started
    int16_t noEvents = 0;          // "No Events" is checked
    uint32_t lastQuarterTick = 0;  // clock reading (sixtieths of a second) when the last quarter closed
    char headlineText[HEADLINE_TEXT_SIZE] = {};
    // How many quarters have closed in this run: what follows a quarter's end, such as the
    // autosave, watches it change.
    uint32_t quartersClosed = 0;
    int16_t fastForwardHeld = 0;        // 1 while the fast-forward key is held
    uint32_t lastFastForwardCheck = 0;  // clock reading of the last fast-forward step
};

// The simulation's one run-time state.
SimRun& simRun();
