// Shared by the benchmarks: QUBERON_BENCH_ITERATIONS=n runs every benchmark exactly n times
// instead of as often as its timing asks, so that an instruction count (bench/callgrind.sh) can be
// divided by a known number of operations.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

inline void fixedIterations(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("QUBERON_BENCH_ITERATIONS")) b->Iterations(std::atoll(n));
}
