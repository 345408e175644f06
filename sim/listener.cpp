// The one listener of the simulation's events.
#include "sim/listener.h"

namespace {

SimListener silent;
SimListener* installed = nullptr;

}  // namespace

SimListener* installSimListener(SimListener* listener) {
    SimListener* before = installed;
    installed = listener;
    return before;
}

SimListener& simListener() { return installed ? *installed : silent; }
