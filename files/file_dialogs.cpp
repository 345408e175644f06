// The open and save dialogs: listing and navigating directories, finding a typed name with or
// without the default extension, and resolving the chosen file into the caller's open-file record.
#include <cstring>
#include <string>

#include "dialogs/run_dialog.h"
#include "files/saved_games.h"
#include "platform/win16.h"
#include "res/ids/dialogs_files.h"


namespace {


// What the running dialog fills and lists; set by runOpenDialog and runSaveDialog.
OFSTRUCT* dialogRecord;
// The entry kinds DlgDirList puts in the open dialog's list; the save dialog has no list and
// leaves this alone.
UINT listKinds;
// pressSave writes through this without a test, so runSaveDialog points it at a local when its
// caller passes null.
int16_t* existedFlag;

// Refuses a text that does not fit instead of cutting it, and then leaves `out` untouched. The
// terminator needs its place: 12 characters take a size of 13.
bool copyText(char* out, size_t size, const std::string& text) {
    if (text.size() >= size) return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

std::string nameBoxText(HWND dialog) {
    char text[OFS_MAXPATHNAME];
    GetDlgItemText(dialog, FILE_NAME_BOX, text, sizeof text);
    return text;
}

// The part of a full path after its last slash.
const char* bareName(const char* path) {
    const char* slash = findLastChar(path, '/');
    return slash ? slash + 1 : path;
}

// Takes the name from dialogRecord, so an OpenFile call that filled the record with the chosen
// file must come directly before. The 1 given to EndDialog is what the run functions report as a
// choice.
void returnChosenFile(HWND dialog) {
    OemToAnsi(bareName(dialogRecord->szPathName), savedGameFiles().dialogFileName);
    EndDialog(dialog, 1);
}

// Serves both dialogs: IDOK is the Open button in one and the Save button in the other, and it
// stays disabled while the name is empty.
void enableOpenButton(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLength(GetDlgItem(dialog, FILE_NAME_BOX)) > 0);
}

// Lists a pattern (with an optional directory part, which becomes current) and makes what the
// listing leaves of it the new pattern.
bool listAsPattern(HWND dialog, const std::string& wanted) {
    // DlgDirList changes the text it is given, cutting off the directory part, so it works on a
    // copy.
    char text[FILE_PATTERN_SIZE];
    if (!copyText(text, sizeof text, wanted)) return false;
    // When the listing fails, the stored pattern and the name box keep what they had, and
    // pressOpen can go on to try the text as a file.
    if (!DlgDirList(dialog, text, FILE_LIST, FILE_DIRECTORY_TEXT, listKinds)) return false;
    copyText(savedGameFiles().filePattern, sizeof savedGameFiles().filePattern, text);
    SetDlgItemText(dialog, FILE_NAME_BOX, savedGameFiles().filePattern);
    return true;
}

// OF_EXIST only opens and closes the file, but it also fills dialogRecord with the full path,
// which returnChosenFile reads afterwards.
bool fileExists(const std::string& name) {
    return OpenFile(name.c_str(), dialogRecord, OF_EXIST) != HFILE_ERROR;
}

void pressOpen(HWND dialog) {
    std::string text = nameBoxText(dialog);
    if (text.empty()) {
        MessageBeep(0);
        return;
    }
    if (text.back() == '/') text += savedGameFiles().filePattern;
    if (findChar(text.c_str(), '*') || findChar(text.c_str(), '?')) {
        if (!listAsPattern(dialog, text)) MessageBeep(0);
        return;
    }
    if (listAsPattern(dialog, text + "/" + savedGameFiles().filePattern)) return;
    // The name as typed goes before the one with the extension, and the second lookup runs only if
    // the first fails, so the record holds the file that was found.
    if (fileExists(text) || fileExists(text + savedGameFiles().defaultExtension)) {
        returnChosenFile(dialog);
        return;
    }
    MessageBeep(0);
}

// The selected entry: TRUE with "name/" for a directory, FALSE with the file name.
BOOL selectedEntry(HWND dialog, char* out, int size) {
    return DlgDirSelectEx(dialog, out, size, FILE_LIST);
}

void selectionChanged(HWND dialog) {
    char entry[OFS_MAXPATHNAME];
    if (selectedEntry(dialog, entry, sizeof entry))
        SetDlgItemText(dialog, FILE_NAME_BOX, (std::string(entry) + savedGameFiles().filePattern).c_str());
    else
        SetDlgItemText(dialog, FILE_NAME_BOX, entry);
}

// A directory is entered at once; a file goes through the name box and pressOpen, so it is
// resolved just like a typed name.
void entryDoubleClicked(HWND dialog) {
    char entry[OFS_MAXPATHNAME];
    if (selectedEntry(dialog, entry, sizeof entry)) {
        std::string wanted = std::string(entry) + savedGameFiles().filePattern;
        char text[FILE_PATTERN_SIZE];
        if (copyText(text, sizeof text, wanted))
            DlgDirList(dialog, text, FILE_LIST, FILE_DIRECTORY_TEXT, listKinds);
        SetDlgItemText(dialog, FILE_NAME_BOX, savedGameFiles().filePattern);
        return;
    }
    if (!entry[0]) return;
    SetDlgItemText(dialog, FILE_NAME_BOX, entry);
    pressOpen(dialog);
}

// A name with a wildcard is refused: it would make a file that no listing can tell from a
// pattern.
bool hasWildcard(const char* text) { return findChar(text, '*') || findChar(text, '?'); }

void pressSave(HWND dialog) {
    std::string text = nameBoxText(dialog);
    // OF_PARSE only builds the full path in the record, without opening a file; the extension test
    // below needs that path.
    if (hasWildcard(text.c_str()) ||
        OpenFile(text.c_str(), dialogRecord, OF_PARSE) == HFILE_ERROR) {
        MessageBeep(0);
        return;
    }
    // Only the bare name is searched for a dot, so "v1.2/GAME" gets the extension although its
    // directory has one. "GAME.OLD" keeps its own.
    if (!findChar(bareName(dialogRecord->szPathName), '.')) text += savedGameFiles().defaultExtension;
    // An existing file is opened for writing and closed again with its content kept; a missing one
    // is created empty. Either way a path that cannot be written shows up while the dialog is
    // still open.
    if (OpenFile(text.c_str(), dialogRecord, OF_EXIST | OF_WRITE) != HFILE_ERROR) {
        *existedFlag = 1;
    } else if (OpenFile(text.c_str(), dialogRecord, OF_EXIST | OF_CREATE) != HFILE_ERROR) {
        *existedFlag = 0;
    } else {
        MessageBeep(0);
        return;
    }
    returnChosenFile(dialog);
}

// Runs after a cancelled dialog too, when the name may be left from an earlier choice, so callers
// must go by the result. strncpy adds no terminator to a text that fills the field, hence the last
// line.
void copyOut(char* name) {
    std::strncpy(name, savedGameFiles().dialogFileName, DIALOG_FILE_NAME_SIZE - 1);
    name[DIALOG_FILE_NAME_SIZE - 1] = 0;
}

// A file dialog may be opened from within another (the History window's export from a window
// reached while a file dialog is open): the inner one's settings go again when it ends, and the
// outer one finds its own as they were.
struct DialogScope {
    // The scope must be built before startDialog: a record already set is the sign that an outer
    // dialog is running.
    bool nested = dialogRecord != nullptr;
    OFSTRUCT* record = dialogRecord;
    UINT kinds = listKinds;
    int16_t* existed = existedFlag;
    char pattern[sizeof savedGameFiles().filePattern];
    char extension[sizeof savedGameFiles().defaultExtension];
    DialogScope() {
        std::memcpy(pattern, savedGameFiles().filePattern, sizeof pattern);
        std::memcpy(extension, savedGameFiles().defaultExtension, sizeof extension);
    }
    ~DialogScope() {
        // These go back in every case; after the outermost dialog the record is null again, which
        // the next scope's `nested` relies on.
        dialogRecord = record;
        listKinds = kinds;
        existedFlag = existed;
        // An outermost dialog leaves its pattern and extension standing in savedGameFiles().
        if (!nested) return;
        std::memcpy(savedGameFiles().filePattern, pattern, sizeof pattern);
        std::memcpy(savedGameFiles().defaultExtension, extension, sizeof extension);
    }
};

void startDialog(const char* pattern, const char* extension, OFSTRUCT* record) {
    std::strncpy(savedGameFiles().filePattern, pattern, sizeof savedGameFiles().filePattern - 1);
    savedGameFiles().filePattern[sizeof savedGameFiles().filePattern - 1] = 0;
    std::strncpy(savedGameFiles().defaultExtension, extension, sizeof savedGameFiles().defaultExtension - 1);
    savedGameFiles().defaultExtension[sizeof savedGameFiles().defaultExtension - 1] = 0;
    dialogRecord = record;
}

}  // namespace

// Steps by AnsiNext, so a byte inside a multi-byte character is not taken for `wanted`. The
// terminator itself is never found.
const char* findChar(const char* text, char wanted) {
    for (const char* p = text; *p; p = AnsiNext(p))
        if (*p == wanted) return p;
    return nullptr;
}

// Walks forward to the end and keeps the last match, since character boundaries are known only
// from the start of the text.
const char* findLastChar(const char* text, char wanted) {
    const char* found = nullptr;
    for (const char* p = text; *p; p = AnsiNext(p))
        if (*p == wanted) found = p;
    return found;
}

BOOL FILEOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(dialog, FILE_NAME_BOX, EM_LIMITTEXT, FILE_NAME_LIMIT, 0);
        DlgDirList(dialog, savedGameFiles().filePattern, FILE_LIST, FILE_DIRECTORY_TEXT, listKinds);
        SetDlgItemText(dialog, FILE_NAME_BOX, savedGameFiles().filePattern);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    // The notification code is in the high word of lParam, as in 16-bit Windows messages.
    WORD code = HIWORD(lParam);
    switch (wParam) {
    case FILE_NAME_BOX:
        if (code != EN_CHANGE) return FALSE;
        enableOpenButton(dialog);
        return TRUE;
    case FILE_LIST:
        if (code == LBN_SELCHANGE) selectionChanged(dialog);
        else if (code == LBN_DBLCLK) entryDoubleClicked(dialog);
        else return FALSE;
        return TRUE;
    case IDOK:
        pressOpen(dialog);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    // The result 2 asks for the autosaves instead of a file; the record then names no choice.
    case FILE_AUTOSAVES:
        EndDialog(dialog, 2);
        return TRUE;
    }
    return FALSE;
}

BOOL FILESAVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(dialog, FILE_NAME_BOX, EM_LIMITTEXT, FILE_NAME_LIMIT, 0);
        // List box 0 and kinds 0 leave only the current directory's text to be shown, with no
        // entries listed.
        DlgDirList(dialog, savedGameFiles().filePattern, 0, FILE_DIRECTORY_TEXT, 0);
        SetDlgItemText(dialog, FILE_NAME_BOX, savedGameFiles().filePattern);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (wParam) {
    case FILE_NAME_BOX:
        if (HIWORD(lParam) != EN_CHANGE) return FALSE;
        enableOpenButton(dialog);
        return TRUE;
    case IDOK:
        pressSave(dialog);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

int16_t runOpenDialog(HINSTANCE, HWND owner, const char* pattern, const char* extension,
                      OFSTRUCT* record, char* name, UINT kinds) {
    DialogScope scope;
    startDialog(pattern, extension, record);
    listKinds = kinds;
    int16_t result = runDialog("FILEOPEN", owner, FILEOPENDLGPROC);
    copyOut(name);
    // Any other result of runDialog counts as cancelled.
    return result == 1 || result == 2 ? result : 0;
}

int16_t runSaveDialog(HINSTANCE, HWND owner, const char* pattern, const char* extension,
                      OFSTRUCT* record, char* name, int16_t* existed) {
    // Declared before the scope so that it outlives it: the scope's destructor takes existedFlag
    // off this local before the local goes.
    int16_t ignored = 0;
    DialogScope scope;
    startDialog(pattern, extension, record);
    existedFlag = existed ? existed : &ignored;
    int16_t result = runDialog("FILESAVE", owner, FILESAVEDLGPROC);
    copyOut(name);
    return result == 1 ? 1 : 0;
}
