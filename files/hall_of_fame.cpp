// Showing the hall of fame: entering the running company, the dialog that shows the twenty rows
// in whole dollars, and writing the table back to "QUBPEN", telling the player when it cannot be.
#include "files/hall_of_fame.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/run_dialog.h"
#include "dialogs/timed_display.h"
#include "files/saved_games.h"
#include "platform/win16.h"
#include "res/ids/dialog_hall_of_fame.h"
#include "sim/game_state.h"

namespace {

constexpr UINT CLOSE_DELAY_MS = 20000;

// The dialog's own texts are the default table.
void takeDefaultTable(HWND dialog) {
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) {
        GetDlgItemText(dialog, HALL_NAME + row + 1, hallOfFame.entryNames[row], 20);
        GetDlgItemText(dialog, HALL_VALUE + row + 1, hallOfFame.entryValues[row], 12);
    }
}

// A comma in front of every complete group of three digits counted from the right.
std::string grouped(const std::string& digits) {
    std::string out;
    for (size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) out.push_back(',');
        out.push_back(digits[at]);
    }
    return out;
}

// A value text in thousands shown in whole dollars as the money formatter shows them, 51264 as
// 51,264,000 and -5 as (5,000). Worked in double: through the formatter's single-precision
// argument the table's 45721 would read 45,721,002.
std::string wholeDollars(const char* valueText) {
    double dollars = std::strtod(valueText, nullptr) * 1000.0;
    // A value beyond a float's range counts 0, as it does in the table's order.
    if (!(std::fabs(dollars) <= FLT_MAX)) dollars = 0.0;
    bool negative = dollars < 0;
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", negative ? -dollars : dollars);
    return negative ? "(" + grouped(digits) + ")" : grouped(digits);
}

void showRow(HWND dialog, int row) {
    SetDlgItemText(dialog, HALL_VALUE + row + 1, wholeDollars(hallOfFame.entryValues[row]).c_str());
    SetDlgItemText(dialog, HALL_NAME + row + 1, hallOfFame.entryNames[row]);
}

}  // namespace

BOOL QUBPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return closeOnTimerOrClick(dialog, message, wParam, lParam);
    if (hallOfFame.filled == 0) takeDefaultTable(dialog);
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) showRow(dialog, row);
    startDisplayTimer(dialog, CLOSE_DELAY_MS);
    return TRUE;
}

// Without a file the table is shown as it stands (the defaults on a first run) before the company
// enters; with one, the company is entered first and then shown. A table that cannot be written
// is told as a file that cannot be created, so the player knows the entry is not kept.
void showHallOfFame(HINSTANCE, HWND window) {
    OFSTRUCT record;
    bool found = readHallOfFame(&record, HALL_OF_FAME_FILE) != 0;
    if (!found) runDialog("DIALOG_QUB_PEN", window, QUBPROC);
    float value = game.companyValue;
    enterHallOfFame(hallOfFame, game.companyName, value);
    hallOfFame.filled = 1;
    if (found) runDialog("DIALOG_QUB_PEN", window, QUBPROC);
    if (!writeHallOfFame(&record, HALL_OF_FAME_FILE))
        showFileError(window, "Cannot Create File %s", HALL_OF_FAME_FILE);
}
