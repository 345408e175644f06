// The player's commands on the company. Opening an office draws its furnishing at random, so the
// draw is here, at the same point of the game as the click that opened it.
#include "sim/commands.h"

#include "sim/events.h"
#include "sim/fire.h"
#include "sim/listener.h"
#include "sim/random.h"
#include "sim/runtime.h"
#include "sim/stock.h"

namespace {

bool inBuilding(int floor, int slot) {
    return floor >= 0 && floor < FLOOR_COUNT && slot >= 0 && slot < SLOTS_PER_FLOOR;
}

// A stored floor index used to address the tables: clamped so that a record out of its ranges
// never reads outside them.
int floorIndex(int floor) { return floor < 0 ? 0 : (floor > TOP_FLOOR_MAX ? TOP_FLOOR_MAX : floor); }

}  // namespace

bool openOffice(int floor, int slot, int kind) {
    if (!inBuilding(floor, slot) || kind < 0 || kind >= OFFICE_KIND_COUNT) return false;
    OfficeSlot& office = game.offices[floor][slot];
    if (office.furnishing >= 1) return false;
    game.staffCount[kind] += 1;
    office.kind = int16_t(kind);
    office.furnishing = int16_t(randomBelow(FURNISHING_COUNT) + 1);
    simListener().officeChanged(floor, slot);
    return true;
}

// The embezzler's mark stays with the slot, as it always has: the count of embezzlers is the
// company's, not the office's.
bool dismissOffice(int floor, int slot) {
    if (!inBuilding(floor, slot)) return false;
    OfficeSlot& office = game.offices[floor][slot];
    if (office.furnishing < 1) return false;
    if (office.kind >= 0 && office.kind < OFFICE_KIND_COUNT) game.staffCount[office.kind] -= 1;
    office.kind = 0;
    office.furnishing = 0;
    simListener().officeChanged(floor, slot);
    return true;
}

void sprayFireSlot(int slot) {
    if (slot < 0 || slot >= SLOTS_PER_FLOOR) return;
    for (int q = 0; q < FIRE_QUARTERS; ++q)
        if (game.fireSlots[slot][q] == FIRE_BURNING) game.fireSlots[slot][q] = FIRE_DOUSED;
    for (int q = 0; q < FIRE_QUARTERS; ++q)
        if (game.fireSlots[slot][q] == FIRE_FIERCE) game.fireSlots[slot][q] = FIRE_BURNING;
}

void floorLabelFor(int floor, char out[2]) {
    floor = floorIndex(floor);
    out[0] = floor < 9 ? ' ' : '1';
    out[1] = char(floor < 9 ? '1' + floor : '0' + (floor - 9));
}

bool moveToFloor(int floor) {
    if (floor < 0 || floor > game.topFloor || floor >= FLOOR_COUNT || floor == game.currentFloor) return false;
    const int from = game.currentFloor;
    game.currentFloor = int16_t(floor);
    floorLabelFor(game.currentFloor, game.floorLabel);
    simListener().floorChanged(from, floor);
    return true;
}

bool addFloor() {
    if (game.topFloor >= TOP_FLOOR_MAX) return false;
    game.topFloor += 1;
    simListener().buildingGrew();
    return true;
}

int countOffices(int kind) {
    int count = 0;
    for (const auto& floor : game.offices)
        for (const OfficeSlot& office : floor)
            if (office.furnishing >= 1 && office.kind == kind) ++count;
    return count;
}

void startEvent(CompanyEvent event) {
    if (simRun().noEvents) return;
    switch (event) {
    case CompanyEvent::FIRE:
        advanceFire();
        simListener().sound(SimSound::FIRE_ALARM);
        break;
    case CompanyEvent::EMBEZZLEMENT: startEmbezzlement(); break;
    case CompanyEvent::TERRORIST:
        if (game.fireFloor < 0) simRun().terroristPending = 1;
        break;
    case CompanyEvent::SCANDAL: postCorporateEvent(FIRST_SCANDAL_EVENT + randomBelow(SCANDAL_EVENT_COUNT)); break;
    case CompanyEvent::TAX_AUDIT: simRun().auditPending = 1; break;
    }
}

void setNoEvents(bool on) {
    simRun().noEvents = on ? 1 : 0;
    simListener().eventsEnabled(!on);
}

void takePublicOffering() { goPublic(); }

void changeSpeed(int16_t speed) { game.speedLevel = speed; }
