// The Load Autosave dialog and its list, drawn by a small control of its own so that the columns
// line up and a damaged entry can be greyed: rows of company, game date, value and the time the
// file was written; the arrows and a click choose a row, Enter or a double click opens it.
#include "files/load_autosave.h"

#include <algorithm>
#include <cstring>

#include "dialogs/format.h"
#include "dialogs/run_dialog.h"
#include "files/autosave.h"
#include "files/save_check.h"
#include "files/saved_games.h"
#include "platform/local_time.h"
#include "platform/user_dirs.h"
#include "platform/win16.h"
#include "res/ids/dialogs_files.h"
#include "sim/game_state.h"

namespace {

// Lets the player pick an autosave in a modal dialog and passes its path on to be opened. The
// command registers the list's window class, reads the ring's files into `shown` and runs the
// dialog, whose procedure creates the list window where a placeholder control stands. Painting,
// mouse and keyboard handling all work on the shared `shown` and `chosen`, so `shown` must be
// filled before the dialog runs and stay unchanged until it ends. The dialog's result, 1 for a
// pick and 0 for Cancel, decides whether the chosen path is used.
constexpr const char* LIST_CLASS = "QuberonAutosaveList";
constexpr int LIST_ID = 100;
constexpr int ROW_HEIGHT = 16;
constexpr int COLUMN_X[4] = {4, 118, 200, 290};  // company, game date, value, written
constexpr COLORREF INK = RGB(0, 0, 0), GREY = RGB(128, 128, 128), WHITE = RGB(255, 255, 255),
                   SELECTED = RGB(0, 0, 128);

const char* const QUARTERS[4] = {"1st", "2nd", "3rd", "4th"};

std::vector<AutosaveListing> shown;  // what the open dialog lists
int chosen = -1;

// The autosaves' files, newest first by the sequence numbers the files carry (never by their
// times, which a clock set back makes lie).
std::vector<std::string> ringPathsNewestFirst() {
    std::vector<std::string> paths;
    for (const AutosaveEntry& entry : listAutosaves()) paths.push_back(entry.path);
    return paths;
}

AutosaveListing describe(const std::string& path) {
    AutosaveListing entry;
    entry.path = path;
    entry.written = fileModifiedTime(path);
    // One byte more than a save holds, so that a longer file gives a count other than
    // SAVE_FILE_SIZE and checkSaveFile refuses it by size.
    uint8_t bytes[SAVE_FILE_SIZE + 1];
    OFSTRUCT record;
    HFILE file = OpenFile(path.c_str(), &record, OF_READ);
    // A failed open takes the same value as a failed read, so the one test below marks both as
    // damaged.
    UINT got = file == HFILE_ERROR ? UINT(HFILE_ERROR) : _lread(file, bytes, sizeof bytes);
    if (file != HFILE_ERROR) _lclose(file);
    GameState loaded;
    if (got == UINT(HFILE_ERROR) || checkSaveFile(bytes, long(got), loaded) != nullptr) {
        entry.damaged = true;
        return entry;
    }
    // The extra zero byte ends a name that fills its whole field without a terminator.
    char name[sizeof loaded.companyName + 1] = {};
    std::memcpy(name, loaded.companyName, sizeof loaded.companyName);
    entry.company = name[0] ? name : "(Untitled)";
    entry.year = int(loaded.year);
    entry.quarter = loaded.quarter;
    entry.value = loaded.companyValue;
    return entry;
}

int selectedRow() { return chosen >= 0 && chosen < int(shown.size()) ? chosen : -1; }

// Takes rows past either end: Up on row 0 asks for -1 and stays at 0, and Down with nothing chosen
// asks for 0. An empty list returns first, because a clamp needs an upper bound no lower than its
// lower one. A damaged row can be chosen, but it disables the OK button.
void choose(HWND list, int row) {
    if (shown.empty()) return;
    chosen = std::clamp(row, 0, int(shown.size()) - 1);
    InvalidateRect(list, nullptr, FALSE);
    HWND dialog = GetParent(list);
    EnableWindow(GetDlgItem(dialog, IDOK), !shown[size_t(chosen)].damaged);
}

void paintList(HWND list) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(list, &ps);
    RECT all;
    GetClientRect(list, &all);
    HBRUSH white = CreateSolidBrush(WHITE);
    FillRect(dc, &all, white);
    DeleteObject(white);
    // The font is borrowed from the heading control, so it is selected here but not deleted;
    // without one the device context keeps its default.
    HFONT font = HFONT(SendMessage(GetDlgItem(GetParent(list), AUTOSAVE_HEADING), WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : 0;
    SetBkMode(dc, TRANSPARENT);
    if (shown.empty()) {
        SetTextColor(dc, GREY);
        TextOut(dc, COLUMN_X[0], 3, "No autosaves yet.", 17);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        RECT row = {0, int16_t(i * ROW_HEIGHT), all.right, int16_t((i + 1) * ROW_HEIGHT)};
        bool lit = int(i) == selectedRow();
        if (lit) {
            HBRUSH band = CreateSolidBrush(SELECTED);
            FillRect(dc, &row, band);
            DeleteObject(band);
        }
        // Grey goes before white, so a damaged row still reads as damaged while the selection band
        // is on it.
        SetTextColor(dc, shown[i].damaged ? GREY : lit ? WHITE : INK);
        std::vector<std::string> columns = autosaveColumns(shown[i]);
        for (size_t c = 0; c < columns.size() && c < 4; ++c)
            TextOut(dc, COLUMN_X[c], row.top + 2, columns[c].c_str(), int(columns[c].size()));
    }
    if (oldFont) SelectObject(dc, oldFont);
    HBRUSH black = CreateSolidBrush(INK);
    FrameRect(dc, &all, black);
    DeleteObject(black);
    EndPaint(list, &ps);
}

void openChosen(HWND list) {
    int row = selectedRow();
    // A double click gets here without the OK button, so that button being disabled does not keep
    // a damaged row out; this test does.
    if (row < 0 || shown[size_t(row)].damaged) {
        MessageBeep(0);
        return;
    }
    EndDialog(GetParent(list), 1);
}

LRESULT listProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintList(list); return 0;
    // paintList fills the whole client area itself, so a separate erase would only add flicker.
    case WM_ERASEBKGND: return 1;
    // Without this the dialog manager would use the arrow keys to move the focus between controls,
    // and WM_KEYDOWN below would not see them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(list);
        // A click at y = 35 gives row 2 (35 / 16). One below the last row takes the focus but
        // leaves the choice alone.
        int row = int16_t(HIWORD(lParam)) / ROW_HEIGHT;
        if (row < int(shown.size())) choose(list, row);
        if (message == WM_LBUTTONDBLCLK && row < int(shown.size())) openChosen(list);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_UP) choose(list, selectedRow() - 1);
        else if (wParam == VK_DOWN) choose(list, selectedRow() + 1);
        else if (wParam == VK_HOME) choose(list, 0);
        else if (wParam == VK_END) choose(list, int(shown.size()) - 1);
        else break;
        return 0;
    default: break;
    }
    return DefWindowProc(list, message, wParam, lParam);
}

void registerListClass() {
    WNDCLASS wc = {};
    if (GetClassInfo(0, LIST_CLASS, &wc)) return;
    // Windows sends WM_LBUTTONDBLCLK only to classes with CS_DBLCLKS; without it a double click
    // would arrive as two plain clicks and open nothing.
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = listProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = LIST_CLASS;
    RegisterClass(&wc);
}

}  // namespace

std::vector<AutosaveListing> listAutosaveRing() {
    std::vector<AutosaveListing> entries;
    for (const std::string& path : ringPathsNewestFirst()) entries.push_back(describe(path));
    return entries;
}

std::vector<std::string> autosaveColumns(const AutosaveListing& entry) {
    std::string written = localDateTimeText(entry.written);
    if (entry.damaged) {
        // With no slash in the path, find_last_of gives npos, and adding 1 wraps to 0, so the
        // whole path is shown.
        std::string name = entry.path.substr(entry.path.find_last_of('/') + 1);
        return {name, "damaged", "", written};
    }
    std::string date = std::to_string(entry.year) + " " +
                       (entry.quarter >= 1 && entry.quarter <= 4 ? QUARTERS[entry.quarter - 1] : "?") + " Qtr";
    char value[DOLLARS_TEXT_SIZE];
    // 2147483520 is the largest float below 2^31; a larger value would overflow the conversion to
    // int32_t.
    float v = std::clamp(entry.value, -2147483520.0f, 2147483520.0f);
    formatDollars(int32_t(v), value);
    return {entry.company, date, value, written};
}

BOOL LOADAUTOSAVEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        RECT field;
        HWND place = GetDlgItem(dialog, AUTOSAVE_LIST);
        GetWindowRect(place, &field);
        // The rectangle is in screen coordinates, but a child window is placed in its parent's;
        // its two corners are converted as two POINTs.
        ScreenToClient(dialog, reinterpret_cast<POINT*>(&field.left));
        ScreenToClient(dialog, reinterpret_cast<POINT*>(&field.right));
        HWND list = CreateWindow(LIST_CLASS, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, field.left, field.top,
                                 field.right - field.left, field.bottom - field.top, dialog, HMENU(LIST_ID), 0,
                                 nullptr);
        chosen = -1;
        // Disabled before the first choice, so it stays off when the list is empty; choose()
        // enables it for an undamaged row.
        EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
        if (!shown.empty()) choose(list, 0);
        SetFocus(list);
        // FALSE keeps the focus just given to the list; TRUE would let the dialog manager set its
        // own.
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            openChosen(GetDlgItem(dialog, LIST_ID));
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

bool loadAutosaveCommand(HINSTANCE instance, HWND window, bool askFirst) {
    // loadGame passes false for `askFirst`, because openGame has already put the question.
    if (askFirst && askSaveChanges(instance, window, savedGameFiles().currentFileName) == IDCANCEL) return false;
    registerListClass();
    shown = listAutosaveRing();
    int16_t answer = runDialog("DIALOG_LOAD_AUTOSAVE", window, LOADAUTOSAVEPROC);
    // The row and its path are taken before `shown` is cleared, since selectedRow() checks against
    // its size and would then give -1.
    int row = selectedRow();
    std::string path = answer == 1 && row >= 0 ? shown[size_t(row)].path : "";
    shown.clear();
    chosen = -1;
    if (path.empty()) return false;
    return openAutosaveAsUntitled(window, path);
}
