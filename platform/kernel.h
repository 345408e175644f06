// KERNEL services of the layer: the tick count, free memory, procedure instances, the string table
// and resource identifiers given by number.
#pragma once

#include <cstdint>
#include "platform/types.h"

// A resource addressed by number travels in a name pointer whose value is below 65536.
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)(WORD)(i))
#define IS_INTRESOURCE(p) (((uintptr_t)(p)) < 0x10000u)

// Milliseconds since the layer started (virtual in the headless backend).
DWORD GetTickCount();
DWORD GetCurrentTime();

// Seconds since 1970 by the calendar: the real clock in the SDL backend; in the headless backend a
// fixed figure a test may set (headlessSetCalendar).
DWORD calendarSeconds();

// Free global memory in bytes: the machine's available memory (a test may set the figure through
// the headless harness). The flag is accepted and ignored.
DWORD GetFreeSpace(UINT flags);
// Compacts memory and returns the largest free block, that is the free memory figure.
DWORD GlobalCompact(DWORD minFree);

// Procedure instances are the procedures themselves; freeing one does nothing.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);

// Copies string `id` of the registered string tables into buffer (at most size - 1 characters and a
// terminator) and returns the number of characters copied; 0 (and an empty buffer) when the string
// is missing or the buffer is null or has no room.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
