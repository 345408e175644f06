// The fire on one floor of the building, one step per tick: quarters of the office slots catch
// fire, flare up, calm down and burn out, and occupied offices they reach are lost.
#pragma once

// Fire states of a quarter of a slot.
enum : int {
    FIRE_UNTOUCHED = 0,
    FIRE_BURNT_OUT = 1,
    FIRE_BURNING = 2,
    FIRE_FIERCE = 5,
    FIRE_DOUSED = 7,
};

// One step of the fire; with no fire burning it starts one on a random floor below the top.
// While the burning floor is in view the listener hears of the quarters that changed their look
// (fireStepped); when nothing burns any more the fire is out (fireOut) and its event is applied.
void advanceFire();
