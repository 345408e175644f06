// The one recorder or player of the outside world's answers, if a run is recorded or played.
#include "platform/internal/outside.h"

namespace {
OutsideWorld* currentWorld = nullptr;
}

OutsideWorld* outsideWorld() { return currentWorld; }
void setOutsideWorld(OutsideWorld* world) { currentWorld = world; }

void contradictedAnswer(const char* what) {
    if (currentWorld) currentWorld->contradicted(what);
}
