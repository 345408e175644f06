// The main window's hover hints: the layer asks, the scene answers with what lies under the
// pointer and the figures of the moment.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/hints.h"
#include "platform/types.h"

// The text of a hint from the string table, and the same with "{1}", "{2}", ... replaced by the
// figures in order.
std::string hintString(int id);
std::string fillHint(int id, std::initializer_list<std::string> figures);

// The hint at a client point of the main window and the place it is about; "" for none.
std::string mainWindowHintAt(POINT point, RECT& area);
// The main window's HintSource.
BOOL mainWindowHint(HWND window, HintRequest* request);
