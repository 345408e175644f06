// The start-up picture (which also serves the strike and bankruptcy notices) and the setup
// dialog, where the company is named and the way to the three plans begins.
#include <cstdlib>

#include "dialogs/plans_setup.h"

#include "dialogs/format.h"
#include "dialogs/timed_display.h"
#include "platform/win16.h"
#include "res/ids/dialogs_startup.h"
#include "sim/challenge.h"
#include "sim/game_state.h"
#include "sound/effects.h"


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

// What the player typed into the boxes before going to a plan: shown again when the setup dialog
// comes back, and given to the record only by "Start Simulation".
struct TypedSetup {
    bool kept = false;
    char company[NAME_LIMIT + 1] = {}, product[NAME_LIMIT + 1] = {}, symbol[SYMBOL_LIMIT + 1] = {};
    char year[PADDED_INTEGER_SIZE] = {};
};
TypedSetup typed;

void keepTypedText(HWND dialog) {
    GetDlgItemText(dialog, SETUP_COMPANY, typed.company, sizeof typed.company);
    GetDlgItemText(dialog, SETUP_PRODUCT, typed.product, sizeof typed.product);
    GetDlgItemText(dialog, SETUP_SYMBOL, typed.symbol, sizeof typed.symbol);
    GetDlgItemText(dialog, SETUP_YEAR, typed.year, sizeof typed.year);
    typed.kept = true;
}

// The financing picture chosen wears the default button's frame.
void frameFinancing(HWND dialog) {
    const bool house = game.homeFinancing != 0;
    SendDlgItemMessage(dialog, SETUP_HOUSE, BM_SETSTYLE, house ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    SendDlgItemMessage(dialog, SETUP_STOCK, BM_SETSTYLE, house ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON, TRUE);
}

// A challenge fixes the year, and may fix the financing: their boxes are shown greyed.
bool financingFixed() {
    return challengeRun.active && challengeRun.challenge.financing != ChallengeFinancing::ANY;
}

void greyFixedFields(HWND dialog) {
    if (!challengeRun.active) return;
    EnableWindow(GetDlgItem(dialog, SETUP_YEAR), FALSE);
    if (!financingFixed()) return;
    EnableWindow(GetDlgItem(dialog, SETUP_HOUSE), FALSE);
    EnableWindow(GetDlgItem(dialog, SETUP_STOCK), FALSE);
}

void fillSetupDialog(HWND dialog) {
    char year[PADDED_INTEGER_SIZE];
    formatPaddedInteger(game.year, year);
    SetDlgItemText(dialog, SETUP_COMPANY, typed.kept ? typed.company : game.companyName);
    SetDlgItemText(dialog, SETUP_PRODUCT, typed.kept ? typed.product : game.productName);
    SetDlgItemText(dialog, SETUP_SYMBOL, typed.kept ? typed.symbol : game.stockSymbol);
    SetDlgItemText(dialog, SETUP_YEAR, typed.kept ? typed.year : year);
    // The boxes take no more than the record keeps of them, so what the player sees is stored.
    SendDlgItemMessage(dialog, SETUP_COMPANY, EM_LIMITTEXT, NAME_LIMIT, 0);
    SendDlgItemMessage(dialog, SETUP_PRODUCT, EM_LIMITTEXT, NAME_LIMIT, 0);
    SendDlgItemMessage(dialog, SETUP_SYMBOL, EM_LIMITTEXT, SYMBOL_LIMIT, 0);
    const int chosen = game.homeFinancing != 0 ? SETUP_HOUSE : SETUP_STOCK;
    SendDlgItemMessage(dialog, chosen, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
    greyFixedFields(dialog);
}

// Each box is read at most to its limit; the year as atoi reads it (digits up to the first other
// character, none giving 0).
void readSetupDialog(HWND dialog) {
    GetDlgItemText(dialog, SETUP_COMPANY, game.companyName, NAME_LIMIT + 1);
    GetDlgItemText(dialog, SETUP_PRODUCT, game.productName, NAME_LIMIT + 1);
    GetDlgItemText(dialog, SETUP_SYMBOL, game.stockSymbol, SYMBOL_LIMIT + 1);
    if (challengeRun.active) return;  // the challenge's year stands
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
            typed.kept = false;
            dialogsState().setupChoice = 0;
            EndDialog(dialog, 1);
            break;
        case SETUP_BUSINESS_PLAN:
        case SETUP_MARKETING_PLAN:
        case SETUP_FINANCIAL_PLAN:
            playClick();
            keepTypedText(dialog);
            dialogsState().setupChoice = static_cast<int16_t>(id - 1);
            EndDialog(dialog, 1);
            break;
        case SETUP_HOUSE:
            if (financingFixed()) break;
            playClick();
            game.homeFinancing = 1;
            game.stockFinancing = 0;
            frameFinancing(dialog);
            break;
        case SETUP_STOCK:
            if (financingFixed()) break;
            playClick();
            game.stockFinancing = 1;
            game.homeFinancing = 0;
            frameFinancing(dialog);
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

void forgetTypedSetup() { typed = TypedSetup{}; }

BOOL STARTUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return closeOnTimerOrClick(dialog, message, wParam, lParam, stopTheTune);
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
