// The promises of an accepted saved game: every indexing field in its range and every text
// terminated, no NaN or infinity, staff counts equal to the offices, the current and the burning
// floor built, and the loaded record encoding back to the file's bytes.
#pragma once

#include <cstdint>

#include "sim/game_state.h"

// Stops the run (a finding) at the first promise the accepted file `bytes`, loaded as `loaded`,
// breaks.
void checkAcceptedSave(const uint8_t* bytes, const GameState& loaded);
