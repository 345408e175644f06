// The start-up sequence: the window class, a new company, the sound driver and the theme, the
// start-up picture, the setup loop, the main window, the memory judgement, the pictures and the
// one message loop of the program.
#include "shell/entry.h"

#include "dialogs/plans.h"
#include "dialogs/plans_setup.h"
#include "dialogs/run_dialog.h"
#include "files/autosave.h"
#include "files/hall_of_fame.h"
#include "files/saved_games.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "shell/wndproc.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sound/effects.h"
#include "view/pictures.h"

namespace {

constexpr DWORD LOW_MEMORY_BYTES = 1024000;  // below this the zoom frames are loaded on demand
constexpr int MAIN_WIDTH = 540;
constexpr int MAIN_HEIGHT = 365;

void registerMainClass(HINSTANCE instance) {
    WNDCLASS wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WNDPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(0, "END");  // no stock icon bears that name: the class has none
    wc.hCursor = 0;                 // the window sets its cursor on every mouse move
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszMenuName = "MENU_MAIN";
    wc.lpszClassName = "QUBERON";
    RegisterClass(&wc);
}

// The plan dialog the setup dialog asked for; any other choice opens none.
void runChosenPlan(HWND owner) {
    switch (dialogsState().setupChoice) {
        case 1: runDialog("BUSINESS_PLAN", owner, BUSINESSPROC); break;
        case 2: runDialog("MARKET_PLAN", owner, MARKETINGPROC); break;
        case 3: runDialog("FINANCIAL_PLAN", owner, FINANCIALPROC); break;
        default: break;
    }
}

void showStartupPicture() {
    playTheme();
    runDialog("DIALOG_STARTUP", 0, STARTUPPROC);
    sndPlaySound(nullptr, SND_ASYNC);
}

void judgeMemory() {
    pictures().lowMemory = GetFreeSpace(0) < LOW_MEMORY_BYTES ? 1 : 0;
}

int runMessageLoop() {
    MSG msg = {};
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

void runSetupLoop(HWND owner) {
    forgetTypedSetup();
    while (dialogsState().setupChoice != 0) {
        const int16_t result = runDialog("DIALOG_SETUP", owner, SETUPPROC);
        // A setup dialog that cannot be made at all would bring the loop back for ever.
        if (result == -1) break;
        if (result != 0) runChosenPlan(owner);
        if (owner != 0) InvalidateRect(owner, nullptr, FALSE);
    }
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int showCode) {
    prepareGame();
    app().instance = instance;  // the dialogs before the main window need it too
    if (previousInstance == 0) registerMainClass(instance);
    mainView().selectedToolRect = {2, 61, 41, 100};
    initGameState();
    seedRandomFromTime();
    OpenSound();
    hallOfFame.filled = 0;
    dialogsState().setupChoice = 1;
    startAutosaveRun();
    showStartupPicture();
    // A run that ended out of order left its mark: Yes takes the newest autosave straight to the
    // main window, No goes on to setup.
    const bool resumed = offerResume();
    if (!resumed) runSetupLoop(0);
    HWND window = CreateWindow("QUBERON", "Quberon", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                               MAIN_WIDTH, MAIN_HEIGHT, 0, 0, instance, nullptr);
    if (resumed) showLoadedGame(window);
    judgeMemory();
    loadPictures(instance);
    ShowWindow(window, showCode);
    UpdateWindow(window);
    const int result = runMessageLoop();
    clearResumeMark();  // the run ended in order
    return result;
}
