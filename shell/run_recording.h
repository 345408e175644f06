// Every run of the program is recorded into a ring of recordings beside the autosaves, and a
// recording can be played back: in a window at any pace, or headless as fast as the machine
// allows, checking every quarter's record against the recorded one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

constexpr int RECORDING_RING = 10;

// "<data directory>/recordings", or "" when the user has no data directory.
std::string recordingDirectory();

// The slot of a ring to record into next: the first one missing, else the one whose header holds
// the lowest sequence number (recordings of earlier versions count as oldest); and the highest
// sequence number found. The clock and the files' times have no say. A slot that is no regular
// file, and those in `passedOver`, are passed over; -1 when none is left.
struct RingChoice {
    int slot = -1;
    int64_t newestSequence = -1;
};
RingChoice recordingRingSlot(std::string (*pathOf)(int slot), int count, const std::vector<int>& passedOver = {});

// Starts recording this run into the ring's next slot, numbered one above the newest; nothing
// without a data directory. Returns the path recorded to, or "".
std::string recordThisRun();
// A write of this run's recording failed (the recording ended there): told once.
void tellFailedRecording(HWND window);
// After a quarter closed: recording, the record is kept; replaying, a record that came out
// differently ends the replay naming the quarter and its first differing fields.
void checkClosedQuarter();

// The exit status of a replay.
enum ReplayStatus : int {
    REPLAY_MATCHED = 0,          // the run ended in order, every quarter matched
    REPLAY_DIVERGED = 1,         // a quarter came out differently, or the run took another path
    REPLAY_NOT_A_RECORDING = 2,  // not a recording, or a damaged one
    REPLAY_ENDED_EARLY = 3,      // the recording ends early; every quarter it holds matched
};
// Plays `path` back through the program's entry and returns its ReplayStatus. What happened
// goes to `report`, with the number of quarters matched.
int replayRecording(const std::string& path, bool showWindows, double speed, std::string& report);
