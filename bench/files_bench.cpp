// Speed of the persistence steps a player waits on: turning the record into its file bytes and
// examining them again (the two halves of a save and a load), the whole safe write of a saved game,
// and entering a company into the hall of fame with the table's file bytes made.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "bench/bench_support.h"
#include "files/hall_of_fame.h"
#include "files/save_check.h"
#include "platform/file_io.h"
#include "platform/headless.h"
#include "sim/game_state.h"

namespace {

// A company with a few offices of every kind, so that the examination has counts to compare.
void busyCompany() {
    headlessReset();
    initGameState();
    std::strcpy(game.companyName, "Bench Works");
    game.topFloor = 5;
    for (int slot = 0; slot < 12; ++slot) {
        OfficeSlot& office = game.offices[slot % 6][slot];
        office.furnishing = 1 + slot % 3;
        office.kind = int16_t(slot % 4);
        game.staffCount[office.kind] = game.staffCount[office.kind] + 1;
    }
}

void BM_SaveEncodeAndCheck(benchmark::State& state) {
    busyCompany();
    uint8_t bytes[SAVE_FILE_SIZE];
    GameState loaded;
    for (auto _ : state) {
        encodeGameState(game, bytes);
        const char* refusal = checkSaveFile(bytes, SAVE_FILE_SIZE, loaded);
        benchmark::DoNotOptimize(refusal);
        if (refusal) state.SkipWithError("the bench company was refused");
    }
}
BENCHMARK(BM_SaveEncodeAndCheck)->Apply(fixedIterations);

// The write a "&Save" makes: temporary file, flush to disk, rename over the old one.
void BM_SafeWriteOfASave(benchmark::State& state) {
    busyCompany();
    char directory[] = "/tmp/quberon-bench-XXXXXX";
    if (!mkdtemp(directory)) {
        state.SkipWithError("no scratch directory");
        return;
    }
    std::string path = std::string(directory) + "/bench.QUB";
    uint8_t bytes[SAVE_FILE_SIZE];
    for (auto _ : state) {
        encodeGameState(game, bytes);
        if (!writeFileReplacing(path.c_str(), bytes, sizeof bytes)) state.SkipWithError("write failed");
    }
    unlink(path.c_str());
    rmdir(directory);
}
BENCHMARK(BM_SafeWriteOfASave)->Unit(benchmark::kMicrosecond)->Apply(fixedIterations);

// Twenty rows in falling order, the company entering in the middle (the whole walk runs).
HallOfFame fullTable() {
    HallOfFame table;
    std::memset(&table, 0, sizeof table);
    table.filled = 1;
    for (int row = 0; row < HALL_OF_FAME_ROWS; ++row) {
        std::snprintf(table.entryNames[row], HALL_NAME_SIZE, "Company %d", row);
        std::snprintf(table.entryValues[row], HALL_VALUE_SIZE, "%-12d", 50000 - 1000 * row);
    }
    return table;
}

void BM_HallOfFameUpdate(benchmark::State& state) {
    const HallOfFame start = fullTable();
    uint8_t bytes[HALL_OF_FAME_SIZE];
    for (auto _ : state) {
        HallOfFame table = start;
        enterHallOfFame(table, "Bench Works", 40500000.0f);
        encodeHallOfFame(table, bytes);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_HallOfFameUpdate)->Apply(fixedIterations);

}  // namespace
