// The fire's state machine. Drawing goes through the view's hooks, but the flame picture's random
// choice is made here whenever the burning floor is shown, so the draws are the same with or
// without a view.
#include "sim/fire.h"

#include <cstring>

#include "sim/events.h"
#include "sim/game_state.h"
#include "sim/notify.h"
#include "sim/random.h"

FireView fireView = {};

namespace {

struct StepState {
    bool isNew = false;
    bool lit = false;
    bool burning = false;
};

bool floorShown() { return game.fireFloor == game.currentFloor; }

// Steps 1 to 3: burning out, flaring up, calming down.
int changeState(int c, int slot, int quarter) {
    if ((randomBelow(100) == 2 && c == FIRE_BURNING) || c == FIRE_DOUSED) {
        c = FIRE_BURNT_OUT;
        if (floorShown() && fireView.drawAshes) fireView.drawAshes(slot, quarter);
    }
    if (randomBelow(50) == 2 && c == FIRE_BURNING) c = FIRE_FIERCE;
    if (randomBelow(50) == 2 && c == FIRE_FIERCE) c = FIRE_BURNING;
    return c;
}

int stepQuarter(int c, int slot, int quarter, StepState& step) {
    c = changeState(c, slot, quarter);
    if (c > FIRE_BURNT_OUT) {
        step.burning = true;
        if (floorShown()) {
            int picture = c + randomBelow(2);
            if (fireView.drawFlame) fireView.drawFlame(slot, quarter, picture);
        }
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
    notifyFireOut(game.fireFloor);
    game.fireFloor = -1;
    postCorporateEvent(FIRE_EVENT, 0);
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
    if (!step.burning) putOut();
}
