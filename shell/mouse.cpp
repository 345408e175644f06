// What the mouse does over the main window's scene: the cursor of each area, and the click, tested
// in a fixed order (statements, memos, hall of fame, tools, floor buttons, offices, tower).
#include "shell/mouse.h"

#include "dialogs/finance.h"
#include "dialogs/memos.h"
#include "files/hall_of_fame.h"
#include <cstdio>

#include "platform/hints.h"
#include "platform/trace.h"
#include "platform/win16.h"
#include "shell/globals.h"
#include "shell/main_hints.h"
#include "shell/wndproc.h"
#include "sim/commands.h"
#include "sim/game_state.h"
#include "sound/effects.h"
#include "view/floors.h"

namespace {

bool inside(const RECT& area, int x, int y) {
    POINT point = {int16_t(x), int16_t(y)};
    return PtInRect(&area, point);
}

HCURSOR programCursor(int id) { return LoadCursor(app().instance, MAKEINTRESOURCE(id)); }

void selectToolAt(HWND window, int x, int y) {
    playClick();
    InvalidateRect(window, &mainView().selectedToolRect, FALSE);
    for (int tool = 0; tool < 6; ++tool)
        if (inside(TOOL_BUTTONS[tool], x, y)) {
            mainView().toolCursor = programCursor(TOOL_CURSORS[tool]);
            mainView().selectedToolRect = TOOL_BUTTONS[tool];
            mainView().selectedTool = int16_t(tool + 1);
        }
    InvalidateRect(window, &mainView().selectedToolRect, FALSE);
    char line[24];
    std::snprintf(line, sizeof line, "tool: %d", int(mainView().selectedTool));
    traceLine(line);
}

// The extinguisher: its cursor and sound, and the company's spray on the slot.
void spray(int slot) {
    SetCursor(programCursor(CURSOR_SPRAYING));
    playSpray();
    sprayFireSlot(slot);
}

// A line for a watching script: every office is opened by a click of a placing tool.
void traceOpened(int floor, int slot) {
    char line[64];
    std::snprintf(line, sizeof line, "office: opened on floor %d, slot %d, tool %d", floor, slot,
                  int(mainView().selectedTool));
    traceLine(line);
}

bool placingOnTaken(int slot) {
    bool placing = mainView().selectedTool >= TOOL_MANAGER && mainView().selectedTool <= TOOL_SHIPPER;
    return placing && game.currentFloor >= 0 && game.currentFloor < FLOOR_COUNT &&
           game.offices[game.currentFloor][slot].furnishing >= 1;
}

// An office tool on a taken office opens nothing: a beep, and the hint says why, at the office.
void refuseTakenOffice(int slot, int x, int y) {
    MessageBeep(0);
    RECT area = mainView().officeSlotRects[slot];
    std::string why = mainWindowHintAt(POINT{int16_t(x), int16_t(y)}, area);
    ShowHintAt(app().mainWindow, POINT{int16_t(x), int16_t(y)}, &area, why.c_str(), TRUE);
}

// Returns true when the click was taken by a slot of the office area.
bool clickOffice(int x, int y) {
    int slot = slotAt(x, y);
    if (slot < 0) return false;
    if (game.currentFloor != game.fireFloor) {
        const int floor = game.currentFloor;
        const bool known = floor >= 0 && floor < FLOOR_COUNT;  // a damaged record may name no floor
        const bool wasEmpty = known && game.offices[floor][slot].furnishing < 1;
        bool taken = placingOnTaken(slot);
        stopHeartbeat();
        applyToolToSlot(slot);
        startHeartbeat();
        if (wasEmpty && game.currentFloor == floor && game.offices[floor][slot].furnishing >= 1)
            traceOpened(floor, slot);
        if (taken) refuseTakenOffice(slot, x, y);
    } else {
        spray(slot);
    }
    return true;
}

}  // namespace

void mainWindowMouseMove(HWND, int x, int y) {
    HCURSOR cursor = LoadCursor(0, IDC_ARROW);
    if (inside(ELEVATOR_PANEL, x, y)) cursor = programCursor(CURSOR_HAND);
    if (inside(OFFICE_AREA, x, y))
        cursor = game.currentFloor != game.fireFloor ? mainView().toolCursor : programCursor(CURSOR_EXTINGUISHER);
    SetCursor(cursor);
}

// Every dialog opened from a click runs with the heartbeat stopped.
void mainWindowClick(HWND window, int x, int y) {
    if (inside(FINANCE_BUTTON, x, y)) {
        stopHeartbeat();
        showFinancialStatements(window);
        startHeartbeat();
    } else if (inside(MEMO_BUTTON, x, y)) {
        stopHeartbeat();
        runMemoChecks(app().instance, window);
        startHeartbeat();
    } else if (inside(VALUE_DISPLAY, x, y)) {
        stopHeartbeat();
        showHallOfFame(app().instance, window);
        startHeartbeat();
    } else if (inside(TOOL_COLUMN, x, y)) {
        selectToolAt(window, x, y);
    } else {
        if (inside(FLOOR_UP_BUTTON, x, y)) floorUp();
        if (inside(FLOOR_DOWN_BUTTON, x, y)) floorDown();
        if (inside(OFFICE_AREA, x, y) && clickOffice(x, y)) return;
        if (inside(BUILDING_COLUMN, x, y)) selectFloorAt(POINT{int16_t(x), int16_t(y)});
    }
}
