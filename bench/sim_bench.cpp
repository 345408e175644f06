// Speed of the simulation's per-tick model and of a closing quarter (accounts, service, shares and
// the random draws), for a company with a full building.
#include <benchmark/benchmark.h>

#include "platform/headless.h"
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
    stockGauge = {15, 200, 20, 257};
    ordersGauge = {23, 150, 28, 257};
}

void BM_RecomputeModel(benchmark::State& state) {
    fullCompany();
    for (auto _ : state) {
        recomputeModel(0);
        benchmark::DoNotOptimize(game.orders);
    }
}
BENCHMARK(BM_RecomputeModel);

// A quarter tick that closes a quarter other than the fourth (the year end adds the statements
// dialog, which is the dialog layer's cost).
void BM_QuarterTick(benchmark::State& state) {
    fullCompany();
    noEvents = 0;
    recomputeModel(0);
    DWORD clock = 100000;
    for (auto _ : state) {
        game.quarter = 1;
        game.fireFloor = 0;  // keeps the fire and the attack out, whose scenes hold the program
        auditPending = headlinesPending = 0;
        clock += 15100;
        headlessSetClock(clock);
        quarterTick(0, 0);
        benchmark::DoNotOptimize(game.profitYtd);
    }
}
BENCHMARK(BM_QuarterTick);

}  // namespace
