// The autosave rings of the runs and their resume marks. A run's folder holds its twelve slots,
// each a save with its history sidecar (which carries the run's identity and the autosave's
// sequence number), the lock the run holds while it runs, and its mark: one fixed line, written
// with the run's first autosave. Everything that touches these files is one step of a recorded
// run, so a replay gives back what the step came to without touching the disk.
#include "files/autosave.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "files/challenge_file.h"
#include "files/file_bytes.h"
#include "files/history_file.h"
#include "files/save_check.h"
#include "files/saved_games.h"
#include "platform/run_files.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"

namespace {

constexpr const char* MARK_NAME = "running";
constexpr const char* LOCK_NAME = "lock";
constexpr char MARK_TEXT[] = "quberon-resume 2\n";
constexpr char RUN_PREFIX[] = "run-";
constexpr size_t RUN_PREFIX_SIZE = sizeof RUN_PREFIX - 1;
constexpr size_t RUN_SIZE = 16;
constexpr size_t SIDECAR_HEAD = 24;  // up to the end of the sequence number

struct ThisRun {
    std::string id;
    int lock = -1;
    uint64_t sequence = 0;  // of the last autosave written
    int written = 0;
    bool markWritten = false;
    bool failureTold = false;
};
ThisRun thisRun;
std::string nextIdentity;  // set by a test

// The run whose autosave is offered, locked until the offer is answered.
struct OfferedRun {
    std::string id;
    int lock = -1;
};
OfferedRun offeredRun;

std::string markPath(const std::string& run) { return autosaveRunDirectory(run) + "/" + MARK_NAME; }
std::string lockPath(const std::string& run) { return autosaveRunDirectory(run) + "/" + LOCK_NAME; }

bool isRunIdentity(const std::string& text) {
    return text.size() == RUN_SIZE &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
}

// The runs that have folders in the autosave directory.
std::vector<std::string> runsThere() {
    std::vector<std::string> runs;
    std::string directory = autosaveDirectory();
    if (directory.empty()) return runs;
    for (const std::string& name : directoryNames(directory))
        if (name.compare(0, RUN_PREFIX_SIZE, RUN_PREFIX) == 0 && isRunIdentity(name.substr(RUN_PREFIX_SIZE)))
            runs.push_back(name.substr(RUN_PREFIX_SIZE));
    return runs;
}

// Reads at most `room` bytes of the file at `path`; -1 when it cannot be opened.
long readStart(const std::string& path, uint8_t* bytes, size_t room) {
    OFSTRUCT record;
    HFILE file = OpenFile(path.c_str(), &record, OF_READ);
    if (file == HFILE_ERROR) return -1;
    UINT got = _lread(file, bytes, UINT(room));
    _lclose(file);
    return got == (UINT)HFILE_ERROR ? -1 : long(got);
}

// Whether the run's mark is there and whole.
bool markLeft(const std::string& run) {
    char text[sizeof MARK_TEXT + 1] = {};
    long got = readStart(markPath(run), reinterpret_cast<uint8_t*>(text), sizeof MARK_TEXT);
    return got == long(sizeof MARK_TEXT - 1) && std::strcmp(text, MARK_TEXT) == 0;
}

// The sequence number in the head of a slot's sidecar, 0 when there is none to read. Used only to
// order the slots; the slot that is taken is read whole and checked.
uint64_t slotSequence(const std::string& run, int slot) {
    uint8_t head[SIDECAR_HEAD] = {};
    long got = readStart(historySidecarPath(autosavePath(run, slot)), head, sizeof head);
    if (got != long(sizeof head) || std::memcmp(head, "QUBH", 4) != 0 || get16(head + 4) != 2) return 0;
    return uint64_t(get32(head + 16)) | uint64_t(get32(head + 20)) << 32;
}

uint64_t newestSequence(const std::string& run) {
    uint64_t newest = 0;
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) newest = std::max(newest, slotSequence(run, slot));
    return newest;
}

// A slot that is a whole save, with its history when the sidecar belongs to it.
struct SlotRead {
    GameState state;
    uint8_t bytes[SAVE_FILE_SIZE + 1];
    std::vector<HistoryRow> history;
    HistoryTag tag;
    bool historyOfIt = false;
    std::vector<uint8_t> challenge;  // the challenge sidecar beside it, when it is the save's
};

bool readSlot(const std::string& run, int slot, SlotRead& read) {
    long got = readStart(autosavePath(run, slot), read.bytes, sizeof read.bytes);
    if (got < 0 || checkSaveFile(read.bytes, got, read.state) != nullptr) return false;
    bool found = false;
    HistoryReading reading = readHistoryFile(historySidecarPath(autosavePath(run, slot)), read.bytes,
                                             read.history, &read.tag, found);
    read.historyOfIt = found && (reading == HistoryReading::TAKEN || reading == HistoryReading::CUT_SHORT) &&
                       read.tag.run == run;
    if (!read.historyOfIt) read.history.clear();
    read.challenge = challengeSidecarOf(autosavePath(run, slot), read.bytes);
    return true;
}

// The newest slot of the run that can be used: by the sequence numbers, the first whole save
// whose history belongs to it; failing that, the first whole save at all.
bool newestUsableSlot(const std::string& run, SlotRead& best, uint64_t& sequence) {
    std::vector<std::pair<uint64_t, int>> slots;
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) slots.emplace_back(slotSequence(run, slot), slot);
    std::sort(slots.rbegin(), slots.rend());
    bool fallback = false;
    SlotRead read;
    for (const auto& [order, slot] : slots) {
        if (!readSlot(run, slot, read)) continue;
        if (read.historyOfIt) {
            best = read;
            sequence = read.tag.sequence;
            return true;
        }
        if (!fallback) {
            best = read;
            sequence = 0;
            fallback = true;
        }
    }
    return fallback;
}

void removeRunFolder(const std::string& run) {
    std::string folder = autosaveRunDirectory(run);
    for (const std::string& name : directoryNames(folder)) removeFile(folder + "/" + name);
    removeEmptyDirectory(folder);
}

// A new run's first autosave: its identity and folder, its lock, a sequence number above every
// autosave there is, and the folders of the oldest runs that have ended beyond those kept.
bool beginThisRun() {
    std::vector<std::pair<uint64_t, std::string>> others;
    uint64_t newest = 0;
    for (const std::string& run : runsThere()) {
        uint64_t sequence = newestSequence(run);
        newest = std::max(newest, sequence);
        others.emplace_back(sequence, run);
    }
    std::string id = nextIdentity.empty() ? newRunIdentity() : nextIdentity;
    nextIdentity.clear();
    if (!makeDirectories(autosaveRunDirectory(id))) return false;
    LockTaken taken;
    int lock = takeFileLock(lockPath(id), &taken);
    if (lock < 0) return false;
    thisRun.id = id;
    thisRun.lock = lock;
    thisRun.sequence = newest;
    std::sort(others.rbegin(), others.rend());
    for (size_t i = AUTOSAVE_RUNS_KEPT; i < others.size(); ++i) {
        const std::string& run = others[i].second;
        int theirs = takeFileLock(lockPath(run), &taken);
        if (theirs < 0) continue;  // it still runs
        removeRunFolder(run);
        releaseFileLock(theirs);
    }
    return true;
}

int64_t writeAutosave() {
    if (autosaveDirectory().empty()) return -1;
    if (thisRun.id.empty() && !beginThisRun()) return 0;
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(game, bytes);
    HistoryTag tag;
    tag.sequence = thisRun.sequence + 1;
    tag.run = thisRun.id;
    std::vector<uint8_t> history = encodeHistory(companyHistory, bytes, tag);
    // The next slot of the ring; one that cannot be written is passed over for the one after.
    bool written = false;
    std::string path;
    for (int tries = 0; tries < AUTOSAVE_RING && !written; ++tries) {
        path = autosavePath(thisRun.id, thisRun.written % AUTOSAVE_RING);
        const std::string sidecar = historySidecarPath(path);
        // What is no regular file (a directory, a FIFO, a link) is never written over.
        written = fileModifiedTime(path) != FILE_NOT_REGULAR && fileModifiedTime(sidecar) != FILE_NOT_REGULAR &&
                  writeFileReplacing(path.c_str(), bytes, sizeof bytes) &&
                  writeFileReplacing(sidecar.c_str(), history.data(), history.size());
        ++thisRun.written;
    }
    if (!written) return 0;
    // The challenge the company plays goes beside the slot (a slot of the open game keeps none);
    // a slot whose challenge could not be written still resumes the company, in the open game.
    writeChallengeBesideQuietly(path, bytes);
    thisRun.sequence = tag.sequence;
    if (!thisRun.markWritten)
        thisRun.markWritten = writeFileReplacing(markPath(thisRun.id).c_str(), MARK_TEXT, sizeof MARK_TEXT - 1);
    return 1;
}

const char* ordinal(int quarter) {
    static const char* const SUFFIXES[4] = {"1st", "2nd", "3rd", "4th"};
    return quarter >= 1 && quarter <= 4 ? SUFFIXES[quarter - 1] : "";
}

std::string companyOf(const GameState& state) {
    char company[sizeof state.companyName + 1] = {};
    std::memcpy(company, state.companyName, sizeof state.companyName);
    return company;
}

void letOfferedRunGo() {
    releaseFileLock(offeredRun.lock);
    offeredRun = OfferedRun{};
}

// The offer as the bytes of one step: the run, the save, then its history as a sidecar; when the
// save plays a challenge, its challenge sidecar follows, and one byte last says how long that is.
std::vector<uint8_t> offerBytes(const std::string& run, const SlotRead& read) {
    std::vector<uint8_t> bytes(run.begin(), run.end());
    bytes.insert(bytes.end(), read.bytes, read.bytes + SAVE_FILE_SIZE);
    std::vector<uint8_t> history = encodeHistory(read.history, read.bytes);
    bytes.insert(bytes.end(), history.begin(), history.end());
    if (!read.challenge.empty() && read.challenge.size() < 256) {
        bytes.insert(bytes.end(), read.challenge.begin(), read.challenge.end());
        bytes.push_back(uint8_t(read.challenge.size()));
    }
    return bytes;
}

int64_t findOffer(std::vector<uint8_t>& bytes) {
    letOfferedRunGo();
    std::string chosen;
    uint64_t chosenSequence = 0;
    SlotRead chosenRead;
    int chosenLock = -1;
    for (const std::string& run : runsThere()) {
        if (run == thisRun.id || !markLeft(run)) continue;
        LockTaken taken;
        int lock = takeFileLock(lockPath(run), &taken);
        if (lock < 0) continue;  // that run still runs, in another copy of the program
        SlotRead read;
        uint64_t sequence = 0;
        if (newestUsableSlot(run, read, sequence) && (chosen.empty() || sequence > chosenSequence)) {
            releaseFileLock(chosenLock);
            chosen = run;
            chosenSequence = sequence;
            chosenRead = read;
            chosenLock = lock;
        } else {
            releaseFileLock(lock);
        }
    }
    if (chosen.empty()) return 0;
    offeredRun.id = chosen;
    offeredRun.lock = chosenLock;
    bytes = offerBytes(chosen, chosenRead);
    return 1;
}

std::string listingLine(const AutosaveEntry& e) {
    std::string company = e.company;
    for (char& c : company)
        if (c == '\t' || c == '\n') c = ' ';
    return e.path + '\t' + e.run + '\t' + std::to_string(e.sequence) + '\t' + company + '\t' +
           std::to_string(e.year) + '\t' + std::to_string(e.quarter) + '\t' + (e.running ? "1" : "0") + '\t' +
           (e.damaged ? "1" : "0") + '\n';
}

bool parseListingLine(const std::string& line, AutosaveEntry& e) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t') fields.emplace_back();
        else fields.back() += c;
    }
    if (fields.size() != 8) return false;
    e.path = fields[0];
    e.run = fields[1];
    e.sequence = std::strtoull(fields[2].c_str(), nullptr, 10);
    e.company = fields[3];
    e.year = std::atoi(fields[4].c_str());
    e.quarter = std::atoi(fields[5].c_str());
    e.running = fields[6] == "1";
    e.damaged = fields[7] == "1";
    return true;
}

}  // namespace

std::string autosaveDirectory() {
    std::string data = userDataDirectory();
    return data.empty() ? "" : data + "/autosave";
}

std::string autosaveRunDirectory(const std::string& run) {
    return autosaveDirectory() + "/" + RUN_PREFIX + run;
}

std::string autosavePath(const std::string& run, int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "/autosave-%02d.QUB", slot + 1);
    return autosaveRunDirectory(run) + name;
}

std::string autosaveRunIdentity() { return thisRun.id; }
void setNextAutosaveRunIdentity(const std::string& run) { nextIdentity = run; }

bool autosaveNow(HWND window) {
    std::vector<uint8_t> folder;
    int64_t written = runStep(RunStep::AUTOSAVE, folder, [](std::vector<uint8_t>& bytes) {
        std::string directory = autosaveDirectory();
        bytes.assign(directory.begin(), directory.end());
        return writeAutosave();
    });
    if (written == 1) return true;
    if (written == 0 && !thisRun.failureTold) {
        thisRun.failureTold = true;
        std::string directory(folder.begin(), folder.end());
        showFileError(window, "Cannot Autosave To %s", directory.c_str());
    }
    return false;
}

void clearResumeMark() {
    std::vector<uint8_t> none;
    runStep(RunStep::RUN_ENDED, none, [](std::vector<uint8_t>&) -> int64_t {
        if (!thisRun.id.empty()) removeFile(markPath(thisRun.id));
        return 0;
    });
    thisRun.markWritten = false;
}

void startAutosaveRun() {
    releaseFileLock(thisRun.lock);
    letOfferedRunGo();
    thisRun = ThisRun{};
}

std::vector<AutosaveEntry> listAutosaves() {
    std::vector<uint8_t> text;
    runStep(RunStep::AUTOSAVE_LIST, text, [](std::vector<uint8_t>& bytes) -> int64_t {
        std::vector<AutosaveEntry> found;
        for (const std::string& run : runsThere()) {
            LockTaken taken;
            int lock = run == thisRun.id ? -1 : takeFileLock(lockPath(run), &taken);
            bool running = run == thisRun.id || lock < 0;
            releaseFileLock(lock);
            for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
                if (fileModifiedTime(autosavePath(run, slot)) < 0) continue;
                SlotRead read;
                AutosaveEntry e;
                e.damaged = !readSlot(run, slot, read);
                e.path = autosavePath(run, slot);
                e.run = run;
                e.sequence = slotSequence(run, slot);
                if (!e.damaged) {
                    e.company = companyOf(read.state);
                    e.year = read.state.year;
                    e.quarter = read.state.quarter;
                }
                e.running = running;
                found.push_back(e);
            }
        }
        std::stable_sort(found.begin(), found.end(), [](const AutosaveEntry& a, const AutosaveEntry& b) {
            return a.sequence > b.sequence;
        });
        std::string all;
        for (const AutosaveEntry& e : found) all += listingLine(e);
        bytes.assign(all.begin(), all.end());
        return int64_t(found.size());
    });
    std::vector<AutosaveEntry> entries;
    std::string line;
    for (uint8_t c : text) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        AutosaveEntry e;
        if (parseListingLine(line, e)) entries.push_back(e);
        line.clear();
    }
    return entries;
}

bool resumeOffer(GameState& offered, std::vector<HistoryRow>& history, std::string& challengeKey) {
    std::vector<uint8_t> bytes;
    if (runStep(RunStep::RESUME_OFFER, bytes, findOffer) != 1) return false;
    if (bytes.size() < RUN_SIZE + SAVE_FILE_SIZE) return false;
    const uint8_t* save = bytes.data() + RUN_SIZE;
    if (checkSaveFile(save, SAVE_FILE_SIZE, offered) != nullptr) return false;
    history.clear();
    challengeKey.clear();
    std::vector<HistoryRow> rows;
    const size_t historyAt = RUN_SIZE + SAVE_FILE_SIZE;
    size_t historySize = bytes.size() - historyAt;
    // A history taken whole has nothing after it; else a challenge sidecar may end the offer.
    if (decodeHistory(bytes.data() + historyAt, historySize, save, rows) != HistoryReading::TAKEN &&
        historySize > 1) {
        const size_t tail = bytes.back();
        if (tail > 0 && tail + 1 <= historySize) {
            historySize -= tail + 1;
            char key[CHALLENGE_KEY_SIZE] = {};
            if (decodeChallengeSidecar(bytes.data() + historyAt + historySize, tail, save, key) ==
                ChallengeReading::TAKEN)
                challengeKey = key;
        }
        rows.clear();
        if (decodeHistory(bytes.data() + historyAt, historySize, save, rows) != HistoryReading::TAKEN) rows.clear();
    }
    history = std::move(rows);
    return true;
}

bool offerResume() {
    GameState offered;
    std::vector<HistoryRow> history;
    std::string challenge;
    if (!resumeOffer(offered, history, challenge)) return false;
    std::string company = companyOf(offered);
    char question[sizeof offered.companyName + 64];
    std::snprintf(question, sizeof question, "Resume %s, %d %s Quarter",
                  company.empty() ? "(Untitled)" : company.c_str(), int(offered.year), ordinal(offered.quarter));
    const bool yes = MessageBox(0, question, "Quberon", MB_YESNO | MB_ICONQUESTION) == IDYES;
    std::vector<uint8_t> none;
    runStep(RunStep::RESUME_ANSWER, none, [](std::vector<uint8_t>&) -> int64_t {
        if (!offeredRun.id.empty()) removeFile(markPath(offeredRun.id));
        letOfferedRunGo();
        return 0;
    });
    if (!yes) return false;
    game = offered;
    companyHistory = std::move(history);
    takeUpChallenge(challenge.c_str());
    return true;
}
