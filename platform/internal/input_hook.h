// Where input from a backend enters the core: a recording notes it, and a replay keeps live input
// out while it delivers the recorded one.
#pragma once

#include <cstdint>

struct Window;

enum class InputKind : uint8_t { MOVE = 1, BUTTON, KEY, KEY_STATE, CHAR, CLOSE };

// Called first by each input function of the core; false means the input is dropped.
bool acceptInput(InputKind kind, Window* top, int a = 0, int b = 0, int c = 0, int d = 0);
