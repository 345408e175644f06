// The start options the command line set, kept for the backend.
#include "platform/start_options.h"

namespace {
StartOptions currentStartOptions;
}

void setStartOptions(const StartOptions& options) { currentStartOptions = options; }
const StartOptions& startOptions() { return currentStartOptions; }
