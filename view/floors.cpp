// Moving between floors, adding floors, and the mouse tools on the office slots of the current
// floor. Every office placed or dismissed moves the staff count of its kind by exactly one.
#include "view/floors.h"

#include "dialogs/run_dialog.h"
#include "platform/win16.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "sound/effects.h"
#include "view/pictures.h"
#include "view/scene.h"
#include "view/zoom.h"

namespace {

bool validFloor(int floor) { return floor >= 0 && floor < FLOOR_COUNT; }

// A stored floor index used to address the tables: clamped so that a record out of its ranges
// never reads outside them.
int floorIndex(int floor) { return floor < 0 ? 0 : (floor > TOP_FLOOR_MAX ? TOP_FLOOR_MAX : floor); }

void invalidate(const RECT& area) { InvalidateRect(mainWindow, &area, FALSE); }

// The storey's band on the tower widened by the 3-pixel marker strips on both sides.
void invalidateFloorMarker(int floor) {
    RECT band = floorRects[floorIndex(floor)];
    InflateRect(&band, 3, 0);
    invalidate(band);
}

void dismissOffice(OfficeSlot& office, int slot) {
    if (office.kind >= 0 && office.kind < OFFICE_KIND_COUNT) game.staffCount[office.kind] -= 1;
    office.kind = 0;
    office.furnishing = 0;
    invalidate(officeSlotRects[slot]);
    playDismissal();
}

void placeOffice(OfficeSlot& office, int slot, int kind) {
    game.staffCount[kind] += 1;
    office.kind = int16_t(kind);
    office.furnishing = int16_t(randomBelow(3) + 1);
    invalidate(officeSlotRects[slot]);
    playClick();
}

}  // namespace

void floorLabelFor(int floor, char out[2]) {
    floor = floorIndex(floor);
    out[0] = floor < 9 ? ' ' : '1';
    out[1] = char(floor < 9 ? '1' + floor : '0' + (floor - 9));
}

void changeFloor(int delta) {
    int target = game.currentFloor + delta;
    if (target < 0 || target > game.topFloor || !validFloor(target)) return;
    elevatorRidePending = 1;
    invalidateFloorMarker(game.currentFloor);
    game.currentFloor = int16_t(target);
    invalidateFloorMarker(game.currentFloor);
    floorLabelFor(game.currentFloor, game.floorLabel);
    invalidate(OFFICE_AREA);
    invalidate(ELEVATOR_PICTURE);
}

void floorUp() {
    if (game.currentFloor < game.topFloor) changeFloor(+1);
}

void floorDown() {
    if (game.currentFloor > 0) changeFloor(-1);
}

void selectFloorAt(POINT point) {
    int found = -1;
    for (int floor = 0; floor <= game.topFloor && floor < FLOOR_COUNT; ++floor)
        if (PtInRect(&floorRects[floor], point)) found = floor;
    if (found < 0 || found == game.currentFloor) return;
    changeFloor(found - game.currentFloor);
}

void expandOffice() {
    if (game.topFloor >= TOP_FLOOR_MAX) return;
    playConstruction();
    game.topFloor += 1;
    invalidate(BUILDING_COLUMN);
}

void applyToolToSlot(int slot) {
    if (slot < 0 || slot >= SLOTS_PER_FLOOR || !validFloor(game.currentFloor)) return;
    OfficeSlot& office = game.offices[game.currentFloor][slot];
    bool occupied = office.furnishing >= 1;
    switch (selectedTool) {
    case TOOL_DISMISS:
        if (occupied) dismissOffice(office, slot);
        break;
    case TOOL_ZOOM:
        openZoomView(slot);
        break;
    case TOOL_MANAGER:
    case TOOL_SELLER:
    case TOOL_ASSEMBLER:
    case TOOL_SHIPPER:
        if (!occupied) placeOffice(office, slot, selectedTool - TOOL_MANAGER);
        break;
    default:
        break;
    }
}

int countOffices(int kind) {
    int count = 0;
    for (const auto& floor : game.offices)
        for (const OfficeSlot& office : floor)
            if (office.furnishing >= 1 && office.kind == kind) ++count;
    return count;
}
