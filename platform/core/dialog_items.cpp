// The calls that address a dialog's items by their control ids.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/controls.h"
#include "platform/dialog_internal.h"

// The calls here reach a control by its id: GetDlgItem finds it, and text, numbers or button
// states then pass as window text or messages. The search covers the dialog's direct children in
// list order, so of two controls with the same id the first one answers. A missing dialog or
// control makes a setter do nothing and a getter give 0.
HWND GetDlgItem(HWND dialog, int id) {
    Window* d = windowFromHandle(dialog);
    if (!d) return 0;
    for (HWND child : d->children) {
        Window* c = windowFromHandle(child);
        if (c && c->id == id) return child;
    }
    return 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    if (item) SetWindowText(item, text ? text : "");
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    // Emptied before the lookup, so a missing control leaves an empty string and not the buffer's
    // old contents.
    if (buffer && size > 0) buffer[0] = 0;
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    return GetWindowText(item, buffer, size);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];
    // The value is cut to 16 bits either way: 65535 is shown as -1 when signed and as 65535 when
    // not.
    if (isSigned)
        snprintf(text, sizeof text, "%d", (int)(int16_t)value);
    else
        snprintf(text, sizeof text, "%u", (unsigned)(WORD)value);
    SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // A result of 0 may be a real zero or a failure; only this flag tells them apart.
    if (translated) *translated = FALSE;
    char text[32];
    if (!GetDlgItem(dialog, id)) return 0;
    GetDlgItemText(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ') ++p;
    char* end = nullptr;
    long value = strtol(p, &end, 10);
    if (end == p) return 0;
    while (*end == ' ') ++end;
    if (*end != 0) return 0;
    // The limits are those of a 16-bit number: 40000 passes as unsigned but fails as signed.
    if (isSigned ? (value < -32768 || value > 32767) : (value < 0 || value > 65535)) return 0;
    if (translated) *translated = TRUE;
    return (UINT)value;
}

LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    return (LONG)SendMessage(item, message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    return (UINT)SendMessage(item, BM_GETCHECK, 0, 0);
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    if (!windowFromHandle(dialog)) return FALSE;
    // Ids without a control are skipped, so the range may have gaps. A checkId outside it leaves
    // the whole range unchecked.
    for (int id = firstId; id <= lastId; ++id) {
        HWND item = GetDlgItem(dialog, id);
        if (item) SendMessage(item, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
