// Recording every run, and the replay that checks a recording quarter by quarter.
#include "shell/run_recording.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "files/saved_games.h"
#include "platform/recording.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"
#include "shell/entry.h"
#include "sim/game_state.h"

namespace {

// Holds for one run: recordThisRun clears it, and tellFailedRecording sets it so that later calls
// stay silent.
bool recordingFailureTold = false;

// Slots count from 0 and file names from 1: slot 0 gives /run-01.qrec, slot 9 gives /run-10.qrec.
std::string recordingPath(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "/run-%02d.qrec", slot + 1);
    return recordingDirectory() + name;
}

// The quarter a record at a quarter's end has just closed: its calendar has moved on to the next.
std::string closedQuarterName(const GameState& state) {
    static const char* const SUFFIXES[4] = {"1st", "2nd", "3rd", "4th"};
    // A calendar at quarter 1 of 1928 gives 0 here, which wraps to quarter 4 of 1927.
    int year = state.year, quarter = state.quarter - 1;
    if (quarter < 1) {
        quarter = 4;
        year -= 1;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d %s", year,
                  quarter >= 1 && quarter <= 4 ? SUFFIXES[quarter - 1] : "?");
    return text;
}

// "1927 2nd Quarter": the quarter the record's calendar stands at.
std::string runningQuarterName(const GameState& state) {
    static const char* const SUFFIXES[4] = {"1st", "2nd", "3rd", "4th"};
    int quarter = state.quarter;
    char text[48];
    std::snprintf(text, sizeof text, "%d %s Quarter", int(state.year),
                  quarter >= 1 && quarter <= 4 ? SUFFIXES[quarter - 1] : "?");
    return text;
}

// The summary a replay in a window ends with, in a message box.
void showReplaySummary(int status, const std::string& report) {
    std::string text = report.compare(0, 8, "replay: ") == 0 ? report.substr(8) : report;
    // The cast keeps a byte above 127 from reaching toupper as a negative number, which is
    // undefined there.
    if (!text.empty()) text[0] = char(std::toupper(uint8_t(text[0])));
    text += ".";
    UINT icon = status == REPLAY_MATCHED ? MB_ICONINFORMATION : MB_ICONEXCLAMATION;
    MessageBox(0, text.c_str(), "Quberon Replay", MB_OK | icon);
}

}  // namespace

std::string recordingDirectory() {
    std::string data = userDataDirectory();
    return data.empty() ? "" : data + "/recordings";
}

RingChoice recordingRingSlot(std::string (*pathOf)(int slot), int count, const std::vector<int>& passedOver) {
    RingChoice choice;
    int64_t lowest = INT64_MAX;
    for (int slot = 0; slot < count; ++slot) {
        int64_t sequence = recordingSequenceOf(pathOf(slot));
        // Skipped slots also stay out of newestSequence, since this test comes before both
        // comparisons.
        if (sequence == -2 || std::find(passedOver.begin(), passedOver.end(), slot) != passedOver.end()) continue;
        if (sequence > choice.newestSequence) choice.newestSequence = sequence;
        // The strict comparison keeps the first of equal slots. Sequences 11, 12 and 3 choose slot
        // 2 with newest 12, so the new recording gets 13.
        if (sequence < lowest) {  // a missing slot (-1) is taken first
            lowest = sequence;
            choice.slot = slot;
        }
    }
    // An empty ring leaves -1 here; raised to 0, it makes the first recording number 1.
    if (choice.newestSequence < 0) choice.newestSequence = 0;
    return choice;
}

std::string recordThisRun() {
    recordingFailureTold = false;
    std::string directory = recordingDirectory();
    if (directory.empty() || !makeDirectories(directory)) return "";
    // A slot that cannot be written (a directory, a FIFO, a read-only file) is passed over.
    std::vector<int> failed;
    // Each failed start adds its slot to the list, so the ring is searched again without it and
    // the loop ends at the latest when no slot remains.
    for (;;) {
        RingChoice choice = recordingRingSlot(recordingPath, RECORDING_RING, failed);
        if (choice.slot < 0) return "";
        std::string path = recordingPath(choice.slot);
        if (startRecording(path, uint64_t(choice.newestSequence) + 1)) return path;
        failed.push_back(choice.slot);
    }
}

void tellFailedRecording(HWND window) {
    if (recordingFailureTold || !recordingFailed()) return;
    recordingFailureTold = true;
    showFileError(window, "Cannot Record To %s", recordingDirectory().c_str());
}

void checkClosedQuarter() {
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(game, bytes);
    std::vector<uint8_t> expected;
    // True covers both a record that was kept and one that matched; from here on the record in
    // expected differs from the game's.
    if (quarterCheckpoint(bytes, sizeof bytes, expected)) {
        replayShowsQuarter(runningQuarterName(game));
        return;
    }
    std::string why = "replay: quarter " + std::to_string(checkpointsSeen());
    // The size must be settled before decodeGameState reads the buffer, so this relies on
    // failReplay not returning.
    if (expected.size() != SAVE_FILE_SIZE) failReplay(why + " holds a record of another size");
    GameState recorded;
    decodeGameState(expected.data(), recorded);
    // The quarter is named from the recorded state, because the running game's own calendar may be
    // among the fields that differ.
    why += " (" + closedQuarterName(recorded) + ") differs in";
    std::vector<std::string> fields = differingGameStateFields(recorded, game);
    // At most eight fields are named; a ninth only adds the dots.
    for (size_t i = 0; i < fields.size() && i < 8; ++i) why += (i ? ", " : " ") + fields[i];
    if (fields.size() > 8) why += ", ...";
    failReplay(why);
}

int replayRecording(const std::string& path, bool showWindows, double speed, std::string& report) {
    if (!startReplay(path, showWindows, speed, &report)) {
        report = "replay: " + report;
        return REPLAY_NOT_A_RECORDING;
    }
    int status = REPLAY_MATCHED;
    try {
        // WinMain takes a writable char pointer, so an empty array is passed instead of a literal.
        char commandLine[] = "";
        WinMain(1, 0, commandLine, SW_SHOWNORMAL);
        // WinMain returned by itself, so no checkpoint broke off the run; what is left of the
        // recording decides between a match, an early end and a divergence.
        switch (replayRemainder()) {
        case ReplayRemainder::END:
            report = "replay: the run ended in order";
            break;
        case ReplayRemainder::NOTHING:
            report = "replay: the run ended where the recording ends early";
            status = REPLAY_ENDED_EARLY;
            break;
        case ReplayRemainder::MORE:
            report = "replay: the run ended before the recording does";
            status = REPLAY_DIVERGED;
            break;
        }
    } catch (const ReplayEnded& ended) {
        report = ended.what();
        // A divergence outranks an early end, and an exception with neither flag counts as a
        // match.
        status = ended.diverged ? REPLAY_DIVERGED : ended.endedEarly ? REPLAY_ENDED_EARLY : REPLAY_MATCHED;
    }
    int quarters = checkpointsSeen();
    if (status == REPLAY_DIVERGED) {
        // The last checkpoint seen is left out after a divergence: 5 seen gives 4 matched, and 0
        // seen stays 0 instead of becoming -1.
        report += "; " + std::to_string(quarters > 0 ? quarters - 1 : 0) + " quarters matched before";
    } else {
        report += "; " + std::to_string(quarters) + " quarters matched";
        if (status == REPLAY_ENDED_EARLY) report += ", every one the recording holds";
    }
    // The count was read above while the replay was still open, and the summary box opens only
    // once it is over.
    stopReplay();
    if (showWindows) showReplaySummary(status, report);
    return status;
}
