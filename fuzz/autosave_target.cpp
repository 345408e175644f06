// Fuzz target of a run's autosave folder as the program finds it: the resume mark and the twelve
// ring slots are laid out from the input (each missing, a directory, a FIFO, a link to /dev/zero, a
// whole save or bytes of the input, written at a time of the input), then the start-up's offer is
// asked for and one autosave is made. What is offered is a whole save of the ring, and only under a
// mark the program wrote; an autosave of a run with that folder goes into a slot it may replace
// whenever there is one, and leaves every directory, FIFO and device as it was. Nothing blocks, whatever lies there.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/autosave.h"
#include "files/save_check.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "sim/game_state.h"

namespace {

namespace fs = std::filesystem;

enum Kind : uint8_t { MISSING, DIRECTORY, FIFO, DEVICE_LINK, WHOLE_SAVE, INPUT_BYTES, KIND_COUNT };

Bytes markText;  // what the program writes as its mark

// The run whose folder the input lays out.
const char* const FUZZED_RUN = "0123456789abcdef";

std::string markPath(const std::string& run = FUZZED_RUN) { return autosaveRunDirectory(run) + "/running"; }

HWND harnessWindow() {
    static const HWND window = [] {
        HWND made = harnessMainWindow("FUZZAUTOSAVE");
        headlessSetDataDirectory(scratchDirectory() + "/data");
        // The mark as the program writes it, from one autosave into an empty folder.
        initGameState();
        startAutosaveRun();
        require(autosaveNow(made), "an autosave into an empty folder is written");
        markText = readFileBytes(markPath(autosaveRunIdentity()));
        startAutosaveRun();
        require(!markText.empty(), "an autosave leaves its mark");
        return made;
    }();
    return window;
}

// The input, taken a byte at a time; zeros once it runs out.
struct Input {
    const uint8_t* data;
    size_t size, at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
    Bytes take(size_t n) {
        n = std::min(n, size - at);
        Bytes out(data + at, data + at + n);
        at += n;
        return out;
    }
};

Bytes wholeSave(int slot) {
    initGameState();
    std::snprintf(game.companyName, sizeof game.companyName, "Slot %d Holdings", slot + 1);
    game.year = 1901 + slot;
    Bytes bytes(SAVE_FILE_SIZE);
    encodeGameState(game, bytes.data());
    return bytes;
}

// Lays `kind` out at `path`; returns the bytes of a regular file made there.
Bytes layOut(const std::string& path, Kind kind, Input& in, int slot) {
    Bytes bytes;
    switch (kind) {
    case MISSING: break;
    case DIRECTORY: require(mkdir(path.c_str(), 0700) == 0, "a directory can be laid out"); break;
    case FIFO: require(mkfifo(path.c_str(), 0600) == 0, "a FIFO can be laid out"); break;
    case DEVICE_LINK: require(symlink("/dev/zero", path.c_str()) == 0, "a link can be laid out"); break;
    case WHOLE_SAVE: bytes = wholeSave(slot); break;
    case INPUT_BYTES: bytes = in.take(size_t(in.next()) * 16 + in.next() % 16); break;
    case KIND_COUNT: break;
    }
    if (kind == WHOLE_SAVE || kind == INPUT_BYTES) writeFileBytes(path, bytes.data(), bytes.size());
    return bytes;
}

bool isKind(const std::string& path, Kind kind) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return false;
    if (kind == DIRECTORY) return S_ISDIR(info.st_mode);
    if (kind == FIFO) return S_ISFIFO(info.st_mode);
    if (kind == DEVICE_LINK) return S_ISLNK(info.st_mode);
    return S_ISREG(info.st_mode);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HWND window = harnessWindow();
    Input in{data, size};
    std::error_code ignored;
    fs::remove_all(autosaveDirectory(), ignored);
    const std::string folder = autosaveRunDirectory(FUZZED_RUN);
    require(makeDirectories(folder), "the autosave folder can be made");

    // The mark: none, the program's own, the program's own with more after it, input bytes, or
    // something that is no regular file.
    uint8_t markKind = in.next() % 6;
    Bytes mark;
    if (markKind == 1 || markKind == 2) mark = markText;
    if (markKind == 2 || markKind == 3) {
        Bytes more = in.take(in.next() % 40);
        mark.insert(mark.end(), more.begin(), more.end());
    }
    if (markKind >= 1 && markKind <= 3) writeFileBytes(markPath(), mark.data(), mark.size());
    if (markKind == 4) layOut(markPath(), DIRECTORY, in, 0);
    if (markKind == 5) layOut(markPath(), FIFO, in, 0);

    Kind kinds[AUTOSAVE_RING];
    std::vector<Bytes> accepted;
    bool writable = false;
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
        kinds[slot] = Kind(in.next() % KIND_COUNT);
        std::string path = autosavePath(FUZZED_RUN, slot);
        Bytes bytes = layOut(path, kinds[slot], in, slot);
        if (kinds[slot] == WHOLE_SAVE || kinds[slot] == INPUT_BYTES) {
            struct timespec times[2] = {{1000000 + in.next(), 0}, {1000000 + in.next(), 0}};
            require(utimensat(AT_FDCWD, path.c_str(), times, 0) == 0, "a slot's time can be set");
            GameState checked;
            if (checkSaveFile(bytes.data(), long(bytes.size()), checked) == nullptr) accepted.push_back(bytes);
        }
        writable = writable || kinds[slot] == MISSING || kinds[slot] == WHOLE_SAVE || kinds[slot] == INPUT_BYTES;
    }

    // The offer at start-up.
    GameState offered;
    std::vector<HistoryRow> history;
    std::string challengeKey;
    bool offers = resumeOffer(offered, history, challengeKey);
    if (offers) {
        require(markKind >= 1 && markKind <= 3, "only a mark that is a file offers anything");
        Bytes offeredBytes(SAVE_FILE_SIZE);
        encodeGameState(offered, offeredBytes.data());
        bool fromRing = false;
        for (const Bytes& save : accepted) fromRing = fromRing || save == offeredBytes;
        require(fromRing, "what is offered is a whole save of the ring");
    } else {
        require(markKind != 1 || accepted.empty(), "the program's own mark offers a whole save of the ring");
    }

    // One autosave of a company of its own.
    initGameState();
    std::strcpy(game.companyName, "Autosaved Company");
    Bytes expected(SAVE_FILE_SIZE);
    encodeGameState(game, expected.data());
    startAutosaveRun();  // lets the offered run go
    setNextAutosaveRunIdentity(FUZZED_RUN);
    messagesRead.shown = 0;
    bool saved = autosaveNow(window);
    startAutosaveRun();
    require(saved == writable, "an autosave is written whenever a slot may be replaced");
    require(messagesRead.shown == (saved ? 0 : 1), "a failed autosave is told once");
    int holding = 0;
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
        std::string path = autosavePath(FUZZED_RUN, slot);
        if (kinds[slot] == DIRECTORY || kinds[slot] == FIFO || kinds[slot] == DEVICE_LINK) {
            require(isKind(path, kinds[slot]), "a slot that is no regular file stays as it was");
            continue;
        }
        if (isKind(path, WHOLE_SAVE) && readFileBytes(path) == expected) ++holding;
    }
    require(holding == (saved ? 1 : 0), "the autosave is in exactly one slot");
    return 0;
}

void writeSeeds(const std::string& corpus, const std::string& regressions) {
    harnessWindow();
    auto seed = [](std::initializer_list<int> bytes) {
        Bytes out;
        for (int b : bytes) out.push_back(uint8_t(b));
        return out;
    };
    // The program's mark over a ring of whole saves written one second apart.
    Bytes ring = {1};
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) ring.insert(ring.end(), {WHOLE_SAVE, uint8_t(slot), uint8_t(slot)});
    writeSeed(corpus, "full-ring", ring);
    writeSeed(corpus, "mark-and-three", seed({1, WHOLE_SAVE, 5, 5, MISSING, WHOLE_SAVE, 9, 9, INPUT_BYTES, 2, 3, 7, 7}));
    writeSeed(corpus, "damaged-mark", seed({2, 3, 'x', 'y', 'z', WHOLE_SAVE, 1, 1}));
    writeSeed(corpus, "empty", {});
    // Found before: one slot a directory or a FIFO stopped all autosaving, with the other slots free.
    writeSeed(regressions, "first-slot-a-directory", seed({0, DIRECTORY}));
    writeSeed(regressions, "first-slot-a-fifo", seed({0, FIFO}));
    // Every slot taken by what cannot be written: refused in one message, nothing touched.
    Bytes blocked = {5};
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) blocked.push_back(uint8_t(DIRECTORY + slot % 3));
    writeSeed(regressions, "no-slot-writable", blocked);
}
