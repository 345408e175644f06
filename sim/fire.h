// The fire on one floor of the building, one step per tick: quarters of the office slots catch
// fire, flare up, calm down and burn out, and occupied offices they reach are lost.
#pragma once

// How the building view shows the fire, connected by the shell; any hook left 0 draws nothing. `picture`
// is the index of the flame picture (the state plus 0 or 1).
struct FireView {
    void (*drawAshes)(int slot, int quarter);
    void (*drawFlame)(int slot, int quarter, int picture);
};
extern FireView fireView;

// Fire states of a quarter of a slot.
enum : int {
    FIRE_UNTOUCHED = 0,
    FIRE_BURNT_OUT = 1,
    FIRE_BURNING = 2,
    FIRE_FIERCE = 5,
    FIRE_DOUSED = 7,
};

// One step of the fire; with no fire burning it starts one on a random floor below the top.
// When nothing burns any more the fire is out and its event is applied.
void advanceFire();
