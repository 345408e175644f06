// Driving the whole program from its entry procedure on the headless backend: the start-up
// picture, the setup dialog's boxes and buttons by their template positions, and the main window.
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/saved_games.h"
#include "platform/headless.h"
#include "platform/win16.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "sim/game_state.h"
#include "sim/runtime.h"
#include "view/mail_sign.h"
#include "view/office_life.h"
#include "view/ticker.h"
#include "view/window_scenes.h"

inline const char* const MAIN_TITLE = "Quberon - (Untitled)";

// A control's rectangle in dialog units, clicked in its middle (client pixels of the dialog).
struct UnitRect {
    int x, y, cx, cy;
};
inline constexpr UnitRect SETUP_COMPANY = {8, 28, 100, 12};
inline constexpr UnitRect SETUP_SYMBOL = {118, 28, 46, 12};
inline constexpr UnitRect SETUP_PRODUCT = {8, 51, 100, 12};
inline constexpr UnitRect SETUP_YEAR = {118, 51, 46, 12};
inline constexpr UnitRect SETUP_START = {93, 5, 72, 13};
inline constexpr UnitRect SETUP_BUSINESS = {93, 70, 71, 12};
inline constexpr UnitRect SETUP_MARKETING = {93, 84, 71, 12};
inline constexpr UnitRect SETUP_FINANCIAL = {93, 99, 71, 12};
inline constexpr UnitRect SETUP_HOUSE = {11, 70, 39, 39};
inline constexpr UnitRect SETUP_STOCK = {51, 70, 39, 39};

inline void clickUnits(const std::string& target, UnitRect r, DWORD delayMs = 0) {
    const int x = dialogUnitsToPixelsX(r.x) + dialogUnitsToPixelsX(r.cx) / 2;
    const int y = dialogUnitsToPixelsY(r.y) + dialogUnitsToPixelsY(r.cy) / 2;
    headlessClick(target, x, y, delayMs);
}

// Clicks into an edit box, empties it and types `text`.
inline void retype(const std::string& target, UnitRect box, const std::string& text) {
    clickUnits(target, box);
    headlessKey(target, VK_END);
    for (int i = 0; i < 40; ++i) headlessKey(target, VK_BACK);
    if (!text.empty()) headlessType(target, text);
}

// A fresh process as far as the program can tell: the layer reset (its clock back to 0), the record
// zeroed and the run-time values of the simulation and the scene as they are when the program is
// loaded, so that a test sees the same program whatever ran before it in the same process.
inline void freshProgram() {
    headlessReset();
    game = GameState{};
    sceneLife().peopleSlot = sceneLife().windowScenesSeeded = sceneLife().windowFloor = sceneLife().mailShown = 0;
    mainView().selectedTool = TOOL_MANAGER;
    mainView().elevatorRidePending = pictures().lowMemory = 0;
    mainView().stockGauge = mainView().ordersGauge = RECT{};
    std::memcpy(sceneLife().tickerText, TICKER_START_TEXT, sizeof TICKER_START_TEXT);
    for (auto& floor : sceneLife().windowScenes)
        for (WindowScene& scene : floor) scene = {};
    SimRun& run = simRun();
    run.headlinesPending = run.strikePending = run.bankruptPending = run.auditPending = run.terroristPending = 0;
    simRun().noEvents = 0;
    simRun().lastQuarterTick = 0;
}

// Asks the main window to close as the desktop's close button does, and answers "No" to the save
// question that follows, so the program ends.
inline void closeWithoutSaving(DWORD delayMs = 0) {
    headlessCloseWindow(MAIN_TITLE, delayMs);
    headlessKey("Quberon", 'N');
}

// The start-up picture closes at a click on it.
inline void closeStartupPicture() {
    headlessClick("DIALOG_STARTUP", 180, 120);
}

inline int runProgram() {
    char commandLine[] = "";
    return WinMain(1, 0, commandLine, SW_SHOWNORMAL);
}

inline std::string itemText(HWND dialog, int id) {
    char text[300] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Writes `bytes` as the saved game `path` and opens it as the File menu does (without the dialog),
// into the running program's main window. True when the program took it.
inline bool openSavedGame(const std::string& path, const uint8_t bytes[SAVE_FILE_SIZE]) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), SAVE_FILE_SIZE);
    OFSTRUCT record{};
    char name[DIALOG_FILE_NAME_SIZE] = {};
    std::snprintf(name, sizeof name, "%s", path.c_str());
    return loadGame(app().instance, app().mainWindow, &record, name, 0) == 1;
}
