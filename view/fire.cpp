// The fire's pictures: ashes and flames in the quarters of the burning floor's offices, drawn for
// every step of the company's fire that changes them (the shell's listener hands the changes
// over), so a fire started by the quarter's events or the Events menu is drawn the same way as one
// advanced by the heartbeat.
#include "view/fire.h"

#include "dialogs/app.h"
#include "platform/win16.h"
#include "sim/game_state.h"
#include "view/pictures.h"
#include "view/scene.h"

namespace {

constexpr int QUARTER_SIZE = 27;
constexpr int QUARTER_STEP = 26;  // the quarters overlap by one pixel

void drawQuarter(HDC dc, int slot, int quarter, int picture) {
    if (slot < 0 || slot >= OFFICE_SLOT_COUNT || picture < 0 || picture >= FIRE_FLOOR_PICTURE_COUNT) return;
    RECT r = fireQuarterRect(slot, quarter);
    drawPicture(dc, r.left, r.top, QUARTER_SIZE, QUARTER_SIZE, pictures().fireFloorPictures[picture]);
}

}  // namespace

RECT fireQuarterRect(int slot, int quarter) {
    const RECT& s = mainView().officeSlotRects[slot];
    int left = s.left + (quarter % 2) * QUARTER_STEP;
    int top = s.top + (quarter / 2) * QUARTER_STEP;
    return RECT{int16_t(left), int16_t(top), int16_t(left + QUARTER_SIZE), int16_t(top + QUARTER_SIZE)};
}

void drawFireChanges(const FireChange* changes, int count) {
    if (app().mainWindow == 0 || count <= 0) return;
    HDC dc = GetDC(app().mainWindow);
    for (int i = 0; i < count; ++i) drawQuarter(dc, changes[i].slot, changes[i].quarter, changes[i].picture);
    ReleaseDC(app().mainWindow, dc);
}

