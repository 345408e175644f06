// The answers the layer gets from the world outside the program (file calls, the directory, the
// calendar, the free memory), routed through one place so that a run can be recorded and played
// back. With no recorder or player set, every call goes to the system as it always did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"

enum class OutsideCall : uint8_t {
    OPEN = 1,     // OpenFile: the handle and the filled record
    READ,         // _lread: the count and the bytes
    WRITE,        // _lwrite: the count
    CLOSE,        // _lclose: the result
    REPLACE,      // writeFileReplacing: the result
    DIRECTORY,    // the current directory's path
    LISTING,      // a directory listing: found or not, then its names
    CHANGE_DIR,   // chdir's result
    CALENDAR,     // calendarSeconds
    FREE_MEMORY,  // GetFreeSpace
    DATA_DIRECTORY,  // the user's data directory
    MAKE_DIRECTORIES,
    MODIFIED_TIME,
    REMOVE,
    SOUND_DONE,  // whether a synchronous sound has played out, asked while it is held
    // A step of work kept as one answer (RunStep of platform/run_files.h, in its order).
    AUTOSAVE_STEP,
    RESUME_OFFER_STEP,
    RESUME_ANSWER_STEP,
    RUN_ENDED_STEP,
    AUTOSAVE_LIST_STEP,
};

// One answer: a number and, for some calls, bytes or a text.
struct OutsideAnswer {
    int64_t value = 0;
    std::vector<uint8_t> bytes;
};

// What a recorder or a player does with each call.
struct OutsideWorld {
    virtual ~OutsideWorld() = default;
    // A player gives the recorded answer instead of asking the system (and returns true).
    virtual bool answer(OutsideCall, OutsideAnswer&) { return false; }
    // A recorder notes the system's answer.
    virtual void answered(OutsideCall, const OutsideAnswer&) {}
    // A player was given an answer that cannot answer the call (a read of more bytes than were
    // asked for): it ends the replay as one that took another path, and does not return.
    virtual void contradicted(const char*) {}
    // Above zero inside a call: what it asks the system on its way is not a call of its own.
    int unrecorded = 0;
};

// An answer that cannot be the answer to the call made: the player, if any, ends the replay
// there. Returns only where no player is (the caller then refuses the answer itself).
void contradictedAnswer(const char* what);

OutsideWorld* outsideWorld();  // nullptr when no run is recorded or played
void setOutsideWorld(OutsideWorld* world);

// Runs `ask` for the system's answer unless a player answers; a recorder notes it.
template <typename Ask>
OutsideAnswer askOutside(OutsideCall call, Ask ask) {
    OutsideWorld* world = outsideWorld();
    OutsideAnswer a;
    if (world && world->unrecorded == 0 && world->answer(call, a)) return a;
    // What the call asks the system on its way (a path, the directory) is part of its answer.
    if (world) ++world->unrecorded;
    a = ask();
    if (world) --world->unrecorded;
    if (world && world->unrecorded == 0) world->answered(call, a);
    return a;
}
