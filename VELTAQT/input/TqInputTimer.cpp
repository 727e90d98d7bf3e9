#include "TqInputTimer.h"

#include <QElapsedTimer>

namespace {

bool s_bTimerOn = false;
std::uint32_t s_start = 0;
TqTimerClock s_clock = nullptr;

std::uint32_t systemClock()
{
    static QElapsedTimer s_monotonic = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<std::uint32_t>(s_monotonic.elapsed());
}

std::uint32_t now()
{
    return s_clock ? s_clock() : systemClock();
}

} // namespace

void SetTimer(bool bOn)
{
    s_bTimerOn = bOn;
}

void ResetTimer()
{
    s_start = now();
}

bool IsTimerSet(std::uint32_t milliseconds)
{
    const std::uint32_t present = now();
    if (static_cast<std::uint32_t>(present - s_start) <= milliseconds)
        return false;
    s_start = present;
    return true;
}

void TqSetTimerClock(TqTimerClock clock)
{
    s_clock = clock;
}
