// Fuzz target of the replay: any bytes as a recording are played back through the whole program,
// headless, for a bounded number of events. A replay ends in one of its three ways (every
// quarter matched as far as the recording goes, another path named, or the file refused as no
// recording), says which, and never takes more memory than the file could describe.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/history_file.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/recording_walk.h"
#include "platform/msgbox.h"
#include "platform/recording.h"
#include "sim/history.h"
#include "shell/run_recording.h"
#include "tests/shell/shell_harness.h"

namespace {

using namespace recordingwalk;

// Enough for a seed to reach its first quarter ends, few enough that one input runs in
// milliseconds.
constexpr size_t MOST_EVENTS = 6000;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A run recorded here: the program opens a saved game whose history sidecar is longer than the
// reader's buffer, lets a quarter pass and is closed; so the recording holds the reads of both.
Bytes recordedLoad() {
    scratchDirectory();
    freshProgram();
    initGameState();
    std::strcpy(game.companyName, "Loaded Holdings");
    uint8_t save[SAVE_FILE_SIZE];
    encodeGameState(game, save);
    writeFileBytes("loaded.QUB", save, sizeof save);
    std::vector<HistoryRow> rows;
    for (int q = 0; q < 60; ++q) rows.push_back(historyRowNow(1901 + q / 4, q % 4 + 1));
    Bytes sidecar = encodeHistory(rows, save);
    writeFileBytes("loaded.QUH", sidecar.data(), sidecar.size());

    freshProgram();
    const std::string path = scratchDirectory() + "/load.qrec";
    require(startRecording(path), "a recording can be made");
    // Only input, as a player gives it, in one script, so that the recording holds all that
    // happens.
    auto answerNo = [] { headlessKey("Quberon", 'N', 0, 300); };
    closeStartupPicture();
    headlessType("DIALOG_SETUP", "Opening Co");
    headlessKey("DIALOG_SETUP", VK_RETURN);
    headlessKey(MAIN_TITLE, 'F', HEADLESS_ALT, 1000);  // File, Open: the question first
    headlessKey(MAIN_TITLE, 'O', 0, 200);
    answerNo();
    headlessKey("FILEOPEN", VK_END, 0, 200);
    for (int i = 0; i < 12; ++i) headlessKey("FILEOPEN", VK_BACK);
    headlessType("FILEOPEN", "loaded.QUB");
    headlessKey("FILEOPEN", VK_RETURN);
    headlessCall([] {
        require(companyHistory.size() == 60, "the sidecar was taken: " + std::to_string(companyHistory.size()));
    }, 1000);
    headlessKey("Quberon - loaded.QUB", 'F', HEADLESS_ALT, 20000);  // File, Quit: the question, No
    headlessKey("Quberon - loaded.QUB", 'Q', 0, 200);
    answerNo();
    runProgram();
    stopRecording();
    return readFileBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes file;
    const std::string& path = writeInputRecording(data, size, file);
    freshProgram();
    limitReplayEvents(MOST_EVENTS);
    std::string report;
    int status = replayRecording(path, false, 0, report);
    require(!replayActive(), "a replay has ended when it returns");
    // Whatever the replay left open goes now, as it would for the next input.
    headlessReset();
    require(status >= 0 && status <= 3, "a replay ends matched, diverged, refused or early");
    if (status == 2) {
        require(contains(report, "not a recording") || contains(report, "cannot read") ||
                    (contains(report, "is damaged at byte") && chunked(Bytes(data, data + size))),
                "a refusal says why: " + report);
        require(size < 8 || (std::memcmp(data, "QUBREC2\n", 8) != 0 && std::memcmp(data, "QUBREC1\n", 8) != 0),
                "a file that starts as a recording of the earlier versions is played");
    } else {
        require(contains(report, "matched"), "a replay says how many quarters matched: " + report);
    }
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string& regressions) {
    const std::string replays = std::string(QUBERON_SOURCE_DIR) + "/tests/replays";
    Bytes played;
    for (const auto& entry : std::filesystem::directory_iterator(replays)) {
        if (entry.path().extension() != ".qrec") continue;
        Bytes bytes = readFileBytes(entry.path().string());
        writeSeed(corpus, entry.path().filename().string(), bytes);
        if (bytes.size() > played.size()) played = bytes;
    }
    const char magic[] = "QUBREC2\n";
    writeSeed(corpus, "magic-only.qrec", Bytes(magic, magic + MAGIC_SIZE));
    Bytes ended(magic, magic + MAGIC_SIZE);
    ended.push_back(END);
    writeSeed(corpus, "ended-at-once.qrec", ended);
    Bytes other = played;
    std::memcpy(other.data(), "QUBREC9\n", MAGIC_SIZE);
    writeSeed(regressions, "another-version.qrec", other);

    // The faults found in the reader, each put into the longest real recording.
    std::vector<Record> records = recordsOf(played);
    if (const Record* checkpoint = first(records, CHECKPOINT)) {
        const size_t sizeEnd = skipNumber(played, checkpoint->sizeAt);
        // A first checkpoint claiming 2^32, 2^40 and 2^63 bytes: once 4 GB made and zeroed, or
        // an abort for memory that cannot be had.
        for (int power : {32, 40, 63})
            writeSeed(regressions, "checkpoint-claims-2^" + std::to_string(power) + ".qrec",
                      replaced(played, checkpoint->sizeAt, sizeEnd, number(uint64_t(1) << power)));
        // A run of unchanged bytes whose sum with the changed ones wraps around.
        writeSeed(regressions, "checkpoint-runs-wrap.qrec",
                  replaced(played, sizeEnd, sizeEnd, number(UINT64_MAX)));
    }
    if (const Record* clock = first(records, NOW)) {
        // The clock stepping by the most negative 64-bit difference: once a signed overflow.
        Bytes step = {NOW};
        Bytes most = number(UINT64_MAX);  // zigzag of INT64_MIN
        step.insert(step.end(), most.begin(), most.end());
        writeSeed(regressions, "clock-steps-by-int64-min.qrec", replaced(played, clock->at, clock->end, step));
    }
    if (const Record* open = first(records, OUTSIDE, OUTSIDE_OPEN)) {
        // An open answered with no bytes of the record at all: once a copy from a null pointer.
        writeSeed(regressions, "open-answer-without-bytes.qrec",
                  replaced(played, open->sizeAt, open->end, number(0)));
    }

    // A game and its long sidecar opened: the reads of both, played back as recorded.
    Bytes loading = recordedLoad();
    const std::string version = chunked(loading) ? std::string("-v") + char(loading[6]) : "";
    writeSeed(corpus, "open-with-history" + version + ".qrec", loading);
    std::string report;
    freshProgram();
    int replayed = replayRecording(scratchDirectory() + "/load.qrec", false, 0, report);
    require(replayed == 0, "the run recorded replays: " + std::to_string(replayed) + " " + report);
    // The sidecar's first read of 4096 bytes answered with 6000: once copied past the reader's
    // buffer. In a chunked recording the stream changes and goes back into one sealed chunk.
    const bool inChunks = chunked(loading);
    const Bytes stream = inChunks ? streamOf(loading) : loading;
    auto packed = [&](const Bytes& changed) {
        if (!inChunks) return changed;
        Bytes out(loading.begin(), loading.begin() + long(CHUNKED_HEADER));
        out.resize(CHUNKED_HEADER + CHUNK_HEAD);
        put32(out.data() + CHUNKED_HEADER, uint32_t(changed.size()));
        out.insert(out.end(), changed.begin(), changed.end());
        return sealed(out);
    };
    std::vector<Record> loadRecords = recordsOf(stream, inChunks ? 0 : MAGIC_SIZE, readingAfterInput(loading));
    for (const Record& read : loadRecords) {
        if (read.tag != OUTSIDE || read.call != OUTSIDE_READ || numberAt(stream, read.valueAt) != zigzagOf(4096)) continue;
        Bytes claim = number(zigzagOf(6000));
        Bytes answer = number(6000);
        answer.insert(answer.end(), 6000, 0x41);
        claim.insert(claim.end(), answer.begin(), answer.end());
        writeSeed(regressions, "read-answers-more-than-asked" + version + ".qrec",
                  packed(replaced(stream, read.valueAt, read.end, claim)));
        break;
    }
    if (const Record* checkpoint = first(loadRecords, CHECKPOINT))
        writeSeed(regressions, "checkpoint-claims-2^63" + version + ".qrec",
                  packed(replaced(stream, checkpoint->sizeAt, skipNumber(stream, checkpoint->sizeAt),
                                  number(uint64_t(1) << 63))));
}
