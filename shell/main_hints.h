// The main window's hover hints: the layer asks, the scene answers with what lies under the
// pointer and the figures of the moment.
#pragma once

#include <string>

#include "dialogs/hint_text.h"
#include "platform/hints.h"
#include "platform/types.h"

// The hint at a client point of the main window and the place it is about; "" for none.
std::string mainWindowHintAt(POINT point, RECT& area);
// The main window's HintSource.
BOOL mainWindowHint(HWND window, HintRequest* request);
