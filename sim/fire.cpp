// The fire's state machine. The flame picture's random choice is made here whenever the burning
// floor is shown, so the draws are the same with or without a listener.
#include "sim/fire.h"

#include <cstring>

#include "sim/events.h"
#include "sim/game_state.h"
#include "sim/listener.h"
#include "sim/random.h"

namespace {

struct StepState {
    bool isNew = false;
    bool lit = false;
    bool burning = false;
    FireChange changes[SLOTS_PER_FLOOR * FIRE_QUARTERS * 2];  // a quarter may burn out and flare in one step
    int changeCount = 0;
    void changed(int slot, int quarter, int picture) {
        changes[changeCount++] = FireChange{int16_t(slot), int16_t(quarter), int16_t(picture)};
    }
};

bool floorShown() { return game.fireFloor == game.currentFloor; }

// Steps 1 to 3: burning out, flaring up, calming down.
int changeState(int c, int slot, int quarter, StepState& step) {
    if ((randomBelow(100) == 2 && c == FIRE_BURNING) || c == FIRE_DOUSED) {
        c = FIRE_BURNT_OUT;
        if (floorShown()) step.changed(slot, quarter, 0);
    }
    if (randomBelow(50) == 2 && c == FIRE_BURNING) c = FIRE_FIERCE;
    if (randomBelow(50) == 2 && c == FIRE_FIERCE) c = FIRE_BURNING;
    return c;
}

int stepQuarter(int c, int slot, int quarter, StepState& step) {
    c = changeState(c, slot, quarter, step);
    if (c > FIRE_BURNT_OUT) {
        step.burning = true;
        if (floorShown()) step.changed(slot, quarter, c + randomBelow(2));
        return c;
    }
    if ((randomBelow(200) == 1 && c == FIRE_UNTOUCHED) || (step.isNew && !step.lit)) {
        destroyOffice(game.fireFloor, slot);
        game.offices[game.fireFloor][slot].furnishing = 0;
        c = FIRE_BURNING;
        step.lit = true;
        step.burning = true;
    }
    return c;
}

void putOut() {
    std::memset(game.fireSlots, 0, sizeof game.fireSlots);
    simListener().fireOut(game.fireFloor);
    game.fireFloor = -1;
    postCorporateEvent(FIRE_EVENT);
}

}  // namespace

void advanceFire() {
    StepState step;
    if (game.fireFloor < 0) {
        game.fireFloor = int16_t(randomBelow(game.topFloor));
        step.isNew = true;
    }
    for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot)
        for (int quarter = 0; quarter < FIRE_QUARTERS; ++quarter)
            game.fireSlots[slot][quarter] = int16_t(stepQuarter(game.fireSlots[slot][quarter], slot, quarter, step));
    if (step.changeCount > 0) simListener().fireStepped(step.changes, step.changeCount);
    if (!step.burning) putOut();
}
