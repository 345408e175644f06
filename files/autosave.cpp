// The autosave ring and the resume mark. The mark is one fixed line, written once a run with its
// first autosave; it offers the newest autosave that is a whole save. A mark with anything else
// in it asks nothing.
#include "files/autosave.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "files/save_check.h"
#include "files/saved_games.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"

namespace {

constexpr const char* MARK_NAME = "running";
constexpr char MARK_TEXT[] = "quberon-resume 1\n";

bool failureTold = false;
bool markWritten = false;

std::string markPath() {
    std::string directory = autosaveDirectory();
    return directory.empty() ? "" : directory + "/" + MARK_NAME;
}

// Whether the mark is there and whole.
bool markLeft() {
    std::string path = markPath();
    if (path.empty()) return false;
    OFSTRUCT record;
    HFILE file = OpenFile(path.c_str(), &record, OF_READ);
    if (file == HFILE_ERROR) return false;
    char text[sizeof MARK_TEXT + 1] = {};
    UINT got = _lread(file, text, sizeof MARK_TEXT);
    _lclose(file);
    return got == sizeof MARK_TEXT - 1 && std::strcmp(text, MARK_TEXT) == 0;
}

bool readAutosave(int slot, GameState& offered, uint8_t* bytes) {
    OFSTRUCT record;
    HFILE file = OpenFile(autosavePath(slot).c_str(), &record, OF_READ);
    if (file == HFILE_ERROR) return false;
    UINT got = _lread(file, bytes, SAVE_FILE_SIZE + 1);
    _lclose(file);
    if (got == (UINT)HFILE_ERROR) return false;
    return checkSaveFile(bytes, long(got), offered) == nullptr;
}

const char* ordinal(int quarter) {
    static const char* const SUFFIXES[4] = {"1st", "2nd", "3rd", "4th"};
    return quarter >= 1 && quarter <= 4 ? SUFFIXES[quarter - 1] : "";
}

}  // namespace

int ringSlotToWrite(std::string (*pathOf)(int slot), int count, const std::vector<int>& passedOver) {
    int oldest = -1;
    int64_t oldestTime = INT64_MAX;
    for (int slot = 0; slot < count; ++slot) {
        if (std::find(passedOver.begin(), passedOver.end(), slot) != passedOver.end()) continue;
        int64_t written = fileModifiedTime(pathOf(slot));
        if (written == FILE_MISSING) return slot;
        if (written >= 0 && written < oldestTime) {
            oldestTime = written;
            oldest = slot;
        }
    }
    return oldest;
}

std::string autosaveDirectory() {
    std::string data = userDataDirectory();
    return data.empty() ? "" : data + "/autosave";
}

std::string autosavePath(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "/autosave-%02d.QUB", slot + 1);
    return autosaveDirectory() + name;
}

bool autosaveNow(HWND window) {
    std::string directory = autosaveDirectory();
    if (directory.empty()) return false;
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(game, bytes);
    // A slot that cannot be written is passed over for the next, so one bad slot never stops
    // the ring.
    std::vector<int> failed;
    int slot = ringSlotToWrite(autosavePath, AUTOSAVE_RING);
    if (makeDirectories(directory))
        for (; slot >= 0; failed.push_back(slot), slot = ringSlotToWrite(autosavePath, AUTOSAVE_RING, failed))
            if (writeFileReplacing(autosavePath(slot).c_str(), bytes, sizeof bytes)) {
                if (!markWritten)
                    markWritten = writeFileReplacing(markPath().c_str(), MARK_TEXT, sizeof MARK_TEXT - 1);
                return true;
            }
    if (!failureTold) {
        failureTold = true;
        showFileError(window, "Cannot Autosave To %s", directory.c_str());
    }
    return false;
}

void clearResumeMark() {
    std::string path = markPath();
    if (!path.empty()) removeFile(path);
    markWritten = false;
}

void startAutosaveRun() {
    failureTold = false;
    markWritten = false;
}

bool resumeOffer(GameState& offered) {
    if (!markLeft()) return false;
    // The newest autosave that is a whole save; older ones stand in for a damaged newest.
    std::vector<std::pair<int64_t, int>> slots;
    for (int slot = 0; slot < AUTOSAVE_RING; ++slot) {
        int64_t written = fileModifiedTime(autosavePath(slot));
        if (written >= 0) slots.emplace_back(written, slot);
    }
    std::sort(slots.rbegin(), slots.rend());
    uint8_t bytes[SAVE_FILE_SIZE + 1];
    for (const auto& [written, slot] : slots)
        if (readAutosave(slot, offered, bytes)) return true;
    return false;
}

bool offerResume() {
    GameState offered;
    if (!resumeOffer(offered)) return false;
    char company[sizeof offered.companyName + 1] = {};
    std::memcpy(company, offered.companyName, sizeof offered.companyName);
    char question[sizeof company + 64];
    std::snprintf(question, sizeof question, "Resume %s, %d %s Quarter",
                  company[0] ? company : "(Untitled)", int(offered.year), ordinal(offered.quarter));
    if (MessageBox(0, question, "Quberon", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        clearResumeMark();
        return false;
    }
    game = offered;
    return true;
}
