// Fuzz target of the recording reader, without the program around it: any bytes as a recording
// are played to a driver that asks, record by record, for what the bytes seem to hold next (the
// clock, input, a wait, a hold, an outside answer, a quarter's end), as the program would, and
// then for a little more. Every answer given stays within what was asked (a read never brings
// more than its buffer), a quarter's end brings a record of the asked size or none, and the replay
// ends with a reason, never a crash or an allocation beyond what the file holds.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/recording_walk.h"
#include "platform/file_io.h"
#include "platform/file_io_internal.h"
#include "platform/headless.h"
#include "platform/internal/core_state.h"
#include "platform/kernel.h"
#include "platform/recording.h"
#include "platform/user_dirs.h"
#include "sim/game_state.h"

namespace {

using namespace recordingwalk;

constexpr size_t MOST_EVENTS = 20000;
constexpr UINT READ_SIZE = 4096;

// Asks the outside world the call that `call` names, as the layer's services do.
void ask(uint8_t call) {
    static uint8_t buffer[READ_SIZE + 64];
    OFSTRUCT record;
    switch (call) {
    case 1: {
        HFILE file = OpenFile("fuzz.QUB", &record, OF_READ);
        require(file >= HFILE_ERROR, "an open gives a handle or the failure");
        require(strnlen(record.szPathName, sizeof record.szPathName) < sizeof record.szPathName,
                "an open's path ends within the record");
        break;
    }
    case 2: {
        std::memset(buffer + READ_SIZE, 0xA5, 64);
        UINT got = _lread(1, buffer, READ_SIZE);
        require(got <= READ_SIZE || got == (UINT)HFILE_ERROR, "a read gives at most what was asked");
        for (int i = 0; i < 64; ++i) require(buffer[READ_SIZE + i] == 0xA5, "a read writes only into its buffer");
        break;
    }
    case 3: _lwrite(1, buffer, 16); break;
    case 4: _lclose(1); break;
    case 5: writeFileReplacing("fuzz.QUB", buffer, 16); break;
    case 6: currentDirectoryPath(); break;
    case 9: calendarSeconds(); break;
    case 10: GetFreeSpace(0); break;
    case 11: userDataDirectory(); break;
    case 12: makeDirectories("/nonexistent/quberon-fuzz"); break;
    case 13: fileModifiedTime("fuzz.QUB"); break;
    case 14: removeFile("/nonexistent/quberon-fuzz/file"); break;
    default: GetTickCount(); break;  // a call only a dialog or the sound makes: asked for the clock
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes file;
    const std::string& path = writeInputRecording(data, size, file);
    headlessReset();
    limitReplayEvents(MOST_EVENTS);
    std::string error;
    bool started = startReplay(path, false, 0, &error);
    bool earlier = size >= MAGIC_SIZE && (std::memcmp(data, "QUBREC2\n", MAGIC_SIZE) == 0 ||
                                          std::memcmp(data, "QUBREC1\n", MAGIC_SIZE) == 0);
    // A chunked one may be refused as damaged before it plays.
    require(started == earlier || chunked(file), "a file of the earlier versions is played exactly when it starts as one");
    if (!started) {
        require(!error.empty(), "a refusal says why");
        return 0;
    }
    Bytes bytes = streamOf(file);
    uint8_t record[SAVE_FILE_SIZE] = {};
    try {
        // In the fourth version the reading after an input is the input's own moment, not the program's.
        const bool readingAfter = readingAfterInput(file);
        uint64_t inputsReading = 0;
        for (const Record& r : recordsOf(bytes, 0, readingAfter)) {
            switch (r.tag) {
            case NOW:
                if (inputsReading == 0) GetTickCount();
                inputsReading = 0;
                break;
            case NOW_REPEAT: {
                uint64_t times = bytes[r.at] > 0x40 ? bytes[r.at] & 0x3F : numberAt(bytes, r.at + 1);
                for (uint64_t k = inputsReading; k < times && k < 64; ++k) GetTickCount();
                inputsReading = 0;
                break;
            }
            case INPUT:
            case MOVE: inputsReading = readingAfter ? 1 : 0; break;
            case POLL:
                backend()->pollInput();
                for (int k = 0x10; k < bytes[r.at]; ++k) GetTickCount();  // the readings a poll's byte holds
                break;
            case WAIT: backend()->wait(false, 0); break;
            case HOLD: backend()->hold(DWORD(numberAt(bytes, r.at + 1))); break;
            case OUTSIDE: ask(r.call); break;
            case CHECKPOINT: {
                std::vector<uint8_t> expected;
                if (!quarterCheckpoint(record, sizeof record, expected))
                    require(expected.empty() || expected.size() == sizeof record,
                            "a quarter's end brings a record of the asked size or none");
                break;
            }
            default: break;  // input comes with the poll or wait before it
            }
        }
        for (int k = 0; k < 4; ++k) GetTickCount();  // and past the end
    } catch (const ReplayEnded& ended) {
        require(std::strlen(ended.what()) > 0, "a replay ends with a reason");
    }
    stopReplay();
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string& regressions) {
    // The replay target's recordings serve here too: the real ones and the faults found.
    const std::string replay = std::string(QUBERON_SOURCE_DIR) + "/fuzz";
    for (const char* folder : {"corpus", "regressions"})
        for (const char* name : {"several_years.qrec", "open-with-history.qrec", "open-with-history-v3.qrec",
                                 "open-with-history-v4.qrec", "checkpoint-claims-2^63.qrec",
                                 "checkpoint-claims-2^63-v3.qrec", "checkpoint-claims-2^63-v4.qrec",
                                 "checkpoint-runs-wrap.qrec", "clock-steps-by-int64-min.qrec",
                                 "open-answer-without-bytes.qrec", "read-answers-more-than-asked.qrec",
                                 "read-answers-more-than-asked-v3.qrec", "read-answers-more-than-asked-v4.qrec"}) {
            Bytes bytes = readFileBytes(replay + "/" + folder + "/replay/" + name);
            if (!bytes.empty()) writeSeed(std::string(folder) == "corpus" ? corpus : regressions, name, bytes);
        }
}
