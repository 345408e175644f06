// The File commands and the title that names the current file, and loading and saving the game
// record as its 3640 file bytes. A save replaces the old file only once the new one is whole; a
// load takes a file only when it is whole and every field that indexes or bounds something fits.
#include "files/saved_games.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "files/autosave.h"
#include "files/challenge_file.h"
#include "files/history_file.h"
#include "files/load_autosave.h"
#include "files/save_check.h"
#include "platform/win16.h"
#include "sim/challenge.h"
#include "sim/economy.h"
#include "sim/game_state.h"

SavedGameFiles& savedGameFiles() {
    static SavedGameFiles files;
    return files;
}

namespace {

constexpr const char* PRODUCT = "Quberon";
constexpr const char* UNTITLED = "(Untitled)";

const char* shownName(const char* name) { return (name && *name) ? name : UNTITLED; }

// Keeps as much of the name as fits, in whole characters.
void copyName(char* out, size_t size, const char* name) {
    size_t length = std::strlen(name);
    if (length >= size) length = (size_t)(AnsiPrev(name, name + size) - name);
    std::memcpy(out, name, length);
    out[length] = 0;
}

void rememberFileName(HWND window, const char* name, const OFSTRUCT& record) {
    copyName(savedGameFiles().currentFileName, sizeof savedGameFiles().currentFileName, name);
    std::memcpy(savedGameFiles().currentFilePath, record.szPathName, sizeof savedGameFiles().currentFilePath);
    setFileTitle(window, savedGameFiles().currentFileName);
    savedGameFiles().hasFileName = 1;
}

void forgetFileName(HWND window) {
    savedGameFiles().currentFileName[0] = 0;
    savedGameFiles().currentFilePath[0] = 0;
    setFileTitle(window, savedGameFiles().currentFileName);
    savedGameFiles().hasFileName = 0;
}

// "Public Offering" is offered to a private company with more than two profitable years.
void setPublicOfferingItem(HWND window) {
    bool offered = game.isPublic == 0 && game.profitableYears > 2;
    EnableMenuItem(GetMenu(window), CMD_EVENT_PUBLIC_OFFERING, MF_BYCOMMAND | (offered ? MF_ENABLED : MF_GRAYED));
}

void newGame(HINSTANCE instance, HWND window) { startNewCompany(instance, window); }

}  // namespace

bool startNewCompany(HINSTANCE instance, HWND window) {
    if (askSaveChanges(instance, window, savedGameFiles().currentFileName) == IDCANCEL) return false;
    forgetFileName(window);
    endChallenge();
    initGameState();
    // The new company works in the economy of its year at once, as the first one does when the
    // main window is created; without this it would trade at a price index of 1 in an empty
    // market until its first quarter closed.
    loadEconomy(0);
    setPublicOfferingItem(window);
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

namespace {

void openGame(HINSTANCE instance, HWND window) {
    if (askSaveChanges(instance, window, savedGameFiles().currentFileName) == IDCANCEL) return;
    OFSTRUCT record;
    char chosen[DIALOG_FILE_NAME_SIZE] = "";
    if (loadGame(instance, window, &record, chosen, 1) != 1) return;
    rememberFileName(window, chosen, record);
}

bool saveGameAs(HINSTANCE instance, HWND window) {
    OFSTRUCT record;
    char chosen[DIALOG_FILE_NAME_SIZE] = "";
    if (!saveGame(instance, window, &record, chosen, 1)) return false;
    rememberFileName(window, chosen, record);
    return true;
}

// Whether the last "&Save" wrote the game, under its name or through Save As.
bool lastSaveWritten = false;

bool saveUnderNameOrAs(HINSTANCE instance, HWND window) {
    OFSTRUCT record;
    if (savedGameFiles().hasFileName && saveGame(instance, window, &record, savedGameFiles().currentFileName, 0)) return true;
    return saveGameAs(instance, window);
}

// After Yes the program ends only once the game is on disk: a failed write or a cancelled Save As
// returns to the game instead of throwing it away.
int16_t quitAfterSaveQuestion(HINSTANCE instance, HWND window) {
    lastSaveWritten = false;
    int answer = askSaveChanges(instance, window, savedGameFiles().currentFileName);
    if (answer == IDCANCEL) return 0;
    if (answer == IDYES && !lastSaveWritten) return 0;
    return 1;
}

// Reads the whole file of the record, and one byte more to tell a longer file apart.
long readSaveFile(OFSTRUCT* record, uint8_t* bytes, size_t room) {
    HFILE file = OpenFile(nullptr, record, OF_REOPEN | OF_READ);
    if (file == HFILE_ERROR) return -1;
    UINT got = _lread(file, bytes, (UINT)room);
    _lclose(file);
    return got == (UINT)HFILE_ERROR ? -1 : (long)got;  // a read error is no short file
}

// The placeholder the save dialog made for a new name goes again when nothing could be written.
void removeEmptyPlaceholder(OFSTRUCT* record) {
    HFILE file = OpenFile(nullptr, record, OF_REOPEN | OF_READ);
    if (file == HFILE_ERROR) return;
    uint8_t probe;
    UINT got = _lread(file, &probe, 1);
    _lclose(file);
    if (got == 0) OpenFile(nullptr, record, OF_REOPEN | OF_DELETE);
}

// "&Save" writes the file that was opened or saved, wherever it lies, and never a file of the
// same name in whatever directory has become current since.
const char* savedPath(const char* name) {
    return (name == savedGameFiles().currentFileName && savedGameFiles().currentFilePath[0]) ? savedGameFiles().currentFilePath : name;
}

}  // namespace

void setFileTitle(HWND window, const char* name) {
    const std::string title = std::string(PRODUCT) + " - " + shownName(name);
    SetWindowText(window, title.c_str());
}

void showLoadedGame(HWND window) {
    setPublicOfferingItem(window);
    InvalidateRect(window, nullptr, TRUE);
}

int askSaveChanges(HINSTANCE instance, HWND window, const char* name) {
    char text[CURRENT_FILE_NAME_SIZE + 32];
    std::snprintf(text, sizeof text, "Save current changes: %s", shownName(name));
    int answer = MessageBox(window, text, PRODUCT, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) fileCommand(FILE_SAVE, instance, window);
    return answer;
}

void showFileError(HWND window, const char* format, const char* name) {
    char text[DIALOG_FILE_NAME_SIZE + 64];
    std::snprintf(text, sizeof text, format, name);
    MessageBox(window, text, PRODUCT, MB_OK | MB_ICONEXCLAMATION);
}

int16_t fileCommand(int16_t code, HINSTANCE instance, HWND window) {
    switch (code) {
    case FILE_INIT:
        forgetFileName(window);
        return 0;
    case FILE_NEW:
        newGame(instance, window);
        return 0;
    case FILE_OPEN:
    case FILE_CLOSE:
        openGame(instance, window);
        return 0;
    case FILE_SAVE:
        lastSaveWritten = saveUnderNameOrAs(instance, window);
        return 0;
    case FILE_SAVE_AS:
        saveGameAs(instance, window);
        return 0;
    case FILE_QUIT:
        return quitAfterSaveQuestion(instance, window);
    }
    return 0;
}

int16_t loadGame(HINSTANCE instance, HWND window, OFSTRUCT* record, char* name, int16_t withDialog) {
    if (withDialog) {
        int16_t answer = runOpenDialog(instance, window, "*.QUB", ".QUB", record, name, DDL_DIRECTORY | DDL_DRIVES);
        if (answer == 2) return loadAutosaveCommand(instance, window, false) ? 2 : 0;
        if (answer != 1) return 0;
    } else if (OpenFile(name, record, OF_PARSE) == HFILE_ERROR) {
        showFileError(window, "Cannot Open File %s", name);
        return 0;
    }
    uint8_t bytes[SAVE_FILE_SIZE + 1];
    long got = readSaveFile(record, bytes, sizeof bytes);
    if (got < 0) {
        showFileError(window, "Cannot Open File %s", name);
        return 0;
    }
    GameState loaded;
    const char* refusal = checkSaveFile(bytes, got, loaded);
    if (refusal) {
        showFileError(window, refusal, name);
        return 0;
    }
    game = loaded;
    loadHistoryBeside(window, record->szPathName, bytes);
    loadChallengeBeside(window, record->szPathName, bytes);
    showLoadedGame(window);
    return 1;
}

bool openAutosaveAsUntitled(HWND window, const std::string& path) {
    OFSTRUCT record;
    if (OpenFile(path.c_str(), &record, OF_PARSE) == HFILE_ERROR) {
        showFileError(window, "Cannot Open File %s", path.c_str());
        return false;
    }
    uint8_t bytes[SAVE_FILE_SIZE + 1];
    long got = readSaveFile(&record, bytes, sizeof bytes);
    GameState loaded;
    const char* refusal = got < 0 ? "Cannot Open File %s" : checkSaveFile(bytes, got, loaded);
    if (refusal) {
        showFileError(window, refusal, path.c_str());
        return false;
    }
    game = loaded;
    loadHistoryBeside(window, record.szPathName, bytes);
    loadChallengeBeside(window, record.szPathName, bytes);
    forgetFileName(window);
    showLoadedGame(window);
    return true;
}

int16_t chooseFileToWrite(HINSTANCE instance, HWND window, const char* pattern,
                          const char* extension, OFSTRUCT* record, char* name, int16_t* existed) {
    if (!runSaveDialog(instance, window, pattern, extension, record, name, existed)) return 0;
    if (!*existed) return 1;
    char question[DIALOG_FILE_NAME_SIZE + 32];
    std::snprintf(question, sizeof question, "Replace Existing %s", name);
    return MessageBox(window, question, PRODUCT, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

bool writeChosenFile(HWND window, OFSTRUCT* record, const char* name, int16_t existed,
                     const void* data, size_t size) {
    if (writeFileReplacing(record->szPathName, data, size)) return true;
    if (!existed) removeEmptyPlaceholder(record);
    showFileError(window, "Cannot Create File %s", name);
    return false;
}

int16_t saveGame(HINSTANCE instance, HWND window, OFSTRUCT* record, char* name, int16_t withDialog) {
    int16_t existed = 1;
    if (withDialog) {
        int16_t chosen = chooseFileToWrite(instance, window, "*.QUB", ".QUB", record, name, &existed);
        savedGameFiles().fileExisted = existed;
        if (!chosen) return 0;
    } else if (OpenFile(savedPath(name), record, OF_PARSE) == HFILE_ERROR) {
        showFileError(window, "Cannot Create File %s", name);
        return 0;
    }
    uint8_t bytes[SAVE_FILE_SIZE];
    encodeGameState(game, bytes);
    if (!writeChosenFile(window, record, name, existed, bytes, sizeof bytes)) return 0;
    // The history goes beside the save only once the save is whole; its failure is told but
    // leaves the save as written.
    saveHistoryBeside(window, record->szPathName, bytes);
    saveChallengeBeside(window, record->szPathName, bytes);
    clearResumeMark();  // the player's own save holds the company now
    return 1;
}
