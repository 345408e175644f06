// The keyboard interface of dialogs: Tab and Shift+Tab through the tab stops, arrows within a
// group, Enter for the default (or focused) push button, Escape as command 2, F1 for the help at
// the dialog's page, and mnemonics.
// The controls themselves take what they ask for through WM_GETDLGCODE (an edit its characters, a
// scroll bar or list box its arrows, a button the space bar).
#include <cctype>
#include <strings.h>

#include "platform/controls.h"
#include "platform/core/controls/control_common.h"
#include "platform/dialog_internal.h"
#include "platform/help.h"

namespace {

std::vector<HWND> childrenOf(HWND dialog) {
    Window* d = windowFromHandle(dialog);
    return d ? d->children : std::vector<HWND>{};
}

bool usable(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

LRESULT dialogCode(HWND control, MSG* msg) {
    return SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0, (LPARAM)msg);
}

bool interactive(HWND control) {
    Window* w = windowFromHandle(control);
    if (!w || !w->windowClass) return false;
    LRESULT code = dialogCode(control, nullptr);
    if (code & DLGC_STATIC) return false;
    return strcasecmp(w->windowClass->name.c_str(), "STATIC") != 0;
}

// The control of `dialog` that holds the focus (the focus may be on a control's own child).
HWND focusedControl(HWND dialog) {
    HWND f = GetFocus();
    while (f && GetParent(f) != dialog && IsChild(dialog, f)) f = GetParent(f);
    return (f && IsChild(dialog, f)) ? f : 0;
}

void sendCommand(HWND dialog, int id, HWND control, WORD code) {
    SendMessage(dialog, WM_COMMAND, (WPARAM)(WORD)id, MAKELONG((WORD)control, code));
}

bool isPushButton(HWND control) {
    return (dialogCode(control, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void pressDefault(HWND dialog, HWND focus) {
    HWND control = focus ? focusedControl(dialog) : 0;
    int id;
    if (control && isPushButton(control)) {
        id = GetDlgCtrlID(control);
    } else {
        LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
        id = HIWORD(def) == DC_HASDEFID ? (int)(int16_t)LOWORD(def) : IDOK;
        control = GetDlgItem(dialog, id);
    }
    if (control && !IsWindowEnabled(control)) {
        MessageBeep(0);
        return;
    }
    sendCommand(dialog, id, control, BN_CLICKED);
}

void moveFocus(HWND dialog, bool previous) {
    HWND next = GetNextDlgTabItem(dialog, focusedControl(dialog), previous);
    if (next) focusControl(next);
}

void moveInGroup(HWND dialog, bool previous) {
    HWND current = focusedControl(dialog);
    if (!current) return;
    HWND next = GetNextDlgGroupItem(dialog, current, previous);
    if (!next || next == current) return;
    focusControl(next);
    // Moving onto a radio button chooses it, as a player expects of a radio group.
    if (dialogCode(next, nullptr) & DLGC_RADIOBUTTON) SendMessage(next, BM_CLICK, 0, 0);
}

// The control a mnemonic letter names: a button with it, or the control after a label with it.
bool mnemonic(HWND dialog, char letter) {
    letter = (char)std::tolower((unsigned char)letter);
    if (letter == 0) return false;
    std::vector<HWND> kids = childrenOf(dialog);
    for (size_t i = 0; i < kids.size(); ++i) {
        HWND k = kids[i];
        if (!IsWindowVisible(k)) continue;
        Window* w = windowFromHandle(k);
        bool isStatic = w && w->windowClass &&
                        strcasecmp(w->windowClass->name.c_str(), "STATIC") == 0;
        if (isStatic && (GetWindowLong(k, GWL_STYLE) & SS_NOPREFIX)) continue;
        if (mnemonicOf(windowText(k)) != letter) continue;
        if (isStatic || (dialogCode(k, nullptr) & DLGC_STATIC)) {
            for (size_t j = i + 1; j < kids.size(); ++j)
                if (usable(kids[j]) && interactive(kids[j])) {
                    focusControl(kids[j]);
                    return true;
                }
            return true;
        }
        if (!IsWindowEnabled(k)) return true;
        focusControl(k);
        if (dialogCode(k, nullptr) & DLGC_BUTTON) SendMessage(k, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

bool keyDown(HWND dialog, MSG* msg) {
    HWND target = msg->hwnd;
    LRESULT code = target != dialog ? dialogCode(target, msg) : 0;
    if (code & DLGC_WANTALLKEYS) return false;
    bool shift = shiftHeld();
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        moveFocus(dialog, shift);
        return true;
    case VK_RETURN:
        pressDefault(dialog, target);
        return true;
    case VK_F1:
        // The help at the dialog's own page; inside the help window F1 has nothing more to open.
        if (dialog != openHelpWindow()) showHelp(dialog, helpTopicOfWindow(dialog));
        return true;
    case VK_ESCAPE:
        // Not a click of control 2: lParam 0, as for a command that comes from no control.
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        moveInGroup(dialog, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
        return true;
    default:
        return false;
    }
}

}  // namespace

bool isTabStop(HWND dialog, HWND control) {
    Window* w = windowFromHandle(control);
    if (!w || w->parent != dialog) return false;
    if (w->style & WS_TABSTOP) return true;
    DialogState* s = dialogState(dialog);
    return s && s->implicitTabStops && interactive(control);
}

HWND firstTabStop(HWND dialog) {
    for (HWND k : childrenOf(dialog))
        if (usable(k) && isTabStop(dialog, k)) return k;
    return 0;
}

void focusControl(HWND control) {
    if (!control) return;
    SetFocus(control);
    if (dialogCode(control, nullptr) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELONG(0, (WORD)-1));
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> kids = childrenOf(dialog);
    int n = (int)kids.size();
    if (n == 0) return 0;
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (kids[(size_t)i] == control) at = i;
    for (int step = 1; step <= n; ++step) {
        int i = at < 0 ? (previous ? n - step : step - 1)
                       : ((at + (previous ? -step : step)) % n + n) % n;
        HWND k = kids[(size_t)i];
        if (usable(k) && isTabStop(dialog, k)) return k;
    }
    return 0;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!windowFromHandle(dialog) || !IsChild(dialog, control)) return 0;
    std::vector<HWND> group = groupOf(control);
    int n = (int)group.size();
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (group[(size_t)i] == control) at = i;
    for (int step = 1; step < n; ++step) {
        HWND k = group[(size_t)(((at + (previous ? -step : step)) % n + n) % n)];
        if (usable(k) && interactive(k)) return k;
    }
    return control;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !windowFromHandle(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    noteKeyMessage(msg->message, msg->wParam);
    switch (msg->message) {
    case WM_KEYDOWN: return keyDown(dialog, msg) ? TRUE : FALSE;
    case WM_CHAR: {
        char ch = (char)msg->wParam;
        if (ch == '\t' || ch == '\r' || ch == 27) return TRUE;
        LRESULT code = msg->hwnd != dialog ? dialogCode(msg->hwnd, msg) : 0;
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return FALSE;
        return mnemonic(dialog, ch) ? TRUE : FALSE;
    }
    case WM_SYSCHAR: return mnemonic(dialog, (char)msg->wParam) ? TRUE : FALSE;
    default: return FALSE;
    }
}
