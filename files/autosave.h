// Autosave and resume: at the end of every quarter the running company goes into a ring of twelve
// saves in the user's data directory, and a small mark says a run is going on. A run that ends in
// order (the player's own save, Quit, the bankruptcy) clears the mark; one that did not (a crash,
// a kill, a lost display) leaves it, and the next start offers the newest autosave.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "sim/game_state.h"

constexpr int AUTOSAVE_RING = 12;

// The slot of a ring of `count` files to write next: the first one missing, else the one written
// longest ago, so a restarted program never overwrites the newest first. A slot taken by what is
// no regular file (a directory, a FIFO) is passed over, as are the slots in `passedOver` (those a
// writer has failed to write): it tries the next. -1 when no slot is left.
int ringSlotToWrite(std::string (*pathOf)(int slot), int count, const std::vector<int>& passedOver = {});

// "<data directory>/autosave", or "" when the user has no data directory.
std::string autosaveDirectory();
// The path of ring slot `slot` (0..11): ".../autosave/autosave-01.QUB" and so on.
std::string autosavePath(int slot);

// Writes the running company the safe way into the ring slot that is missing or oldest, then
// sets the mark. The first failure of a run is told in one message; later ones are silent.
// Returns whether the save was written.
bool autosaveNow(HWND window);
// The run ends in order: no resume will be offered.
void clearResumeMark();
// A new run: the next failed autosave is told again.
void startAutosaveRun();

// The autosave a left mark offers, read and checked into `offered`; false when there is no
// question to ask (no mark, a damaged one, or an autosave that cannot be used).
bool resumeOffer(GameState& offered);
// The question "Resume <company>, <year> <quarter> Quarter" after the start-up picture. On Yes
// the record holds the autosaved company and true is returned; on No the mark goes.
bool offerResume();
