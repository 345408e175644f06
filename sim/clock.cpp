// The quarter clock and the fixed order of a closing quarter's processing. The random events
// draw in the order of their table, each before testing its other conditions (the automatic
// offering only once its first three conditions hold), so a seed gives the same game.
#include "sim/clock.h"

#include "platform/kernel.h"
#include "sim/accounts.h"
#include "sim/arith.h"
#include "sim/challenge.h"
#include "sim/economy.h"
#include "sim/events.h"
#include "sim/fire.h"
#include "sim/game_state.h"
#include "sim/history.h"
#include "sim/listener.h"
#include "sim/model.h"
#include "sim/random.h"
#include "sim/runtime.h"
#include "sim/stock.h"

namespace {

bool quarterOver() {
    uint32_t elapsed = clockJiffies() - simRun().lastQuarterTick;
    return elapsed >= uint32_t(game.speedLevel) * QUARTER_JIFFIES;
}

void terroristEvent() {
    if (randomBelow(10) == 5 && game.quarter == 3 && !simRun().noEvents && game.fireFloor < 0) {
        simListener().sound(SimSound::TERRORIST);
        runTerroristAttack();
    }
}

void embezzlementEvent() {
    if (randomBelow(3) == 1 && game.quarter == 2 && !simRun().noEvents) startEmbezzlement();
}

void auditEvent() {
    if (randomBelow(8) == 1 && game.quarter == 4 && !simRun().noEvents) simRun().auditPending = 1;
}

void offeringEvent() {
    if (game.isPublic || game.profitableYears <= 3 || !game.stockFinancing) return;
    if (randomBelow(3) == 2 && game.quarter == 3 && !simRun().noEvents) goPublic();
}

void fireEvent() {
    if (randomBelow(10) == 2 && game.quarter == 2 && !simRun().noEvents && game.fireFloor == -1) {
        advanceFire();
        simListener().sound(SimSound::FIRE_ALARM);
    }
}

void corporateEvent() {
    if (randomBelow(7) == 2 && game.quarter == 4 && !simRun().noEvents)
        postCorporateEvent(FIRST_SCANDAL_EVENT + randomBelow(SCANDAL_EVENT_COUNT));
}

void randomEvents() {
    terroristEvent();
    embezzlementEvent();
    auditEvent();
    offeringEvent();
    fireEvent();
    corporateEvent();
}

// The fourth quarter's history row is taken once the year's statements have been shown, before
// the year's totals are cleared.
void yearEnd() {
    game.quarter = 1;
    game.year += 1;
    simListener().yearClosing();
    recordQuarterHistory(game.year - 1, 4);
    if (game.profitYtd > 0) game.profitableYears = int16_t(game.profitableYears + 1);
    closeYear();
}

}  // namespace

uint32_t clockJiffies() { return uint32_t(double(GetTickCount()) / JIFFY_MS); }

void holdFastForward(int16_t held) {
    if (held && !simRun().fastForwardHeld) simRun().lastFastForwardCheck = clockJiffies();
    simRun().fastForwardHeld = held;
}

// The quarter's start moves back by the extra time, so the clock the quarter is measured on runs
// FAST_FORWARD_FACTOR times as fast while nothing else about the clock changes. A gap longer than
// a few heartbeats (the heartbeat stopped for a dialog, or paused) is not sped up.
void runFastForward() {
    constexpr uint32_t LONGEST_STEP = 30;
    uint32_t now = clockJiffies();
    uint32_t passed = now - simRun().lastFastForwardCheck;
    simRun().lastFastForwardCheck = now;
    if (passed > LONGEST_STEP) passed = LONGEST_STEP;
    if (!simRun().fastForwardHeld || game.speedLevel == 0) return;
    simRun().lastQuarterTick -= passed * (FAST_FORWARD_FACTOR - 1);
}

void quarterTick() {
    if (!quarterOver()) return;
    game.quarter = int16_t(game.quarter + 1);
    simListener().dateChanged();
    if (game.quarter == 2) loadEconomy(1);
    runQuarterOperations();
    updateServiceScore();
    if (game.isPublic) checkStockSplit();
    checkChallengeQuarter(game.year, int16_t(game.quarter - 1));
    ++simRun().quartersClosed;
    randomEvents();
    // A quarter's history row comes after everything the quarter's close does to the accounts.
    if (game.quarter > 4)
        yearEnd();
    else
        recordQuarterHistory(game.year, game.quarter - 1);
    if (!game.isPublic && game.profitableYears == 3 && game.quarter == 1) simListener().offeringAvailable(true);
    simRun().lastQuarterTick = clockJiffies();
}

void closeYear() {
    game.retainedEarnings = bounded(double(game.retainedEarnings) + game.profitYtd);
    game.salesYtd = game.costOfGoodsYtd = game.sellerPayYtd = game.shippingYtd = game.spareCostYtd = 0;
    game.managementYtd = game.depreciationYtd = game.rentYtd = game.advertisingYtd = game.profitYtd = 0;
    game.grossProfitYtd = game.interestYtd = game.otherExpenseYtd = 0;
}
