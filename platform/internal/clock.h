// The clock the kernel reads. The chosen backend provides it (the real clock, or the headless
// backend's virtual one); a program that links only the kernel may install its own.
#pragma once

#include "platform/types.h"

struct KernelClock {
    virtual ~KernelClock() = default;
    virtual DWORD now() = 0;              // milliseconds since the layer started
    virtual DWORD calendarSeconds() = 0;  // seconds since 1970
};

// Until a clock is installed the time stands at 0 ms on 1 January 1990, as a fresh headless
// backend's does. Pass nullptr to go back to that.
void setKernelClock(KernelClock* clock);
