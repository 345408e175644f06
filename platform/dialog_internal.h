// What the dialog manager's files and the message boxes share: the state hung on a dialog window,
// making a dialog window, and running one modally.
#pragma once

#include <string>

#include "platform/dialogs.h"
#include "platform/internal/core.h"

struct DialogTemplate;

// The result of one modal run, kept apart from the window so that it survives the window.
struct ModalRun {
    bool ended = false;
    int result = 0;
};

struct DialogState : WindowExtension {
    DLGPROC_FN proc = nullptr;
    std::string templateName;
    HFONT font = 0;          // made for the template; deleted with the dialog
    int defId = IDOK;
    bool implicitTabStops = false;  // no item has WS_TABSTOP: every interactive control is one
    HWND lastFocus = 0;
    ModalRun* run = nullptr;
    bool frameActive = true;  // how the frame (and caption) the layer draws is coloured
};

DialogState* dialogState(HWND hwnd);  // nullptr when hwnd is not a dialog of this manager

// Makes a hidden dialog window (the manager's class, grey face) of the given client size at a
// screen position. Returns 0 on failure.
HWND createDialogWindow(const char* caption, DWORD style, int x, int y, int width, int height,
                        HWND owner, HINSTANCE instance, DLGPROC_FN proc);
// Whether a top-level dialog of this style draws its own frame (a dialog frame, no caption).
// The height of the title bar the layer draws for a dialog with a caption, under its frame.
constexpr int DIALOG_CAPTION_HEIGHT = 18;
bool hasOwnDialogFrame(DWORD style);
// Paints that frame into the window's non-client pixels; false when the window has none.
bool paintDialogFrame(HWND hwnd, HDC windowDC);
// Where a dialog of this client size goes: centred on the screen without an owner, at (x, y) of
// the owner's client area with one (screen pixels when `absolute`).
POINT dialogScreenPosition(HWND owner, int x, int y, int width, int height, bool absolute);

// Sends WM_INITDIALOG, gives the focus, shows the dialog, disables the owner and runs the modal
// loop until EndDialog; then enables the owner, destroys the dialog and returns the result.
int runModalDialog(HWND dialog, HWND owner, LPARAM initParam);

// Tab stops and groups.
bool isTabStop(HWND dialog, HWND control);
// Gives the focus to `control`, selecting an edit's whole text as the keyboard interface does.
void focusControl(HWND control);
HWND firstTabStop(HWND dialog);
