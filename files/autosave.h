// Autosave and resume: at the end of every quarter the running company goes into a ring of twelve
// saves of its run in the user's data directory, each with its history beside it, and a small
// mark says the run is going on. Every run keeps its own folder ("autosave/run-<identity>"), holds
// a lock on it while it runs (the kernel lets go of it when the process ends, however it ends) and
// numbers its autosaves with a sequence number kept in the files, never with their times. A run
// that ends in order (the player's own save, Quit, the bankruptcy) clears its own mark; one that
// did not (a crash, a kill, a lost display) leaves it, and the next start offers the newest
// autosave of the newest run whose mark is left and whose lock is free.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"
#include "sim/game_state.h"
#include "sim/history.h"

constexpr int AUTOSAVE_RING = 12;
// Runs whose folders stay beside those that still run: the newest first.
constexpr int AUTOSAVE_RUNS_KEPT = 8;

// "<data directory>/autosave", or "" when the user has no data directory.
std::string autosaveDirectory();
// The folder of the run `run` (sixteen hexadecimal digits) and the path of its slot `slot`
// (0..11): ".../autosave/run-<run>/autosave-01.QUB" and so on. The history sidecar of a slot is
// its ".QUH".
std::string autosaveRunDirectory(const std::string& run);
std::string autosavePath(const std::string& run, int slot);
// This run's identity ("" before its first autosave).
std::string autosaveRunIdentity();
// Test hook: the identity the next run takes at its first autosave, in place of a random one.
void setNextAutosaveRunIdentity(const std::string& run);

// Writes the running company and its history the safe way into this run's next slot, then sets
// the mark. The first failure of a run is told in one message; later ones are silent.
// Returns whether the save was written.
bool autosaveNow(HWND window);
// The run ends in order, or the player's own save holds the company: no resume will be offered
// for this run.
void clearResumeMark();
// A new run: the next failed autosave is told again; the lock of a run before it in this process
// is let go (the run is over), its mark left as it was.
void startAutosaveRun();

// The autosaves there are, of every run, for a list to choose from: newest first by their
// sequence numbers; a slot that holds no whole save is listed as damaged.
struct AutosaveEntry {
    std::string path;      // the .QUB
    std::string run;
    uint64_t sequence = 0;
    std::string company;
    int year = 0;
    int quarter = 0;
    bool running = false;  // its run still runs (this one or another copy)
    bool damaged = false;  // no whole save: company, year and quarter are unknown
};
std::vector<AutosaveEntry> listAutosaves();

// The autosave a left mark offers, read and checked into `offered` with its history in
// `history`; false when there is no question to ask (no mark left by a run that has ended, or no
// autosave of it that can be used). The run offered stays locked until `answerResume`. The
// key of the challenge the autosave plays comes in `challengeKey` ("" for the open game).
bool resumeOffer(GameState& offered, std::vector<HistoryRow>& history, std::string& challengeKey);
// The question "Resume <company>, <year> <quarter> Quarter" after the start-up picture. On Yes
// the record holds the autosaved company, its history the company's, and true is returned. Either
// answer clears the offered run's mark: its crash has been answered.
bool offerResume();
