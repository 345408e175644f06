// Cost of the autosave at a quarter's end: the record written the safe way (temporary file,
// flush to disk, rename) into the ring in a scratch data directory, and the mark beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "files/autosave.h"
#include "platform/headless.h"
#include "platform/user_dirs.h"
#include "sim/game_state.h"

namespace {

void BM_AutosaveAtQuarterEnd(benchmark::State& state) {
    headlessReset();
    char pattern[] = "/tmp/quberon-autosave-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no scratch directory");
        return;
    }
    headlessSetDataDirectory(std::string(pattern) + "/quberon");
    initGameState();
    for (auto _ : state) benchmark::DoNotOptimize(autosaveNow(0));
    headlessSetDataDirectory("");
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_AutosaveAtQuarterEnd)->Unit(benchmark::kMillisecond)->Apply(fixedIterations);

}  // namespace
