// Recording every run, and the replay that checks a recording quarter by quarter.
#include "shell/run_recording.h"

#include <cstdio>
#include <vector>

#include "files/autosave.h"
#include "platform/recording.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"
#include "shell/entry.h"
#include "sim/game_state.h"

namespace {

std::string recordingPath(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "/run-%02d.qrec", slot + 1);
    return recordingDirectory() + name;
}

std::string quarterName(const GameState& state) {
    static const char* const SUFFIXES[4] = {"1st", "2nd", "3rd", "4th"};
    char text[48];
    int quarter = state.quarter;
    std::snprintf(text, sizeof text, "%d %s", int(state.year),
                  quarter >= 1 && quarter <= 4 ? SUFFIXES[quarter - 1] : "?");
    return text;
}

}  // namespace

std::string recordingDirectory() {
    std::string data = userDataDirectory();
    return data.empty() ? "" : data + "/recordings";
}

std::string recordThisRun() {
    std::string directory = recordingDirectory();
    if (directory.empty() || !makeDirectories(directory)) return "";
    // A slot that cannot be written (a directory, a FIFO, a read-only file) is passed over.
    std::vector<int> failed;
    for (int slot; (slot = ringSlotToWrite(recordingPath, RECORDING_RING, failed)) >= 0; failed.push_back(slot)) {
        std::string path = recordingPath(slot);
        if (startRecording(path)) return path;
    }
    return "";
}

void checkClosedQuarter() {
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(game, bytes);
    std::vector<uint8_t> expected;
    if (quarterCheckpoint(bytes, sizeof bytes, expected)) return;
    std::string why = "replay: quarter " + std::to_string(checkpointsSeen());
    if (expected.size() != SAVE_FILE_SIZE) failReplay(why + " holds a record of another size");
    GameState recorded;
    decodeGameState(expected.data(), recorded);
    why += " (" + quarterName(recorded) + ") differs in";
    std::vector<std::string> fields = differingGameStateFields(recorded, game);
    for (size_t i = 0; i < fields.size() && i < 8; ++i) why += (i ? ", " : " ") + fields[i];
    if (fields.size() > 8) why += ", ...";
    failReplay(why);
}

int replayRecording(const std::string& path, bool showWindows, double speed, std::string& report) {
    if (!startReplay(path, showWindows, speed, &report)) return 2;
    int status = 0;
    try {
        char commandLine[] = "";
        WinMain(1, 0, commandLine, SW_SHOWNORMAL);
        report = "replay: the run ended in order";
    } catch (const ReplayEnded& ended) {
        report = ended.what();
        status = ended.diverged ? 1 : 0;
    }
    report += "; " + std::to_string(checkpointsSeen()) + " quarters";
    report += status == 0 ? " matched" : " checked";
    stopReplay();
    return status;
}
