// Speed of the simulation's per-tick model and of a whole game year of closing quarters (accounts,
// service, shares, the economy of the new year), for a company with a full building.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/headless.h"
#include "shell/sim_events.h"
#include "sim/clock.h"
#include "sim/economy.h"
#include "sim/game_state.h"
#include "sim/model.h"
#include "sim/random.h"
#include "sim/runtime.h"

namespace {

void fullCompany() {
    headlessReset();
    initGameState();
    seedRandom(1);
    game.year = 1950;
    loadEconomy(0);
    game.topFloor = 17;
    for (int floor = 0; floor < FLOOR_COUNT; ++floor)
        for (int slot = 0; slot < SLOTS_PER_FLOOR; ++slot) {
            OfficeSlot& office = game.offices[floor][slot];
            office.furnishing = 1;
            office.kind = int16_t((floor * 16 + slot) % 4);
            game.staffCount[office.kind] = game.staffCount[office.kind] + 1;
        }
    game.inventory = 5000;
}

void BM_RecomputeModel(benchmark::State& state) {
    fullCompany();
    for (auto _ : state) {
        recomputeModel();
        benchmark::DoNotOptimize(game.orders);
    }
}
BENCHMARK(BM_RecomputeModel)->Apply(fixedIterations);

// The program's listener without the year's statements.
struct NoStatements : ShellListener {
    void yearClosing() override {}
};

// A whole game year: four closing quarters in a row, the year end with its statements dialog
// left out (the dialog layer's cost), as the quarter clock runs them. Nothing is reset between
// years, so the economy is loaded once a year as in the game; the calendar is only turned back
// by forty years before it leaves the history table, whose rows are the common case.
void BM_GameYear(benchmark::State& state) {
    fullCompany();
    simRun().noEvents = 1;
    recomputeModel();
    NoStatements noStatements;
    SimListener* program = installSimListener(&noStatements);
    DWORD clock = 100000;
    const size_t allocations = allocationsSoFar();
    for (auto _ : state) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            clock += 15100;
            headlessSetClock(clock);
            quarterTick();
        }
        if (game.year > 1990) game.year -= 40;
        benchmark::DoNotOptimize(game.profitYtd);
    }
    reportAllocations(state, allocations);
    installSimListener(program);
}
BENCHMARK(BM_GameYear)->Apply(fixedIterations);

}  // namespace
