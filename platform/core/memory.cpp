// The free-memory figure of the KERNEL services: the machine's available memory, or the figure a
// test set through the headless harness.
#include <cstdio>

#include "platform/internal/core_state.h"
#include "platform/internal/outside.h"
#include "platform/kernel.h"

namespace {

// The machine's available memory, from /proc/meminfo, capped to what a DWORD holds.
DWORD machineFreeMemory() {
    FILE* f = fopen("/proc/meminfo", "r");
    if (f == nullptr) return 16u << 20;
    char line[256];
    unsigned long long kb = 0;
    bool found = false;
    while (fgets(line, sizeof line, f) != nullptr) {
        if (sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
            found = true;
            break;
        }
    }
    fclose(f);
    if (!found) return 16u << 20;
    unsigned long long bytes = kb * 1024ull;
    return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)bytes;
}

}  // namespace

DWORD GetFreeSpace(UINT) {
    return DWORD(askOutside(OutsideCall::FREE_MEMORY, [] {
                     OutsideAnswer a;
                     CoreState& c = core();
                     a.value = c.freeMemorySet ? c.freeMemoryOverride : machineFreeMemory();
                     return a;
                 }).value);
}

DWORD GlobalCompact(DWORD) { return GetFreeSpace(0); }
