// Recording a run and playing it back. A recording holds, in order, everything the program learned
// from outside: each reading of the clock, each input the backend delivered (with the window it
// came to), the answers of file calls, the calendar and the free memory; and at every quarter end
// the whole record, so a replay can tell the first quarter and field that came out differently.
// Played back, the same program given the same answers takes the same path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

// Starts recording the run into `path` (made or replaced), `sequence` written in its header; the
// current backend keeps working underneath. Returns false when the file cannot be made. A write
// that fails later ends the recording there: the file keeps its whole chunks and ends early.
bool startRecording(const std::string& path, uint64_t sequence = 0);
// Whether a write of the running recording failed (it ended there), and the file it goes to.
bool recordingFailed();
std::string recordingPath();
// The sequence number in the header of the recording at `path`: -1 when there is no file, 0 for
// a recording of an earlier version or a file that is not a recording; -2 for what is no regular
// file (a directory, a FIFO) and cannot be recorded into.
int64_t recordingSequenceOf(const std::string& path);
// Writes what is still buffered and closes the recording.
void stopRecording();
bool recordingActive();
// The bytes written so far, the buffer included.
size_t recordingSize();

// Plays `path` back: the clock, input and outside answers come from the recording. With
// `showWindows` the current backend still shows the windows, at `speed` times the recorded pace;
// without, the replay runs as fast as it can. Returns false (with `error` set) for a file that is
// not a recording or is damaged (`error` then names the byte offset of the damage).
bool startReplay(const std::string& path, bool showWindows, double speed, std::string* error);
bool replayActive();
// What the recording holds after the program's run ended in a replay.
enum class ReplayRemainder { END, NOTHING, MORE };
ReplayRemainder replayRemainder();
// Ends every replay started from now on after `most` of its events, as a recording that ends
// there: a bound on how long a replay of arbitrary bytes may run. SIZE_MAX: no bound.
void limitReplayEvents(size_t most);
// Ends a replay and puts the backend underneath (or the headless one) back.
void stopReplay();

// Called at every quarter end with the record's bytes. Recording, it is kept; replaying, it is
// compared with the recorded one: a difference fills `expected` and returns false.
bool quarterCheckpoint(const uint8_t* record, size_t size, std::vector<uint8_t>& expected);
// A replay in a window names the quarter that runs ("1927 2nd Quarter") in its line at the top,
// "Replay 1927 2nd Quarter, ×4". There, Space pauses and goes on, Right runs to the next
// quarter's end and pauses, Plus and Minus double and halve the pace, and closing the window
// stops the replay.
void replayShowsQuarter(const std::string& quarter);
// The number of quarter ends seen so far in this run.
int checkpointsSeen();

// The clock for what only plays out (the sound mix follows it when no device pulls it): its
// readings are no part of a recorded run, since how sound plays depends on the machine.
DWORD clockForPlayingOut();

// Thrown out of the waiting call when a replay has used up its recording (`what()` says so) or
// when the program asked for something other than what the recording holds next.
struct ReplayEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
    bool diverged = false;
    bool endedEarly = false;  // the recording ends before the run did (a crash, a kill, a full disk)
};
// Ends the replay from the program's side (a checkpoint that differed).
[[noreturn]] void failReplay(const std::string& why);
