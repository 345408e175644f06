// The custom-control library's part of the layer: its modal dialog entry and the two control
// classes the dialog templates use. "BorBtn" shows the bitmap whose id is the control id + 1000,
// as a bitmap static (style bit 0x8000) or as a bitmap push button that looks pressed while held
// and sends its command. "BorShade" with style 1 is a recessed grey panel.
#pragma once

#include "platform/types.h"

#define BUTTON_CLASS "BorBtn"
#define SHADE_CLASS "BorShade"

enum : DWORD {
    BBS_BITMAP = 0x8000u,     // "BorBtn": a bitmap static that only shows its picture
    BSS_GROUP = 0x0001u,      // "BorShade": a recessed grey panel
    BSS_HDIP = 0x0002u,       // "BorShade": a horizontal groove
    BSS_VDIP = 0x0003u,       // "BorShade": a vertical groove
    BSS_HBUMP = 0x0004u,      // "BorShade": a horizontal ridge
    BSS_VBUMP = 0x0005u,      // "BorShade": a vertical ridge
    BSS_RGROUP = 0x0006u,     // "BorShade": a raised grey panel
    BSS_TYPEMASK = 0x000Fu
};

// The bitmap number a "BorBtn" with control id `id` shows.
inline int borBtnBitmapId(int id) { return id + 1000; }

// The library's modal entry: the same arguments and result as DialogBox.
int BWCCDialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC proc);
