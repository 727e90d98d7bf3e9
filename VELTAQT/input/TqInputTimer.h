#pragma once

#include <kit/TqExport.h>

#include <cstdint>

// A process-wide interval timer the program exports for add-ons that pace
// their work between input events. The program itself does not use it.

// Stores the timer's on switch.
void SetTimer(bool bOn);
// Starts the interval now.
TQ_EXPORT void ResetTimer();
// True, and the interval starts again, when more than milliseconds have
// passed since it started; times are 32-bit milliseconds, so the difference
// is right across the clock's wrap.
TQ_EXPORT bool IsTimerSet(std::uint32_t milliseconds);

// The monotonic millisecond clock the timer reads; null restores the
// system's. For tests.
using TqTimerClock = std::uint32_t (*)();
TQ_EXPORT void TqSetTimerClock(TqTimerClock clock);
