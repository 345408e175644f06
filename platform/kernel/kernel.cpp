// KERNEL services that need nothing of windows or SDL: the tick count and the calendar from the
// installed clock, procedure instances and the string table.
#include <cstring>

#include "platform/internal/clock.h"
#include "platform/kernel.h"
#include "platform/resource.h"

namespace {

constexpr DWORD FIRST_OF_1990 = 631152000u;

KernelClock* installedClock = nullptr;

}  // namespace

void setKernelClock(KernelClock* clock) { installedClock = clock; }

DWORD GetTickCount() { return installedClock ? installedClock->now() : 0; }
DWORD GetCurrentTime() { return GetTickCount(); }

DWORD calendarSeconds() { return installedClock ? installedClock->calendarSeconds() : FIRST_OF_1990; }

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }
void FreeProcInstance(FARPROC) {}

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = 0;
    const char* s = findString((int)id);
    if (s == nullptr) return 0;
    int n = (int)strnlen(s, (size_t)size - 1);
    memcpy(buffer, s, n);
    buffer[n] = 0;
    return n;
}
