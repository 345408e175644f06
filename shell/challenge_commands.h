// The challenges from the main window: "Challenges..." of the Extras menu, which starts a new
// company in the challenge chosen, and the end of a challenge, kept in the results and told in
// its notice.
#pragma once

#include "platform/types.h"

// "Challenges...": the list, then for the challenge chosen the save question, a new company in its
// start year and the setup with its fixed fields greyed. Runs with the heartbeat stopped.
void challengesCommand(HWND window);
// A challenge decided at a quarter's close (or by a bankruptcy) is kept in the results and told
// in its notice; the company plays on in the open game.
void showChallengeOutcome(HWND window);
