// The dialog manager of the layer: modal dialogs built from the registered dialog templates, the
// calls that address a dialog's items, and the keyboard interface a player's hands expect (Tab,
// Enter, Escape, space, arrows).
//
// Templates are in dialog units; the base units are 7 x 14 pixels, so one unit is 1.75 pixels on
// both axes (pixels = units * 7 / 4, truncated). A dialog owned by no window is centred on the
// screen; an owned one is placed at its template position in its owner's client coordinates.
#pragma once

#include "platform/types.h"
#include "platform/user.h"

// ---- Dialog template styles.
enum : DWORD {
    DS_ABSALIGN = 0x0001u,  // the template position is in screen coordinates
    DS_SYSMODAL = 0x0002u,
    DS_LOCALEDIT = 0x0020u,
    DS_SETFONT = 0x0040u,
    DS_MODALFRAME = 0x0080u,
    DS_NOIDLEMSG = 0x0100u
};

// ---- Command identifiers of standard buttons; also the answers of MessageBox.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// ---- Dialog messages.
enum : UINT {
    DM_GETDEFID = 0x0400,  // answer: MAKELONG(default id, DC_HASDEFID)
    DM_SETDEFID = 0x0401
};
enum : WORD { DC_HASDEFID = 0x534B };

// ---- WM_GETDLGCODE answers: what keys a control wants for itself.
enum : LONG {
    DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004,
    DLGC_WANTMESSAGE = 0x0004, DLGC_HASSETSEL = 0x0008, DLGC_DEFPUSHBUTTON = 0x0010,
    DLGC_UNDEFPUSHBUTTON = 0x0020, DLGC_RADIOBUTTON = 0x0040, DLGC_WANTCHARS = 0x0080,
    DLGC_STATIC = 0x0100, DLGC_BUTTON = 0x2000
};

// Runs the named template (a name, or a number through MAKEINTRESOURCE) as a modal dialog under the
// dialog procedure `proc` (a DLGPROC_FN, as MakeProcInstance returns it). The owner is disabled
// while the dialog is open and enabled again afterwards. Returns the value given to EndDialog, or
// -1 when the template is missing or the dialog cannot be made. A quit posted while the dialog is
// open stays pending for the program's own loop: the dialog goes on until EndDialog.
//
// Keys: Tab and Shift+Tab move between tab stops (every interactive control when the template
// marks none), arrows move within a group, Enter sends the focused push button's command or the
// default one (the template's first BS_DEFPUSHBUTTON, else IDOK; BM_SETSTYLE changes only a
// button's look), Escape sends WM_COMMAND IDCANCEL with lParam 0 (no control, so a procedure can
// tell it from a click of a control numbered 2), and letters or Alt+letters are mnemonics.
// Clicks on labels, pictures and panels reach the dialog procedure in dialog coordinates.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC proc);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC proc,
                   LPARAM initParam);
// Ends the modal loop of `dialog` once the current message has been handled.
BOOL EndDialog(HWND dialog, int result);

// Dialog units to pixels of `dialog` (or of the standard 7 x 14 base units when dialog is 0).
void MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();  // MAKELONG(7, 14)
// The conversion itself, for layouts and tests: units * 7 / 4, truncated toward zero.
int dialogUnitsToPixelsX(int units);
int dialogUnitsToPixelsY(int units);

// ---- Items.
HWND GetDlgItem(HWND dialog, int id);  // 0 when the dialog has no item with that id
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);  // 0 clear, 1 checked
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Handles a dialog's keyboard interface for `msg` when it is keyboard input for `dialog` or one of
// its items; returns TRUE when the message was used up. The modal loop calls it for every message.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// The dialog template a window was made from (its resource name), or nullptr when `hwnd` is not a
// dialog of this manager. Used by the test harness to find a dialog by template name.
const char* dialogTemplateName(HWND hwnd);
// The innermost open modal dialog or message box, 0 when none is open.
HWND activeModalWindow();
