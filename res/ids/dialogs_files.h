// Control ids of the file dialogs "FILEOPEN" and "FILESAVE" (their buttons are IDOK and IDCANCEL).
#pragma once

enum : int {
    FILE_NAME_BOX = 16,
    FILE_DIRECTORY_TEXT = 17,
    FILE_LIST = 18,
    FILE_AUTOSAVES = 19,  // FILEOPEN: the autosaves instead
};

// "DIALOG_LOAD_AUTOSAVE": the list of the autosave ring and its buttons (IDOK opens, IDCANCEL).
enum : int {
    AUTOSAVE_LIST = 10,  // the list's field; the list itself lies over it
    AUTOSAVE_HEADING = 11,
};
