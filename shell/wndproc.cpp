// The main window procedure: window set-up, the heartbeat tick in its fixed order, the menu
// commands, and the three routes by which the program ends.
#include "shell/wndproc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/advisors.h"
#include "dialogs/history.h"
#include "dialogs/memos.h"
#include "dialogs/notices.h"
#include "dialogs/plans.h"
#include "dialogs/plans_setup.h"
#include "dialogs/run_dialog.h"
#include "files/autosave.h"
#include "files/history_file.h"
#include "files/load_autosave.h"
#include "files/saved_games.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/trace.h"
#include "platform/win16.h"
#include "res/ids/help_topics.h"
#include "res/ids/menu_main.h"
#include "res/ids/strings_hints.h"
#include "shell/challenge_commands.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "shell/main_hints.h"
#include "shell/mouse.h"
#include "shell/paint.h"
#include "shell/run_recording.h"
#include "sim/clock.h"
#include "sim/commands.h"
#include "sim/economy.h"
#include "sim/events.h"
#include "sim/fire.h"
#include "sim/game_state.h"
#include "sim/model.h"
#include "sim/runtime.h"
#include "sound/effects.h"
#include "view/fire.h"
#include "view/floors.h"
#include "view/mail_sign.h"
#include "view/office_life.h"
#include "view/pictures.h"
#include "view/ticker.h"
#include "view/window_scenes.h"

namespace {

constexpr int PROGRAM_CURSOR_PLACE = 3;

bool resourcesReleased = false;
bool firstNoteDue = false;  // the first company ever: its note shows on the first quiet tick
uint32_t quartersAutosaved = 0;  // simRun().quartersClosed when the last autosave was written

// The Speed menu's check mark stands at the speed that runs: a new company's, a loaded game's.
void markRunningSpeed(HWND window) {
    const int16_t speed = std::clamp<int16_t>(game.speedLevel, 0, 3);
    setSpeed(CMD_SPEED_PAUSE + speed, game.speedLevel, GetMenu(window));
}

void onCreate(HWND window) {
    app().instance = static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE));
    app().mainWindow = window;
    outOfBusiness = false;
    resourcesReleased = false;
    app().heartbeatTicksRun = 0;
    quartersAutosaved = simRun().quartersClosed;
    layOutMainWindow();
    EnableMenuItem(GetMenu(window), CMD_EVENT_PUBLIC_OFFERING, MF_BYCOMMAND | MF_GRAYED);
    markRunningSpeed(window);
    CheckMenuItem(GetMenu(window), CMD_EXTRAS_HINTS, MF_BYCOMMAND | (HintsEnabled() ? MF_CHECKED : MF_UNCHECKED));
    SetHintSource(window, mainWindowHint);
    firstNoteDue = FirstRunEver() != FALSE;
    createNameFont();
    SetCursor(LoadCursor(0, IDC_WAIT));
    mainView().toolCursor = LoadCursor(app().instance, MAKEINTRESOURCE(PROGRAM_CURSOR_PLACE));
    fileCommand(FILE_INIT, app().instance, window);
    loadEconomy(0);
    SetTimer(window, HEARTBEAT_TIMER, HEARTBEAT_MS, nullptr);
}

void stopWaveSound() {
    sndPlaySound(nullptr, SND_ASYNC);
}

void endByDestruction(HWND window) {
    releaseProgramResources();
    stopWaveSound();
    KillTimer(window, HEARTBEAT_TIMER);
    PostQuitMessage(0);
}

void quitCommand(HWND window) {
    stopHeartbeat();
    // A bankrupt company is not offered for saving: the program just ends.
    if (!outOfBusiness && fileCommand(FILE_QUIT, app().instance, window) == 0) {
        startHeartbeat();
        return;
    }
    releaseProgramResources();
    stopWaveSound();
    PostQuitMessage(0);
}

// The desktop's close request (the window's close button, Alt+F4, a log-out) asks the save
// question of "&Quit", also while a dialog is open: Cancel leaves the player where they were, Yes
// and No end the program through the window's destruction. Ending without the question would
// lose the company.
void closeRequest(HWND window) {
    static bool asking = false;
    if (asking) return;
    asking = true;
    const bool dialogOpen = !IsWindowEnabled(window);  // its heartbeat is already stopped
    if (!dialogOpen) stopHeartbeat();
    // "OUT OF BUSINESS": the company no longer exists, so there is nothing to save.
    const int16_t answer = outOfBusiness ? 1 : fileCommand(FILE_QUIT, app().instance, window);
    asking = false;
    if (answer == 0) {
        if (!dialogOpen) startHeartbeat();
        return;
    }
    DestroyWindow(window);
}

void setupCommand(HWND window) {
    dialogsState().setupChoice = 1;
    stopHeartbeat();
    runSetupLoop(window);
    startHeartbeat();
}

void aboutCommand(HWND window) {
    stopHeartbeat();
    playTheme();
    runDialog("DIALOG_STARTUP", window, STARTUPPROC);
    stopWaveSound();
    startHeartbeat();
}

void fileMenuCommand(HWND window, int id) {
    stopHeartbeat();
    fileCommand(static_cast<int16_t>(id), app().instance, window);
    markRunningSpeed(window);
    startHeartbeat();
}

void planCommand(HWND window, const char* templateName, DLGPROC_FN procedure) {
    stopHeartbeat();
    runDialog(templateName, window, procedure);
    startHeartbeat();
}

void helpCommand(HWND window, const char* topic) {
    stopHeartbeat();
    showHelp(window, topic);
    startHeartbeat();
}

void loadAutosaveMenuCommand(HWND window) {
    stopHeartbeat();
    loadAutosaveCommand(app().instance, window, true);
    markRunningSpeed(window);
    startHeartbeat();
}

void hintsCommand(HWND window) {
    BOOL on = !HintsEnabled();
    RememberHints(on);
    CheckMenuItem(GetMenu(window), CMD_EXTRAS_HINTS, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void exportHistoryCommand(HWND window) {
    stopHeartbeat();
    exportHistory(app().instance, window);
    startHeartbeat();
}

// Returns false for a command that is not in the menu.
bool menuCommand(HWND window, int id) {
    HMENU menu = GetMenu(window);
    switch (id) {
        case CMD_ABOUT: aboutCommand(window); return true;
        case CMD_NEW:
        case CMD_OPEN:
        case CMD_CLOSE:
        case CMD_SAVE:
        case CMD_SAVE_AS: fileMenuCommand(window, id); return true;
        case CMD_SETUP: setupCommand(window); return true;
        case CMD_QUIT: quitCommand(window); return true;
        case CMD_PLAN_BUSINESS: planCommand(window, "BUSINESS_PLAN", BUSINESSPROC); return true;
        case CMD_PLAN_FINANCIAL: planCommand(window, "FINANCIAL_PLAN", FINANCIALPROC); return true;
        case CMD_PLAN_MARKETING: planCommand(window, "MARKET_PLAN", MARKETINGPROC); return true;
        case CMD_ADVISOR_ACCOUNTANT:
        case CMD_ADVISOR_ECONOMIST:
        case CMD_ADVISOR_LAWYER:
        case CMD_ADVISOR_PR_AGENT: advisorCommand(window, id); return true;
        case CMD_EXPAND_OFFICE: addFloor(); return true;
        case CMD_EVENT_PUBLIC_OFFERING: takePublicOffering(); return true;
        case CMD_EVENT_FIRE: startEvent(CompanyEvent::FIRE); return true;
        case CMD_EVENT_EMBEZZLEMENT: startEvent(CompanyEvent::EMBEZZLEMENT); return true;
        case CMD_EVENT_TERRORIST: startEvent(CompanyEvent::TERRORIST); return true;
        case CMD_EVENT_SCANDAL: startEvent(CompanyEvent::SCANDAL); return true;
        case CMD_EVENT_TAX_AUDIT: startEvent(CompanyEvent::TAX_AUDIT); return true;
        case CMD_EVENT_NO_EVENTS: setNoEvents(!simRun().noEvents); return true;
        case CMD_SPEED_PAUSE: setSpeed(CMD_SPEED_PAUSE, 0, menu); return true;
        case CMD_SPEED_SLOW: setSpeed(CMD_SPEED_SLOW, 1, menu); return true;
        case CMD_SPEED_MEDIUM: setSpeed(CMD_SPEED_MEDIUM, 2, menu); return true;
        case CMD_SPEED_FAST: setSpeed(CMD_SPEED_FAST, 3, menu); return true;
        case CMD_EXTRAS_HISTORY: planCommand(window, "DIALOG_HISTORY", HISTORYPROC); return true;
        case CMD_EXTRAS_EXPORT_HISTORY: exportHistoryCommand(window); return true;
        case CMD_EXTRAS_CHALLENGES:
            challengesCommand(window);
            markRunningSpeed(window);
            return true;
        case CMD_EXTRAS_HINTS: hintsCommand(window); return true;
        case CMD_EXTRAS_LOAD_AUTOSAVE: loadAutosaveMenuCommand(window); return true;
        case CMD_HELP_HOW_TO_PLAY: helpCommand(window, HELP_HOW_TO_PLAY); return true;
        case CMD_HELP_KEYS: helpCommand(window, HELP_KEYS); return true;
        default: return false;
    }
}

// A menu's list is down or a mouse button is held: a dialog opened now would take the choice or
// the click from the player, so the quarter's end and the notices wait for a later tick. A bar
// whose title alone is lit (F10, Alt, or Escape in a list) holds nothing: the clock runs, and a
// notice that opens closes the menu.
bool playerBusy() {
    return menuPopupWindow() != 0 || GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
}

// Tab held while the main window has the focus runs the quarter clock fast. The key's state is
// read, not only its presses: a dialog or a menu that took the release, or a Tab still held when
// a dialog closes, leaves the clock as the key is.
void fastForwardKey(HWND window, int16_t held) {
    if (held == simRun().fastForwardHeld) return;
    holdFastForward(held);
    InvalidateRect(window, &FAST_FORWARD_MARK_AREA, FALSE);
}

void syncFastForward(HWND window) {
    const HWND focus = GetFocus();
    const bool focused = focus == window || IsChild(window, focus);
    fastForwardKey(window, focused && IsWindowEnabled(window) && GetKeyState(VK_TAB) < 0 ? 1 : 0);
}

// The note of the first company ever, over the sky where a click only chooses a floor.
void showFirstCompanyNote(HWND window) {
    firstNoteDue = false;
    ShowNoteAt(window, POINT{318, 28}, hintString(HINT_FIRST_TITLE).c_str(), hintString(HINT_FIRST_TEXT).c_str());
    NoteFirstRunDone();
}

// A quarter that closed in this tick is checked against a replayed run and goes into the
// autosave ring once its notices are shown.
void afterClosedQuarter(HWND window) {
    if (quartersAutosaved == simRun().quartersClosed) return;
    quartersAutosaved = simRun().quartersClosed;
    checkClosedQuarter();
    autosaveNow(window);
    tellFailedRecording(window);
}

// A line for a watching script at each quarter's end: the quarter that now runs.
void traceQuarter() {
    char line[48];
    std::snprintf(line, sizeof line, "clock: quarter %d of %ld", int(game.quarter), long(game.year));
    traceLine(line);
}

void simulationSteps() {
    animateWindows();
    animateOfficePeople();
    if (game.isPublic) advanceTicker();
    if (game.fireFloor >= 0) advanceFire();
    recomputeModel();
    checkStrike();
    runFastForward();
    if (playerBusy()) return;
    const uint32_t closedBefore = simRun().quartersClosed;
    quarterTick();
    if (simRun().quartersClosed != closedBefore) traceQuarter();
}

}  // namespace

void createNameFont() {
    LOGFONT font = {};
    font.lfHeight = 13;
    font.lfWidth = 5;
    font.lfEscapement = 0;
    font.lfOrientation = 0;
    font.lfWeight = 500;
    font.lfItalic = 0;
    font.lfUnderline = 0;
    font.lfStrikeOut = 0;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = 0;
    font.lfClipPrecision = 0;
    font.lfQuality = 0;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    mainView().nameFont = CreateFontIndirect(&font);
}

void releaseProgramResources() {
    if (resourcesReleased) return;
    resourcesReleased = true;
    if (mainView().nameFont != 0) DeleteObject(mainView().nameFont);
    mainView().nameFont = 0;
    forgetTowerClip();
    freePictures();
    CloseSound();
}

void setSpeed(int commandId, int16_t speed, HMENU menu) {
    for (int id = CMD_SPEED_PAUSE; id <= CMD_SPEED_FAST; ++id)
        CheckMenuItem(menu, id, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(menu, commandId, MF_BYCOMMAND | MF_CHECKED);
    const bool markChanges = (game.speedLevel == 0) != (speed == 0) && simRun().fastForwardHeld;
    changeSpeed(speed);
    if (markChanges && app().mainWindow != 0) InvalidateRect(app().mainWindow, &FAST_FORWARD_MARK_AREA, FALSE);
    char line[24];
    std::snprintf(line, sizeof line, "speed: %d", int(speed));
    traceLine(line);
}

void heartbeatTick(HWND window) {
    KillTimer(window, HEARTBEAT_TIMER);
    ++app().heartbeatTicksRun;
    syncFastForward(window);
    blinkMail();
    if (game.speedLevel != 0) simulationSteps();
    // The notices in their fixed order: headline, strike, bankruptcy (which releases everything and
    // posts WM_QUIT; the tick still goes on), tax audit, terrorist. None opens over an open menu
    // or a click in progress, which it would take from the player: the flags wait for a later tick.
    // A challenge decided in this tick is told first, before a bankruptcy can end the program.
    if (!playerBusy()) {
        showChallengeOutcome(window);
        showPendingNotices(window);
        afterClosedQuarter(window);
        if (firstNoteDue && IsWindowEnabled(window)) showFirstCompanyNote(window);
    }
    SetTimer(window, HEARTBEAT_TIMER, HEARTBEAT_MS, nullptr);
}

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            onCreate(window);
            return 0;
        case WM_CLOSE:
            closeRequest(window);
            return 0;
        case WM_DESTROY:
            endByDestruction(window);
            return 0;
        case WM_PAINT:
            paintMainWindow(window);
            return 0;
        case WM_MOUSEACTIVATE:
            return 0;
        case WM_COMMAND:
            if (!menuCommand(window, LOWORD(wParam))) break;
            return 0;
        case WM_TIMER:
            heartbeatTick(window);
            return 0;
        case WM_MOUSEMOVE:
            mainWindowMouseMove(window, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam));
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_F1) {
                helpCommand(window, HELP_HOW_TO_PLAY);
                return 0;
            }
            [[fallthrough]];
        case WM_KEYUP:
            if (wParam != VK_TAB) break;
            fastForwardKey(window, message == WM_KEYDOWN);
            return 0;
        case WM_KILLFOCUS:
            fastForwardKey(window, 0);
            break;
        case WM_SETFOCUS:
            syncFastForward(window);
            break;
        case WM_LBUTTONDOWN:
            mainWindowClick(window, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam));
            return 0;
        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
