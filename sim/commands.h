// The commands the simulation takes, in its own words: what the player does to the company through
// the mouse tools, the floor buttons and the Events and Speed menus. Each changes the record by the
// game's rules and tells the listener what changed (sim/listener.h); none knows where it came from.
#pragma once

#include <cstdint>

#include "sim/game_state.h"

constexpr int TOP_FLOOR_MAX = FLOOR_COUNT - 1;

// Opens an office of `kind` (OfficeKind) at `slot` of `floor`: its furnishing is drawn at random and
// the staff count of the kind grows by one. Returns false, changing nothing, for a slot that is
// occupied or outside the building, or a kind outside the four.
bool openOffice(int floor, int slot, int kind);
// Dismisses the occupant of `slot` of `floor`: the slot is empty and the staff count of its kind
// one less. Returns false, changing nothing, for an empty slot or one outside the building.
bool dismissOffice(int floor, int slot);
// One spray of the extinguisher on `slot` of the burning floor: burning quarters are doused, and
// only then fierce ones calmed to burning, so one spray calms a fierce quarter without putting it
// out. A slot outside 0..15 does nothing.
void sprayFireSlot(int slot);

// Moves the view to `floor` (0 the lowest) and writes its label; false, changing nothing, for a
// floor outside 0..topFloor or the floor already in view.
bool moveToFloor(int floor);
// One more floor on the building, up to eighteen; false when it has eighteen already.
bool addFloor();
// The two characters of `floorLabel` for floor index `floor` (0 gives " 1", 17 gives "18"); a
// floor outside 0..17 is clamped into it.
void floorLabelFor(int floor, char out[2]);
// The number of occupied slots of `kind` in the whole building (what staffCount[kind] holds).
int countOffices(int kind);

// The events the player can start. While "No Events" holds they do nothing.
enum class CompanyEvent { FIRE, EMBEZZLEMENT, TERRORIST, SCANDAL, TAX_AUDIT };
void startEvent(CompanyEvent event);
// "No Events": holds off the events of the quarter and of the Events menu, or lets them happen again.
void setNoEvents(bool on);
// The initial public offering, taken by the player (the listener greys it once taken).
void takePublicOffering();
// The speed the quarters run at: 0 paused, 1 slow, 2 medium, 3 fast.
void changeSpeed(int16_t speed);
