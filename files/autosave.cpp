// The autosave ring and the resume mark. The mark is one line naming the autosave it offers, so a
// mark that names anything else, or a file that is not a whole save, asks nothing.
#include "files/autosave.h"

#include <cstdio>
#include <cstring>

#include "files/save_check.h"
#include "files/saved_games.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"

namespace {

constexpr const char* MARK_NAME = "running";
constexpr const char* MARK_HEADER = "quberon-resume 1 ";

bool failureTold = false;

std::string markPath() {
    std::string directory = autosaveDirectory();
    return directory.empty() ? "" : directory + "/" + MARK_NAME;
}

void writeMark(int slot) {
    char line[64];
    int length = std::snprintf(line, sizeof line, "%sautosave-%02d.QUB\n", MARK_HEADER, slot + 1);
    writeFileReplacing(markPath().c_str(), line, size_t(length));
}

// The slot the mark names, or -1 for a missing or damaged mark.
int markedSlot() {
    std::string path = markPath();
    if (path.empty()) return -1;
    OFSTRUCT record;
    HFILE file = OpenFile(path.c_str(), &record, OF_READ);
    if (file == HFILE_ERROR) return -1;
    char line[64] = {};
    UINT got = _lread(file, line, sizeof line - 1);
    _lclose(file);
    if (got == (UINT)HFILE_ERROR) return -1;
    int number = 0;
    char end = 0;
    size_t header = std::strlen(MARK_HEADER);
    if (std::strncmp(line, MARK_HEADER, header) != 0) return -1;
    if (std::sscanf(line + header, "autosave-%2d.QUB%c", &number, &end) != 2 || end != '\n')
        return -1;
    return number >= 1 && number <= AUTOSAVE_RING ? number - 1 : -1;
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

int ringSlotToWrite(std::string (*pathOf)(int slot), int count) {
    int oldest = 0;
    int64_t oldestTime = INT64_MAX;
    for (int slot = 0; slot < count; ++slot) {
        int64_t written = fileModifiedTime(pathOf(slot));
        if (written < 0) return slot;
        if (written < oldestTime) {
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
    int slot = ringSlotToWrite(autosavePath, AUTOSAVE_RING);
    if (makeDirectories(directory) &&
        writeFileReplacing(autosavePath(slot).c_str(), bytes, sizeof bytes)) {
        writeMark(slot);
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
}

void startAutosaveRun() { failureTold = false; }

bool resumeOffer(GameState& offered) {
    int slot = markedSlot();
    uint8_t bytes[SAVE_FILE_SIZE + 1];
    return slot >= 0 && readAutosave(slot, offered, bytes);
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
