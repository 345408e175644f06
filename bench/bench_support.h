// Shared by the benchmarks: QUBERON_BENCH_ITERATIONS=n runs every benchmark exactly n times
// instead of as often as its timing asks, so that an instruction count (bench/callgrind.sh) can be
// divided by a known number of operations; and the count of allocations made so far, for a
// benchmark to report its allocations per operation.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>

inline void fixedIterations(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("QUBERON_BENCH_ITERATIONS")) b->Iterations(std::atoll(n));
}

// Allocations through operator new since the program started (bench/alloc_count.cpp).
size_t allocationsSoFar();

// Reports the allocations made since `before` per iteration as the counter "allocs/op".
inline void reportAllocations(benchmark::State& state, size_t before) {
    double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
    state.counters["allocs/op"] = double(allocationsSoFar() - before) / n;
}
