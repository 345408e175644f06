// The standard control classes of the layer, with the look of a 1990s Windows dialog: "STATIC",
// "BUTTON", "EDIT", "SCROLLBAR" and "LISTBOX". Their styles, messages and notifications are
// declared here; the scroll-bar calls address a scroll-bar control (SB_CTL).
//
// Notifications reach the parent as WM_COMMAND with wParam the control id and lParam
// MAKELONG(control window, notification code); scroll bars report WM_HSCROLL with wParam the
// scroll code and lParam MAKELONG(position, control window).
#pragma once

#include "platform/types.h"
#include "platform/user.h"

// Registers the control classes (and the custom ones of platform/bwcc.h). The dialog manager calls
// it before it makes the first dialog; calling it again does nothing.
void registerControlClasses();

// ---- STATIC.
enum : DWORD {
    SS_LEFT = 0x00u, SS_CENTER = 0x01u, SS_RIGHT = 0x02u, SS_ICON = 0x03u,
    SS_BLACKRECT = 0x04u, SS_GRAYRECT = 0x05u, SS_WHITERECT = 0x06u, SS_BLACKFRAME = 0x07u,
    SS_GRAYFRAME = 0x08u, SS_WHITEFRAME = 0x09u, SS_SIMPLE = 0x0Bu, SS_LEFTNOWORDWRAP = 0x0Cu,
    SS_TYPEMASK = 0x1Fu,
    SS_NOPREFIX = 0x80u  // '&' is shown as it is instead of underlining the next letter
};

// ---- BUTTON.
enum : DWORD {
    BS_PUSHBUTTON = 0x00u, BS_DEFPUSHBUTTON = 0x01u, BS_CHECKBOX = 0x02u, BS_AUTOCHECKBOX = 0x03u,
    BS_RADIOBUTTON = 0x04u, BS_3STATE = 0x05u, BS_AUTO3STATE = 0x06u, BS_GROUPBOX = 0x07u,
    BS_USERBUTTON = 0x08u, BS_AUTORADIOBUTTON = 0x09u, BS_OWNERDRAW = 0x0Bu, BS_TYPEMASK = 0x0Fu,
    BS_LEFTTEXT = 0x20u
};
enum : UINT {
    BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2, BM_SETSTATE = 0x00F3,
    BM_SETSTYLE = 0x00F4,  // wParam the new BS_* type, lParam TRUE to redraw
    BM_CLICK = 0x00F5
};
constexpr UINT BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4,
               BST_FOCUS = 8;
enum : WORD { BN_CLICKED = 0, BN_PAINT = 1, BN_HILITE = 2, BN_UNHILITE = 3, BN_DISABLE = 4,
              BN_DOUBLECLICKED = 5 };

// ---- EDIT (single line).
enum : DWORD {
    ES_LEFT = 0x0000u, ES_CENTER = 0x0001u, ES_RIGHT = 0x0002u, ES_MULTILINE = 0x0004u,
    ES_UPPERCASE = 0x0008u, ES_LOWERCASE = 0x0010u, ES_PASSWORD = 0x0020u,
    ES_AUTOVSCROLL = 0x0040u, ES_AUTOHSCROLL = 0x0080u, ES_NOHIDESEL = 0x0100u,
    ES_OEMCONVERT = 0x0400u, ES_READONLY = 0x0800u
};
enum : UINT {
    EM_GETSEL = 0x00B0,    // answer MAKELONG(start, end)
    EM_SETSEL = 0x00B1,    // lParam MAKELONG(start, end); end -1 selects to the end
    EM_REPLACESEL = 0x00C2,
    EM_LIMITTEXT = 0x00C5, // wParam the most characters; 0 means the default (30000)
    EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9,
    EM_LINELENGTH = 0x00C1
};
enum : WORD { EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300,
              EN_UPDATE = 0x0400, EN_MAXTEXT = 0x0501 };

// ---- SCROLLBAR (horizontal or vertical control).
enum : DWORD { SBS_HORZ = 0x0000u, SBS_VERT = 0x0001u };
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };
enum : WORD {
    SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2,
    SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
    SB_TOP = 6, SB_LEFT = 6, SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8
};
// Each call takes the scroll-bar control itself with SB_CTL; SB_HORZ and SB_VERT (the scroll
// bars of a window's frame) are not offered by this layer and fail (return 0, change nothing).
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);  // returns the previous position
int GetScrollPos(HWND hwnd, int bar);
void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
void GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
enum : UINT { SBM_SETPOS = 0x00E0, SBM_GETPOS = 0x00E1, SBM_SETRANGE = 0x00E2,
              SBM_GETRANGE = 0x00E3 };

// ---- LISTBOX (single selection).
enum : DWORD {
    LBS_NOTIFY = 0x0001u, LBS_SORT = 0x0002u, LBS_NOREDRAW = 0x0004u, LBS_MULTIPLESEL = 0x0008u,
    LBS_HASSTRINGS = 0x0040u, LBS_USETABSTOPS = 0x0080u, LBS_NOINTEGRALHEIGHT = 0x0100u,
    LBS_STANDARD = LBS_NOTIFY | LBS_SORT | 0x00A00000u  // with WS_VSCROLL | WS_BORDER
};
enum : UINT {
    LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182,
    LB_RESETCONTENT = 0x0184, LB_SETCURSEL = 0x0186, LB_GETCURSEL = 0x0188,
    LB_GETTEXT = 0x0189, LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B,
    LB_SELECTSTRING = 0x018C, LB_GETTOPINDEX = 0x018E, LB_FINDSTRING = 0x018F,
    LB_SETTOPINDEX = 0x0197, LB_GETITEMDATA = 0x0199, LB_SETITEMDATA = 0x019A
};
enum : LONG { LB_OKAY = 0, LB_ERR = -1, LB_ERRSPACE = -2 };
enum : WORD { LBN_ERRSPACE = 0xFFFE, LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SELCANCEL = 3,
              LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5 };
