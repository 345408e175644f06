// KERNEL services: the tick count from the backend's clock, the calendar, the free-memory figure,
// procedure instances and the string table.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/internal/core_state.h"
#include "platform/internal/outside.h"
#include "platform/resource.h"

// Answers questions about time, memory and strings. The calendar and free-memory figures pass
// through askOutside, so a replay can supply them without running the lambdas here; the tick count
// comes straight from the backend and the strings from findString.
DWORD headlessCalendar();  // headless.cpp

DWORD GetTickCount() { return backend()->now(); }
DWORD GetCurrentTime() { return GetTickCount(); }

DWORD calendarSeconds() {
    return DWORD(askOutside(OutsideCall::CALENDAR, [] {
                     OutsideAnswer a;
                     a.value = backend()->kind() == BackendKind::HEADLESS ? headlessCalendar()
                                                                          : (DWORD)time(nullptr);
                     return a;
                 }).value);
}

namespace {

// The machine's available memory, from /proc/meminfo, capped to what a DWORD holds.
DWORD machineFreeMemory() {
    FILE* f = fopen("/proc/meminfo", "r");
    // 16 MB (16777216 bytes) stands in when the figure cannot be read.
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
    // Without the cap the cast would keep only the low 32 bits: 4194304 kB is 4294967296 bytes,
    // which would come out as 0.
    return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)bytes;
}

}  // namespace

DWORD GetFreeSpace(UINT) {
    return DWORD(askOutside(OutsideCall::FREE_MEMORY, [] {
                     OutsideAnswer a;
                     CoreState& c = core();
                     // The separate flag lets an override of 0 count as a set figure.
                     a.value = c.freeMemorySet ? c.freeMemoryOverride : machineFreeMemory();
                     return a;
                 }).value);
}

DWORD GlobalCompact(DWORD) { return GetFreeSpace(0); }

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }
void FreeProcInstance(FARPROC) {}

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = 0;
    const char* s = findString((int)id);
    if (s == nullptr) return 0;
    // Leaves room for the terminator: with size 5, "Hello" gives n = 4, and buffer[4] ends "Hell".
    int n = (int)strnlen(s, (size_t)size - 1);
    memcpy(buffer, s, n);
    buffer[n] = 0;
    return n;
}
