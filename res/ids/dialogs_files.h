// Control ids of the file dialogs "FILEOPEN" and "FILESAVE" (their buttons are IDOK and IDCANCEL).
#pragma once

enum : int {
    FILE_NAME_BOX = 16,
    FILE_DIRECTORY_TEXT = 17,
    FILE_LIST = 18,
};
