// The fire's pictures: ashes and flames in the quarters of the burning floor's offices. The
// company's fire calls back here for every quarter it changes; the shell connects the hooks at
// start-up, so a fire started by the quarter's events or the Events menu is drawn the same way as
// one advanced by the heartbeat.
#include "view/fire.h"

#include "dialogs/run_dialog.h"
#include "platform/win16.h"
#include "sim/fire.h"
#include "sim/game_state.h"
#include "view/pictures.h"
#include "view/scene.h"

namespace {

constexpr int QUARTER_SIZE = 27;
constexpr int QUARTER_STEP = 26;  // the quarters overlap by one pixel

// The main window's context while a step runs; outside a step each picture takes its own.
HDC stepDC = 0;

void drawQuarter(int slot, int quarter, int picture) {
    if (slot < 0 || slot >= OFFICE_SLOT_COUNT || picture < 0 || picture >= FIRE_FLOOR_PICTURE_COUNT) return;
    HDC dc = stepDC;
    if (dc == 0) {
        if (mainWindow == 0) return;
        dc = GetDC(mainWindow);
    }
    RECT r = fireQuarterRect(slot, quarter);
    drawPicture(dc, r.left, r.top, QUARTER_SIZE, QUARTER_SIZE, fireFloorPictures[picture]);
    if (dc != stepDC) ReleaseDC(mainWindow, dc);
}

void drawAshes(int slot, int quarter) { drawQuarter(slot, quarter, 0); }

void drawFlame(int slot, int quarter, int picture) { drawQuarter(slot, quarter, picture); }

}  // namespace

RECT fireQuarterRect(int slot, int quarter) {
    const RECT& s = officeSlotRects[slot];
    int left = s.left + (quarter % 2) * QUARTER_STEP;
    int top = s.top + (quarter / 2) * QUARTER_STEP;
    return RECT{int16_t(left), int16_t(top), int16_t(left + QUARTER_SIZE), int16_t(top + QUARTER_SIZE)};
}

void connectFireView() { fireView = FireView{drawAshes, drawFlame}; }

void fireStep() {
    if (mainWindow != 0) stepDC = GetDC(mainWindow);
    advanceFire();
    if (stepDC != 0) ReleaseDC(mainWindow, stepDC);
    stepDC = 0;
}

