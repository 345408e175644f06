// The examination a saved game passes before it may replace the running game.
#pragma once

#include <cstdint>

#include "sim/game_state.h"

// Decodes `size` file bytes into `loaded` and examines them. Returns nullptr for a usable game, or
// the message format (with one %s for the file name) that tells the player why it was refused.
const char* checkSaveFile(const uint8_t* bytes, long size, GameState& loaded);

// The cross-field rules beyond the field table's ranges: the floor label names the current
// floor, the staff counts match the occupied offices, and every fire cell holds a known state.
bool saveFieldsAgree(const GameState& state);
