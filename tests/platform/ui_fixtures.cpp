// The sample templates and the recording procedure of the ui tests.
#include "ui_fixtures.h"

#include "platform/internal/core.h"

// Registers two dialog templates and gives UI tests the means to run them, aim the pointer at
// their controls and read back the messages received. runSample hands a script to the headless
// layer, then runs the dialog modally with recordingProc, which logs into the one Recorder that
// recorder() returns. That Recorder outlives a single dialog, so resetUi has to run before a test
// that needs an empty log.
const char* const SAMPLE = "UI_SAMPLE";
const char* const SAMPLE_PLAIN = "UI_PLAIN";

namespace {

const DWORD CHILD = WS_CHILD | WS_VISIBLE;

// WS_GROUP marks where a group starts: Radio 1 opens one, Radio 2 stays in it for lack of the
// style, and Auto ends it by opening the next.
const DialogItemTemplate sampleItems[] = {
    {"STATIC", "&Name:", -1, 6, 6, 40, 8, CHILD | SS_LEFT},
    {"EDIT", "", ID_NAME_EDIT, 48, 4, 80, 12, CHILD | WS_BORDER | WS_TABSTOP},
    {"STATIC", "Centred", ID_CENTRE_TEXT, 6, 20, 60, 8, CHILD | SS_CENTER},
    {"STATIC", "Right", ID_RIGHT_TEXT, 70, 20, 60, 8, CHILD | SS_RIGHT},
    {"STATIC", nullptr, ID_GREY_RECT, 140, 4, 20, 20, CHILD | SS_GRAYRECT},
    {"STATIC", nullptr, ID_WHITE_RECT, 164, 4, 20, 20, CHILD | SS_WHITERECT},
    {"STATIC", nullptr, ID_BLACK_FRAME, 140, 28, 44, 20, CHILD | SS_BLACKFRAME},
    {"BUTTON", "&Check", ID_CHECK, 6, 34, 60, 10, CHILD | BS_CHECKBOX | WS_TABSTOP},
    {"BUTTON", "Radio &1", ID_RADIO1, 6, 46, 60, 10, CHILD | BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP},
    {"BUTTON", "Radio &2", ID_RADIO2, 6, 58, 60, 10, CHILD | BS_RADIOBUTTON},
    {"BUTTON", "&Auto", ID_AUTOCHECK, 6, 70, 60, 10, CHILD | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP},
    {"SCROLLBAR", nullptr, ID_SCROLL, 70, 36, 64, 8, CHILD | SBS_HORZ | WS_TABSTOP},
    {"LISTBOX", nullptr, ID_LIST, 70, 50, 64, 40, CHILD | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {"BorBtn", nullptr, ID_PICTURE, 140, 52, 20, 20, CHILD | BBS_BITMAP},
    {"BorBtn", nullptr, ID_PICTURE_BUTTON, 164, 52, 20, 20, CHILD | WS_TABSTOP},
    {"BorShade", nullptr, ID_SHADE, 140, 76, 44, 20, CHILD | BSS_GROUP},
    {"STATIC", "On shade", -1, 144, 82, 36, 8, CHILD | SS_LEFT},
    {"BUTTON", "OK", IDOK, 6, 130, 50, 14, CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {"BUTTON", "Cancel", IDCANCEL, 60, 130, 50, 14, CHILD | BS_PUSHBUTTON | WS_TABSTOP},
};

const DialogItemTemplate plainItems[] = {
    {"BorBtn", nullptr, 501, 2, 2, 60, 40, CHILD | BBS_BITMAP},
    {"STATIC", "Version 1.0.3", -1, 10, 46, 50, 8, CHILD | SS_CENTER},
};

// Dialogs are looked up by these names, so they must stay equal to SAMPLE and SAMPLE_PLAIN.
const DialogTemplate templates[] = {
    {"UI_SAMPLE", 901, 10, 10, 200, 150, WS_POPUP | WS_DLGFRAME, 8, "MS Sans Serif", nullptr,
     sampleItems, sizeof sampleItems / sizeof sampleItems[0]},
    {"UI_PLAIN", 902, 20, 30, 64, 60, WS_POPUP | WS_DLGFRAME | DS_SYSMODAL, 0, nullptr, nullptr,
     plainItems, sizeof plainItems / sizeof plainItems[0]},
};
REGISTER_RESOURCES(registerDialogTemplates, templates);

}  // namespace

// Returns copies in order of arrival, which stay usable after resetUi empties the log.
std::vector<Recorded> Recorder::of(UINT message) const {
    std::vector<Recorded> out;
    for (const Recorded& r : log)
        if (r.message == message) out.push_back(r);
    return out;
}

Recorder& recorder() {
    static Recorder r;
    return r;
}

BOOL recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder& r = recorder();
    r.dialog = hwnd;
    // Logged before the hook runs, so a message the hook handles is recorded too.
    r.log.push_back(Recorded{message, wParam, lParam});
    // A hook replaces the default handling below entirely, so it must call EndDialog itself for OK
    // or Cancel to close the dialog.
    if (r.onMessage) return r.onMessage(hwnd, message, wParam, lParam);
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // The button's id becomes the result of DialogBox, and so of runSample.
        EndDialog(hwnd, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

FARPROC recordingProcInstance() { return reinterpret_cast<FARPROC>(&recordingProc); }

void resetUi() {
    headlessReset();
    // Drops the onMessage hook along with the log, so set a hook after this call.
    recorder() = Recorder{};
}

RECT itemRect(HWND dialog, int id) {
    // Stays all zero when the id has no control, which makes itemCentre give 0, 0.
    RECT r{};
    Window* item = windowFromHandle(GetDlgItem(dialog, id));
    if (!item) return r;
    SetRect(&r, item->x, item->y, item->x + item->width, item->y + item->height);
    return r;
}

POINT itemCentre(HWND dialog, int id) {
    RECT r = itemRect(dialog, id);
    return POINT{(int16_t)((r.left + r.right) / 2), (int16_t)((r.top + r.bottom) / 2)};
}

POINT clickItem(const char* target, HWND dialog, int id) {
    POINT p = itemCentre(dialog, id);
    headlessClick(target, p.x, p.y);
    return p;
}

// Leaves the button down; the returned point is where a caller can release it.
POINT pressItem(const char* target, HWND dialog, int id) {
    POINT p = itemCentre(dialog, id);
    headlessMouseDown(target, p.x, p.y);
    return p;
}

int runSample(const std::function<void(HWND)>& script, HWND owner, const char* name) {
    const char* which = name ? name : SAMPLE;
    // Must precede DialogBox, which returns only once the dialog has ended.
    headlessOnWindow(which, script, 1);
    return DialogBox(0, which, owner, recordingProcInstance());
}

