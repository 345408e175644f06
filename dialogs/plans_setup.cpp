// The start-up picture (which also serves the strike and bankruptcy notices) and the setup
// dialog, where the company is named and the way to the three plans begins.
#include <cstdlib>

#include "dialogs/plans_setup.h"

#include "dialogs/format.h"
#include "dialogs/timed_display.h"
#include "platform/win16.h"
#include "res/ids/dialogs_startup.h"
#include "sim/game_state.h"
#include "sound/effects.h"

int16_t setupChoice = 1;

namespace {

constexpr UINT PICTURE_MS = 10000;

// The picture closes with the tune the start-up plays under it.
void stopTheTune() { sndPlaySound(nullptr, SND_ASYNC); }

// How many characters each edit box of the setup dialog gives the record.
constexpr int NAME_LIMIT = 15;
constexpr int SYMBOL_LIMIT = 4;
constexpr int YEAR_LIMIT = 4;
constexpr int32_t FIRST_YEAR = 1901;

void raiseYearToFirst() {
    if (game.year < FIRST_YEAR) game.year = FIRST_YEAR;
}

void fillSetupDialog(HWND dialog) {
    SetDlgItemText(dialog, SETUP_COMPANY, game.companyName);
    SetDlgItemText(dialog, SETUP_PRODUCT, game.productName);
    SetDlgItemText(dialog, SETUP_SYMBOL, game.stockSymbol);
    char year[PADDED_INTEGER_SIZE];
    formatPaddedInteger(game.year, year);
    SetDlgItemText(dialog, SETUP_YEAR, year);
    // The boxes take no more than the record keeps of them, so what the player sees is stored.
    SendDlgItemMessage(dialog, SETUP_COMPANY, EM_LIMITTEXT, NAME_LIMIT, 0);
    SendDlgItemMessage(dialog, SETUP_PRODUCT, EM_LIMITTEXT, NAME_LIMIT, 0);
    SendDlgItemMessage(dialog, SETUP_SYMBOL, EM_LIMITTEXT, SYMBOL_LIMIT, 0);
    const int chosen = game.homeFinancing != 0 ? SETUP_HOUSE : SETUP_STOCK;
    SendDlgItemMessage(dialog, chosen, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
}

// Each box is read at most to its limit; the year as atoi reads it (digits up to the first other
// character, none giving 0).
void readSetupDialog(HWND dialog) {
    GetDlgItemText(dialog, SETUP_COMPANY, game.companyName, NAME_LIMIT + 1);
    GetDlgItemText(dialog, SETUP_PRODUCT, game.productName, NAME_LIMIT + 1);
    GetDlgItemText(dialog, SETUP_SYMBOL, game.stockSymbol, SYMBOL_LIMIT + 1);
    char year[YEAR_LIMIT + 1] = {};
    GetDlgItemText(dialog, SETUP_YEAR, year, YEAR_LIMIT + 1);
    game.year = std::atoi(year);
    raiseYearToFirst();
}

void setupCommand(HWND dialog, int id) {
    switch (id) {
        case IDOK:
            playClick();
            readSetupDialog(dialog);
            setupChoice = 0;
            EndDialog(dialog, 1);
            break;
        case SETUP_BUSINESS_PLAN:
        case SETUP_MARKETING_PLAN:
        case SETUP_FINANCIAL_PLAN:
            playClick();
            setupChoice = static_cast<int16_t>(id - 1);
            EndDialog(dialog, 1);
            break;
        case SETUP_HOUSE:
            playClick();
            game.homeFinancing = 1;
            game.stockFinancing = 0;
            break;
        case SETUP_STOCK:
            playClick();
            game.stockFinancing = 1;
            game.homeFinancing = 0;
            break;
        default:
            break;
    }
}

bool isSetupCommand(int id) {
    return id == IDOK || (id >= SETUP_BUSINESS_PLAN && id <= SETUP_FINANCIAL_PLAN) || id == SETUP_HOUSE ||
           id == SETUP_STOCK;
}

}  // namespace

BOOL STARTUPPROC(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return closeOnTimerOrClick(dialog, message, stopTheTune);
    startDisplayTimer(dialog, PICTURE_MS);
    return TRUE;
}

BOOL SETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    raiseYearToFirst();
    switch (message) {
        case WM_INITDIALOG:
            fillSetupDialog(dialog);
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (!isSetupCommand(id)) return FALSE;
            setupCommand(dialog, id);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
