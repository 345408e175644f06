// Counts the program's allocations, so that a benchmark can report how many one operation makes
// (bench/bench_support.h). Replaces the global operator new and delete of the benchmark program.
#include <cstdlib>
#include <new>

#include "bench/bench_support.h"

namespace {
size_t allocationCount = 0;
}

size_t allocationsSoFar() { return allocationCount; }

void* operator new(size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
