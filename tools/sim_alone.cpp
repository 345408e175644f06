// The simulation on its own: a program that links the simulation library with the layer's kernel
// and nothing else, so the build fails the day the simulation reaches a window, a menu, a picture
// or SDL. Run by ctest, it plays ten years of a new company on a clock of its own, the heartbeat's
// steps in their order, and checks that the years close one by one.
#include <cstdio>

#include "platform/internal/clock.h"
#include "res/register.h"
#include "sim/clock.h"
#include "sim/economy.h"
#include "sim/events.h"
#include "sim/game_state.h"
#include "sim/listener.h"
#include "sim/model.h"
#include "sim/random.h"

namespace {

constexpr DWORD TICK_MS = 100;  // the heartbeat's interval
constexpr int YEARS = 10;

struct SteppedClock : KernelClock {
    DWORD ms = 0;
    DWORD now() override { return ms; }
    DWORD calendarSeconds() override { return 631152000u; }
};

// Hears the year ends, and nothing else.
struct YearCounter : SimListener {
    int closedYears = 0;
    void yearClosing() override { ++closedYears; }
};

}  // namespace

int main() {
    SteppedClock clock;
    setKernelClock(&clock);
    registerGameResources();
    initGameState();
    seedRandom(1901);
    loadEconomy(0);
    YearCounter years;
    installSimListener(&years);
    const int firstYear = game.year;
    const DWORD yearMs = DWORD(4 * game.speedLevel * QUARTER_JIFFIES * JIFFY_MS) + TICK_MS;
    for (DWORD t = 0; t < YEARS * yearMs; t += TICK_MS) {
        clock.ms += TICK_MS;
        recomputeModel();
        checkStrike();
        quarterTick();
    }
    setKernelClock(nullptr);
    installSimListener(nullptr);
    const int closedYears = years.closedYears;
    std::printf("sim_alone: %d -> %d, %d year ends\n", firstYear, int(game.year), closedYears);
    if (closedYears != YEARS || game.year != firstYear + YEARS) {
        std::printf("sim_alone: expected %d year ends and the year %d\n", YEARS, firstYear + YEARS);
        return 1;
    }
    return 0;
}
