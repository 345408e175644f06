// The two file dialogs: "FILEOPEN" (name box, directory, list of files and directories, and a way
// to the autosaves) and "FILESAVE" (name box and directory), both placed over the middle of the
// main window; and "DIALOG_LOAD_AUTOSAVE", the list of the autosaves.
#include <iterator>

#include "platform/win16.h"
#include "res/ids/dialogs_files.h"

namespace {

constexpr DWORD FILE_DIALOG_STYLE =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_NOIDLEMSG;
constexpr DWORD LABEL = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD DIRECTORY = WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
constexpr DWORD NAME_BOX = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD BUTTON = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD DEFAULT_BUTTON = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;

const DialogItemTemplate fileOpenItems[] = {
    {"STATIC", "Open File &Name:", -1, 6, 6, 80, 10, LABEL},
    {"EDIT", nullptr, FILE_NAME_BOX, 6, 17, 136, 12, NAME_BOX},
    {"STATIC", "&Files in", -1, 6, 33, 32, 10, LABEL},
    {"STATIC", nullptr, FILE_DIRECTORY_TEXT, 38, 33, 104, 10, DIRECTORY},
    {"LISTBOX", nullptr, FILE_LIST, 6, 45, 88, 66,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
    {"BUTTON", "&Open", IDOK, 102, 50, 40, 14, DEFAULT_BUTTON},
    {"BUTTON", "Cancel", IDCANCEL, 102, 72, 40, 14, BUTTON},
    {"BUTTON", "&Autosaves...", FILE_AUTOSAVES, 96, 94, 46, 14, BUTTON},
};

// The autosaves, newest first, in a list the game draws itself over the white field (a damaged one
// greyed).
const DialogItemTemplate loadAutosaveItems[] = {
    {"STATIC", "Autosaves, newest first:", AUTOSAVE_HEADING, 6, 5, 180, 10, LABEL},
    {"STATIC", nullptr, AUTOSAVE_LIST, 6, 16, 232, 110, WS_CHILD | WS_VISIBLE | SS_WHITERECT},
    {"BUTTON", "&Open", IDOK, 146, 131, 44, 14, DEFAULT_BUTTON},
    {"BUTTON", "Cancel", IDCANCEL, 194, 131, 44, 14, BUTTON},
};

// The save dialog has no default button; Enter in the name box still answers as "OK".
const DialogItemTemplate fileSaveItems[] = {
    {"STATIC", "Save File &Name As:", -1, 6, 6, 72, 10, LABEL},
    {"STATIC", nullptr, FILE_DIRECTORY_TEXT, 78, 6, 96, 10, DIRECTORY},
    {"EDIT", nullptr, FILE_NAME_BOX, 6, 18, 168, 12, NAME_BOX},
    {"BUTTON", "OK", IDOK, 36, 36, 40, 14, BUTTON},
    {"BUTTON", "Cancel", IDCANCEL, 104, 36, 40, 14, BUTTON},
};

const DialogTemplate fileDialogs[] = {
    {"FILEOPEN", 17, 80, 40, 148, 116, FILE_DIALOG_STYLE, 8, "MS Sans Serif", "Open File",
     fileOpenItems, sizeof(fileOpenItems) / sizeof(fileOpenItems[0])},
    {"FILESAVE", 18, 64, 70, 180, 54, FILE_DIALOG_STYLE, 8, "MS Sans Serif", "Save As...",
     fileSaveItems, sizeof(fileSaveItems) / sizeof(fileSaveItems[0])},
    {"DIALOG_LOAD_AUTOSAVE", 0, 26, 20, 244, 150, FILE_DIALOG_STYLE, 8, "MS Sans Serif", "Load Autosave",
     loadAutosaveItems, std::size(loadAutosaveItems)},
};

}  // namespace

void registerDialogsFiles() {
    registerDialogTemplates(fileDialogs, std::size(fileDialogs));
}
