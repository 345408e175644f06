// The simulation's run-time state, as a fresh program starts it.
#include "sim/runtime.h"

SimRun& simRun() {
    static SimRun run;
    return run;
}
