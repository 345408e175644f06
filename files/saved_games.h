// Saved games: the File commands, the window title that names the current file, the save
// question, loading and saving the record as a ".QUB" file, and the two file dialogs.
#pragma once

#include <string>

#include <cstddef>
#include <cstdint>

#include "platform/file_io.h"
#include "platform/types.h"
#include "res/ids/menu_main.h"

// The File menu's command codes, and the initialisation the main window asks for at creation.
enum : int16_t {
    FILE_NEW = CMD_NEW,
    FILE_OPEN = CMD_OPEN,
    FILE_CLOSE = CMD_CLOSE,
    FILE_SAVE = CMD_SAVE,
    FILE_SAVE_AS = CMD_SAVE_AS,
    FILE_QUIT = CMD_QUIT,
    FILE_INIT = 108,  // not in the menu: the main window's creation
};

// The name box of the dialogs takes at most this many characters.
constexpr int FILE_NAME_LIMIT = 80;
// A typed pattern, a directory and the default pattern fit whole.
constexpr int FILE_PATTERN_SIZE = OFS_MAXPATHNAME;
constexpr int CURRENT_FILE_NAME_SIZE = 128;
constexpr int DIALOG_FILE_NAME_SIZE = OFS_MAXPATHNAME;

// The saved-games state of the run (not saved).
struct SavedGameFiles {
    char currentFileName[CURRENT_FILE_NAME_SIZE] = {};  // bare name of the last opened/saved game
    char currentFilePath[OFS_MAXPATHNAME] = {};         // its full path, where "&Save" writes
    int16_t hasFileName = 0;                            // 1 once opened from or saved to a file
    char filePattern[FILE_PATTERN_SIZE] = "*.QUB";      // what the dialogs list, "*.QUB" at first
    char defaultExtension[8] = ".QUB";
    char dialogFileName[DIALOG_FILE_NAME_SIZE] = {};    // the name a dialog returns
    int16_t fileExisted = 0;                            // the save dialog found the file already there
};
// The run's one saved-games state.
SavedGameFiles& savedGameFiles();

// Runs one File command; returns 0, except for Quit: 1 when the program shall end, 0 on Cancel and
// when Yes to the save question did not get the game onto disk (a failed write, Save As cancelled).
int16_t fileCommand(int16_t code, HINSTANCE instance, HWND window);
// "Quberon - <name>", or "Quberon - (Untitled)" for an empty name.
void setFileTitle(HWND window, const char* name);
// A company that came from a file or an autosave is shown: the "Public Offering" item as its
// years allow, the whole window repainted.
void showLoadedGame(HWND window);
// File > New without its menu: the save question (false on Cancel), then an untitled new company
// in the open game, in its year's economy, the window repainted.
bool startNewCompany(HINSTANCE instance, HWND window);
// "Save current changes: <name>"; Yes saves (command 104) first. Returns IDYES, IDNO or IDCANCEL.
int askSaveChanges(HINSTANCE instance, HWND window, const char* name);

// Load and save through an open-file record; `name` receives the chosen bare name (it holds
// DIALOG_FILE_NAME_SIZE bytes). Each returns 1 on success, 0 otherwise; loadGame returns 2 when
// the open dialog led to an autosave that was loaded instead, as an untitled company.
int16_t loadGame(HINSTANCE instance, HWND window, OFSTRUCT* record, char* name, int16_t withDialog);
int16_t saveGame(HINSTANCE instance, HWND window, OFSTRUCT* record, char* name, int16_t withDialog);

// The save dialog for a file of `pattern`, then "Replace Existing <name>" when the chosen file is
// there already (`existed` says whether it was). 1 when the player chose a file to write.
int16_t chooseFileToWrite(HINSTANCE instance, HWND window, const char* pattern,
                          const char* extension, OFSTRUCT* record, char* name, int16_t* existed);
// Writes `size` bytes over the chosen file the safe way. On failure the placeholder a new name
// left goes again, the player is told "Cannot Create File <name>", and false is returned.
bool writeChosenFile(HWND window, OFSTRUCT* record, const char* name, int16_t existed,
                     const void* data, size_t size);

// The two dialogs: 1 for a chosen file (its bare name copied into `name`, its full path in the
// record), 0 for Cancel; the open dialog answers 2 when the player asked for the autosaves.
int16_t runOpenDialog(HINSTANCE instance, HWND owner, const char* pattern, const char* extension,
                      OFSTRUCT* record, char* name, UINT kinds);
int16_t runSaveDialog(HINSTANCE instance, HWND owner, const char* pattern, const char* extension,
                      OFSTRUCT* record, char* name, int16_t* existed);
BOOL FILEOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FILESAVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Formats `format` with `name` and shows it with the exclamation mark, captioned "Quberon".
void showFileError(HWND window, const char* format, const char* name);
// Opens the autosave at `path` as an untitled company (its history and challenge with it); a file
// that cannot be read or used is told and nothing changes. True when the company was loaded.
bool openAutosaveAsUntitled(HWND window, const std::string& path);

// First and last occurrence of a character, stepping whole (UTF-8) characters; nullptr if absent.
const char* findChar(const char* text, char wanted);
const char* findLastChar(const char* text, char wanted);
