// "Load Autosave...": the autosaves of the ring listed newest first, each with its company, its
// game date, its value and when it was written; a damaged one is listed greyed and never opened.
// The one chosen is opened as an untitled company, after the save question.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

struct AutosaveListing {
    std::string path;
    std::string company;
    int year = 0, quarter = 0;
    float value = 0;
    int64_t written = -1;  // nanoseconds since 1970
    bool damaged = false;
};

// The autosaves there are, newest first, each read and examined.
std::vector<AutosaveListing> listAutosaveRing();
// One line of the list: "Acme Widgets   1903 3rd Qtr   $136,204   2027-01-02 14:03", the columns
// apart; a damaged entry says "damaged" where its figures would stand.
std::vector<std::string> autosaveColumns(const AutosaveListing& entry);

// The command: the save question first when `askFirst` (Cancel ends it), then the list; Open loads
// the chosen autosave as an untitled company. Returns whether a company was loaded.
bool loadAutosaveCommand(HINSTANCE instance, HWND window, bool askFirst);

BOOL LOADAUTOSAVEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
