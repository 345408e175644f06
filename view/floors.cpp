// Moving between floors and the mouse tools on the office slots of the current floor, turned into
// the company's commands; and the repaints and sounds that show what they changed.
#include "view/floors.h"

#include "dialogs/app.h"
#include "platform/win16.h"
#include "sound/effects.h"
#include "view/pictures.h"
#include "view/scene.h"
#include "view/zoom.h"

namespace {

bool validFloor(int floor) { return floor >= 0 && floor < FLOOR_COUNT; }

// A stored floor index used to address the tables: clamped so that a record out of its ranges
// never reads outside them.
int floorIndex(int floor) { return floor < 0 ? 0 : (floor > TOP_FLOOR_MAX ? TOP_FLOOR_MAX : floor); }

void invalidate(const RECT& area) { InvalidateRect(app().mainWindow, &area, FALSE); }

// The storey's band on the tower widened by the 3-pixel marker strips on both sides.
void invalidateFloorMarker(int floor) {
    RECT band = mainView().floorRects[floorIndex(floor)];
    InflateRect(&band, 3, 0);
    invalidate(band);
}

}  // namespace

void changeFloor(int delta) { moveToFloor(game.currentFloor + delta); }

void floorUp() {
    if (game.currentFloor < game.topFloor) changeFloor(+1);
}

void floorDown() {
    if (game.currentFloor > 0) changeFloor(-1);
}

void selectFloorAt(POINT point) {
    int found = -1;
    for (int floor = 0; floor <= game.topFloor && floor < FLOOR_COUNT; ++floor)
        if (PtInRect(&mainView().floorRects[floor], point)) found = floor;
    if (found < 0 || found == game.currentFloor) return;
    changeFloor(found - game.currentFloor);
}

void applyToolToSlot(int slot) {
    if (slot < 0 || slot >= SLOTS_PER_FLOOR || !validFloor(game.currentFloor)) return;
    switch (mainView().selectedTool) {
    case TOOL_DISMISS: dismissOffice(game.currentFloor, slot); break;
    case TOOL_ZOOM: openZoomView(slot); break;
    case TOOL_MANAGER:
    case TOOL_SELLER:
    case TOOL_ASSEMBLER:
    case TOOL_SHIPPER: openOffice(game.currentFloor, slot, mainView().selectedTool - TOOL_MANAGER); break;
    default: break;
    }
}

void showFloorChange(int from, int to) {
    mainView().elevatorRidePending = 1;
    invalidateFloorMarker(from);
    invalidateFloorMarker(to);
    invalidate(OFFICE_AREA);
    invalidate(ELEVATOR_PICTURE);
}

void showOfficeChange(int floor, int slot) {
    if (slot < 0 || slot >= OFFICE_SLOT_COUNT) return;
    if (floor == game.currentFloor) invalidate(mainView().officeSlotRects[slot]);
    if (validFloor(floor) && game.offices[floor][slot].furnishing >= 1)
        playClick();
    else
        playDismissal();
}

void showBuildingGrowth() {
    playConstruction();
    invalidate(BUILDING_COLUMN);
}
