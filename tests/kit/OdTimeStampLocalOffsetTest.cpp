#include <kit/OdTimeStamp.h>

#include <gtest/gtest.h>

namespace {

// 2024-03-01 02:15:00 universal time.
constexpr OdInt64 kUniversalNow = 1709259300000;

class FixedLocalOffset : public ::testing::Test
{
protected:
    void SetUp() override { odSetClock([] { return kUniversalNow; }); }
    void TearDown() override
    {
        odResetLocalTimeOffset();
        odResetClock();
    }
};

} // namespace

// Five hours west of universal time, the local date is still the day before.
TEST_F(FixedLocalOffset, EveryLocalConversionUsesTheFixedOffset)
{
    odSetLocalTimeOffset(-5 * 3600);
    const OdTimeStamp local(OdTimeStamp::kInitLocalTime);
    EXPECT_EQ(local, OdTimeStamp(2, 29, 2024, 21, 15));

    OdTimeStamp converted(OdTimeStamp::kInitUniversalTime);
    converted.universalToLocal();
    EXPECT_EQ(converted, local);
    converted.localToUniversal();
    EXPECT_EQ(converted, OdTimeStamp(3, 1, 2024, 2, 15));

    odSetLocalTimeOffset(0);
    EXPECT_EQ(OdTimeStamp(OdTimeStamp::kInitLocalTime), OdTimeStamp(3, 1, 2024, 2, 15));
}
