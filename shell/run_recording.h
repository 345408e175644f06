// Every run of the program is recorded into a ring of recordings beside the autosaves, and a
// recording can be played back: in a window at any pace, or headless as fast as the machine
// allows, checking every quarter's record against the recorded one.
#pragma once

#include <string>

constexpr int RECORDING_RING = 10;

// "<data directory>/recordings", or "" when the user has no data directory.
std::string recordingDirectory();
// Starts recording this run into the ring slot that is missing or oldest, passing over any it
// cannot write (a directory, a FIFO); nothing without a data directory. Returns the path recorded to, or "".
std::string recordThisRun();
// After a quarter closed: recording, the record is kept; replaying, a record that came out
// differently ends the replay naming the quarter and its first differing fields.
void checkClosedQuarter();

// Plays `path` back through the program's entry and returns the exit status: 0 when every
// quarter matched, 1 naming the first quarter and fields that did not (or the point where the run
// took another path), 2 for a file that is not a recording. Messages go to `report`.
int replayRecording(const std::string& path, bool showWindows, double speed, std::string& report);
