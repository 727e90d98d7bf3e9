#include <input/TqInputTimer.h>

#include <gtest/gtest.h>

namespace {

std::uint32_t s_now = 0;

std::uint32_t testClock()
{
    return s_now;
}

} // namespace

// The interval counts on the clock's 32-bit milliseconds, also across
// their wrap, and starts again each time it is found passed.
TEST(TqInputTimer, ReportsAPassedIntervalOnceAcrossTheClocksWrap)
{
    TqSetTimerClock(testClock);
    for (const std::uint32_t start : {1000u, 0xFFFFFF00u}) {
        SCOPED_TRACE(start);
        s_now = start;
        ResetTimer();
        s_now = start + 500;
        EXPECT_FALSE(IsTimerSet(500)) << "exactly the interval is not more";
        s_now = start + 501;
        EXPECT_TRUE(IsTimerSet(500));
        EXPECT_FALSE(IsTimerSet(500)) << "the interval started again";
    }
    TqSetTimerClock(nullptr);
}
