#include "support/TqPrinters.h"

#include <kit/OdDbDate.h>
#include <kit/OdError.h>
#include <kit/OdTimeStamp.h>

#include <QDateTime>

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const OdTimeStamp& stamp, std::ostream* out)
{
    *out << stamp.strftime(OdString(L"%Y-%m-%d %H:%M:%S")).toUtf8() << "." << stamp.millisecond()
         << " (day " << stamp.julianDay() << ")";
}

namespace {

// 2024-02-29 23:59:59.750 universal time: a leap day one quarter second
// before midnight, so rounding or carrying mistakes show.
constexpr OdInt64 kFixedNow = 1709251199750;

class FixedClock : public ::testing::Test
{
protected:
    void SetUp() override { odSetClock([] { return kFixedNow; }); }
    void TearDown() override { odResetClock(); }
};

OdTimeStamp days(int count, int msecs = 0)
{
    OdTimeStamp span;
    span.setJulianDay(count);
    span.setMsecsPastMidnight(msecs);
    return span;
}

} // namespace

TEST_F(FixedClock, NowReadsTheKitClock)
{
    OdTimeStamp now(OdTimeStamp::kInitUniversalTime);
    EXPECT_EQ(now, OdTimeStamp(2, 29, 2024, 23, 59, 59, 750));
    EXPECT_EQ(now.julianDay(), 2460370);
    EXPECT_EQ(now.strftime(OdString(L"%Y-%m-%d %H:%M:%S %A")),
              OdString(L"2024-02-29 23:59:59 Thursday"));

    OdTimeStamp local;
    local.getLocalTime();
    const qint64 offset =
        QDateTime::fromMSecsSinceEpoch(kFixedNow, Qt::UTC).toLocalTime().offsetFromUtc();
    EXPECT_EQ(local.packedValue() - now.packedValue(), offset * 1000);
    local.localToUniversal();
    EXPECT_EQ(local, now);

    odResetClock();
    OdTimeStamp real(OdTimeStamp::kInitUniversalTime);
    const OdInt64 systemPacked =
        (OdInt64(2440588) * OdTimeStamp::kMsecsPerDay) + QDateTime::currentMSecsSinceEpoch();
    EXPECT_NEAR(static_cast<double>(real.packedValue()), static_cast<double>(systemPacked),
                60000.0)
        << "the system clock is back";
}

TEST(OdTimeStamp, ArithmeticCarriesAcrossMidnightAndYears)
{
    const OdTimeStamp lastMoment(12, 31, 2023, 23, 59, 59, 999);
    const OdTimeStamp next = lastMoment + days(0, 1);
    EXPECT_EQ(next, OdTimeStamp(1, 1, 2024));
    EXPECT_EQ(next - lastMoment, days(0, 1));
    EXPECT_EQ(OdTimeStamp(3, 1, 2024) - OdTimeStamp(2, 28, 2024), days(2)) << "leap year";
    EXPECT_EQ(OdTimeStamp(3, 1, 2023) - OdTimeStamp(2, 28, 2023), days(1));
    EXPECT_LT(lastMoment, next);

    OdTimeStamp editing = days(1, 43200000);
    editing += days(0, 43200000);
    EXPECT_EQ(editing, days(2)) << "a duration sums to whole days";
    EXPECT_DOUBLE_EQ(editing.julianDate(), 2.0);
}

TEST(OdTimeStamp, JulianDatesAndFractions)
{
    struct Case
    {
        double julianDate;
        int month, day, year, hour, minute, second, millisecond;
    };
    const Case cases[] = {
        {2440588.5, 1, 1, 1970, 12, 0, 0, 0},     // days count from midnight
        {2451545.25, 1, 1, 2000, 6, 0, 0, 0},
        {2299161.0, 10, 15, 1582, 0, 0, 0, 0},            // first Gregorian day
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.julianDate);
        OdDbDate date;
        date.setJulianDate(row.julianDate);
        EXPECT_EQ(date, OdTimeStamp(row.month, row.day, row.year, row.hour, row.minute,
                                    row.second, row.millisecond));
    }

    OdTimeStamp almost(2, 29, 2024);
    almost.setJulianFraction(0.9999999999);
    EXPECT_EQ(almost, OdTimeStamp(3, 1, 2024)) << "rounds into the next day";

    OdTimeStamp stamp(7, 4, 2021);
    stamp.setJulianFraction(0.75);
    EXPECT_EQ(stamp.hour(), 18);
    EXPECT_EQ(stamp.day(), 4);
    stamp.setToZero();
    EXPECT_TRUE(stamp.isZero());
    EXPECT_EQ(stamp.packedValue(), 0);

    EXPECT_THROW(stamp.setJulianFraction(1.0), OdError);
    EXPECT_THROW(stamp.setJulianFraction(-0.1), OdError);
    EXPECT_THROW(OdTimeStamp(2, 29, 2023), OdError) << "no leap day in 2023";
    EXPECT_THROW(OdTimeStamp(1, 1, 2023, 24), OdError);
}
