// The simulation's run-time values beside the game record: notice flags, the quarter's clock mark,
// the pending headline and the gauges. They start at zero with every run and are never saved.
#include "sim/runtime.h"

int16_t headlinesPending = 0;
int16_t strikePending = 0;
int16_t bankruptPending = 0;
int16_t auditPending = 0;
int16_t terroristPending = 0;
int16_t noEvents = 0;
uint32_t lastQuarterTick = 0;
char headlineText[HEADLINE_TEXT_SIZE] = {};
