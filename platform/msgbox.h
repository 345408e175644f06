// Message boxes of the layer: a modal window with the caption passed in, an icon, the text
// word-wrapped and the buttons of its type. Enter presses the default button, Escape answers
// Cancel (or No when there is no Cancel button), and Y and N answer Yes and No.
#pragma once

#include "platform/types.h"
#include "platform/dialogs.h"

enum : UINT {
    MB_OK = 0x0000u, MB_OKCANCEL = 0x0001u, MB_ABORTRETRYIGNORE = 0x0002u,
    MB_YESNOCANCEL = 0x0003u, MB_YESNO = 0x0004u, MB_RETRYCANCEL = 0x0005u, MB_TYPEMASK = 0x000Fu,
    MB_ICONHAND = 0x0010u, MB_ICONSTOP = 0x0010u, MB_ICONQUESTION = 0x0020u,
    MB_ICONEXCLAMATION = 0x0030u, MB_ICONASTERISK = 0x0040u, MB_ICONINFORMATION = 0x0040u,
    MB_ICONMASK = 0x00F0u,
    MB_DEFBUTTON1 = 0x0000u, MB_DEFBUTTON2 = 0x0100u, MB_DEFBUTTON3 = 0x0200u,
    MB_DEFMASK = 0x0F00u,
    MB_APPLMODAL = 0x0000u, MB_SYSTEMMODAL = 0x1000u, MB_TASKMODAL = 0x2000u
};

// Shows the box owned by `owner` (0 for none) and returns IDOK, IDCANCEL, IDYES or IDNO; 0 when the
// box cannot be shown. The owner is disabled while the box is open.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// Sounds a short beep over whatever plays, and counts it for the tests.
void MessageBeep(UINT type);
int messageBeepCount();

// ---- For the test harness: the open box (innermost), its caption and text, and answering it.
HWND openMessageBox();
BOOL messageBoxCaption(HWND box, LPSTR buffer, int size);
BOOL messageBoxText(HWND box, LPSTR buffer, int size);
// The rectangle of the button that answers `id` in the box's client pixels, or FALSE.
BOOL messageBoxButtonRect(HWND box, int id, RECT* rect);
