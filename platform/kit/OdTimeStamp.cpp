#include "OdTimeStamp.h"

#include "OdError.h"

#include <QDateTime>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cwchar>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr OdInt32 kUnixEpochJulianDay = 2440588;     // 1970-01-01

std::mutex s_clockMutex;
OdClockFunction s_clock;
std::optional<OdInt64> s_localOffsetMsecs;     // guarded by s_clockMutex

std::optional<OdInt64> fixedLocalOffset()
{
    std::lock_guard<std::mutex> lock(s_clockMutex);
    return s_localOffsetMsecs;
}

OdInt64 floorDiv(OdInt64 a, OdInt64 b)
{
    const OdInt64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Day numbers of the proleptic Gregorian calendar, integer arithmetic that
// holds for every year after -4800.
OdInt32 toJulianDay(int month, int day, int year)
{
    const int a = (14 - month) / 12;
    const OdInt64 y = static_cast<OdInt64>(year) + 4800 - a;
    const int m = month + 12 * a - 3;
    return static_cast<OdInt32>(day + (153 * m + 2) / 5 + 365 * y + floorDiv(y, 4)
                                - floorDiv(y, 100) + floorDiv(y, 400) - 32045);
}

void fromJulianDay(OdInt32 julianDay, int& month, int& day, int& year)
{
    const OdInt64 a = static_cast<OdInt64>(julianDay) + 32044;
    const OdInt64 b = floorDiv(4 * a + 3, 146097);
    const OdInt64 c = a - floorDiv(146097 * b, 4);
    const OdInt64 d = floorDiv(4 * c + 3, 1461);
    const OdInt64 e = c - floorDiv(1461 * d, 4);
    const OdInt64 m = floorDiv(5 * e + 2, 153);
    day = static_cast<int>(e - floorDiv(153 * m + 2, 5) + 1);
    month = static_cast<int>(m + 3 - 12 * floorDiv(m, 10));
    year = static_cast<int>(100 * b + d - 4800 + floorDiv(m, 10));
}

void refuse(const OdChar* what, long long value)
{
    OdString text;
    text.format(L"%ls out of range: %lld", what, value);
    throw OdError(text);
}

void checkRange(const OdChar* what, long long value, long long low, long long high)
{
    if (value < low || value > high)
        refuse(what, value);
}

OdInt64 systemMsecsSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The local time zone's offset at the universal instant msecsSinceEpoch.
OdInt64 localOffsetMsecs(OdInt64 msecsSinceEpoch)
{
    if (const std::optional<OdInt64> fixed = fixedLocalOffset())
        return *fixed;
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
    return static_cast<OdInt64>(instant.toLocalTime().offsetFromUtc()) * 1000;
}

OdInt64 epochPacked()
{
    return static_cast<OdInt64>(kUnixEpochJulianDay) * OdTimeStamp::kMsecsPerDay;
}

} // namespace

OdTimeStamp::OdTimeStamp(InitialValue init)
{
    if (init == kInitLocalTime)
        getLocalTime();
    else if (init == kInitUniversalTime)
        getUniversalTime();
}

OdTimeStamp::OdTimeStamp(int month, int day, int year, int hour, int minute, int second,
                         int millisecond)
{
    setDate(month, day, year);
    setTime(hour, minute, second, millisecond);
}

void OdTimeStamp::getDate(short& month, short& day, short& year) const
{
    int m = 0;
    int d = 0;
    int y = 0;
    fromJulianDay(m_julianDay, m, d, y);
    month = static_cast<short>(m);
    day = static_cast<short>(d);
    year = static_cast<short>(y);
}

void OdTimeStamp::setDate(int month, int day, int year)
{
    checkRange(L"Month", month, 1, 12);
    checkRange(L"Year", year, -4713, 32767);
    checkRange(L"Day", day, 1, daysInMonth(month, year));
    m_julianDay = toJulianDay(month, day, year);
}

short OdTimeStamp::month() const
{
    short m, d, y;
    getDate(m, d, y);
    return m;
}

short OdTimeStamp::day() const
{
    short m, d, y;
    getDate(m, d, y);
    return d;
}

short OdTimeStamp::year() const
{
    short m, d, y;
    getDate(m, d, y);
    return y;
}

void OdTimeStamp::getTime(short& hour, short& minute, short& second, short& millisecond) const
{
    hour = static_cast<short>(m_msecs / 3600000);
    minute = static_cast<short>(m_msecs / 60000 % 60);
    second = static_cast<short>(m_msecs / 1000 % 60);
    millisecond = static_cast<short>(m_msecs % 1000);
}

void OdTimeStamp::setTime(int hour, int minute, int second, int millisecond)
{
    checkRange(L"Hour", hour, 0, 23);
    checkRange(L"Minute", minute, 0, 59);
    checkRange(L"Second", second, 0, 59);
    checkRange(L"Millisecond", millisecond, 0, 999);
    m_msecs = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
}

short OdTimeStamp::hour() const
{
    return static_cast<short>(m_msecs / 3600000);
}

short OdTimeStamp::minute() const
{
    return static_cast<short>(m_msecs / 60000 % 60);
}

short OdTimeStamp::second() const
{
    return static_cast<short>(m_msecs / 1000 % 60);
}

short OdTimeStamp::millisecond() const
{
    return static_cast<short>(m_msecs % 1000);
}

void OdTimeStamp::setMsecsPastMidnight(OdInt32 msecs)
{
    checkRange(L"Milliseconds past midnight", msecs, 0, kMsecsPerDay - 1);
    m_msecs = msecs;
}

double OdTimeStamp::julianFraction() const
{
    return static_cast<double>(m_msecs) / kMsecsPerDay;
}

void OdTimeStamp::setJulianFraction(double fraction)
{
    if (!(fraction >= 0.0 && fraction < 1.0))
        throw OdError(OdString(L"A day fraction must be at least 0 and below 1"));
    const OdInt64 msecs = std::llround(fraction * kMsecsPerDay);
    // A fraction a hair below 1 rounds to the next midnight.
    if (msecs >= kMsecsPerDay) {
        ++m_julianDay;
        m_msecs = 0;
    } else {
        m_msecs = static_cast<OdInt32>(msecs);
    }
}

double OdTimeStamp::julianDate() const
{
    return m_julianDay + julianFraction();
}

void OdTimeStamp::setJulianDate(double julianDate)
{
    if (!std::isfinite(julianDate) || std::fabs(julianDate) > 2.0e9)
        throw OdError(OdString(L"A Julian date must be a finite day number"));
    const double day = std::floor(julianDate);
    m_julianDay = static_cast<OdInt32>(day);
    setJulianFraction(julianDate - day);
}

void OdTimeStamp::getUniversalTime()
{
    setPackedValue(epochPacked() + odClockMsecsSinceEpoch());
}

void OdTimeStamp::getLocalTime()
{
    const OdInt64 now = odClockMsecsSinceEpoch();
    setPackedValue(epochPacked() + now + localOffsetMsecs(now));
}

void OdTimeStamp::localToUniversal()
{
    // The offset belongs to the local wall-clock time, which across a
    // daylight-saving change differs from the offset of the same digits read
    // as universal time. A wall-clock time skipped by the change has no
    // instant; the offset next to it stands in.
    const OdInt64 wallSinceEpoch = packedValue() - epochPacked();
    if (const std::optional<OdInt64> fixed = fixedLocalOffset()) {
        setPackedValue(packedValue() - *fixed);
        return;
    }
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(wallSinceEpoch, Qt::UTC);
    const QDateTime local(wall.date(), wall.time(), Qt::LocalTime);
    const OdInt64 offset = local.isValid() ? static_cast<OdInt64>(local.offsetFromUtc()) * 1000
                                           : localOffsetMsecs(wallSinceEpoch);
    setPackedValue(packedValue() - offset);
}

void OdTimeStamp::universalToLocal()
{
    setPackedValue(packedValue() + localOffsetMsecs(packedValue() - epochPacked()));
}

void OdTimeStamp::setToZero()
{
    m_julianDay = 0;
    m_msecs = 0;
}

OdInt64 OdTimeStamp::packedValue() const
{
    return static_cast<OdInt64>(m_julianDay) * kMsecsPerDay + m_msecs;
}

void OdTimeStamp::setPackedValue(OdInt64 packed)
{
    const OdInt64 day = floorDiv(packed, kMsecsPerDay);
    m_julianDay = static_cast<OdInt32>(day);
    m_msecs = static_cast<OdInt32>(packed - day * kMsecsPerDay);
}

void OdTimeStamp::strftime(const OdString& format, OdString& result) const
{
    int month = 0;
    int day = 0;
    int year = 0;
    fromJulianDay(m_julianDay, month, day, year);
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour();
    fields.tm_min = minute();
    fields.tm_sec = second();
    // Day 0 of the Julian period was a Monday; tm counts from Sunday.
    const OdInt64 sundayBased = static_cast<OdInt64>(m_julianDay) + 1;
    fields.tm_wday = static_cast<int>(sundayBased - 7 * floorDiv(sundayBased, 7));
    fields.tm_yday = m_julianDay - toJulianDay(1, 1, year);
    fields.tm_isdst = -1;

    result.empty();
    if (format.isEmpty())
        return;
    // wcsftime gives 0 both for "too small" and for an empty result, so grow
    // to a generous bound and accept an empty text only after that.
    for (std::size_t size = 64; size <= 65536; size *= 4) {
        std::vector<wchar_t> buffer(size);
        const std::size_t written = std::wcsftime(buffer.data(), size, format.c_str(), &fields);
        if (written > 0) {
            result = OdString(buffer.data(), static_cast<int>(written));
            return;
        }
    }
}

OdString OdTimeStamp::strftime(const OdString& format) const
{
    OdString result;
    strftime(format, result);
    return result;
}

OdTimeStamp OdTimeStamp::operator+(const OdTimeStamp& other) const
{
    OdTimeStamp result;
    result.setPackedValue(packedValue() + other.packedValue());
    return result;
}

OdTimeStamp OdTimeStamp::operator-(const OdTimeStamp& other) const
{
    OdTimeStamp result;
    result.setPackedValue(packedValue() - other.packedValue());
    return result;
}

OdTimeStamp& OdTimeStamp::operator+=(const OdTimeStamp& other)
{
    return *this = *this + other;
}

OdTimeStamp& OdTimeStamp::operator-=(const OdTimeStamp& other)
{
    return *this = *this - other;
}

void odSetClock(OdClockFunction clock)
{
    std::lock_guard<std::mutex> lock(s_clockMutex);
    s_clock = std::move(clock);
}

void odResetClock()
{
    odSetClock(OdClockFunction());
}

OdInt64 odClockMsecsSinceEpoch()
{
    OdClockFunction clock;
    {
        std::lock_guard<std::mutex> lock(s_clockMutex);
        clock = s_clock;
    }
    return clock ? clock() : systemMsecsSinceEpoch();
}

void odSetLocalTimeOffset(int offsetSeconds)
{
    std::lock_guard<std::mutex> lock(s_clockMutex);
    s_localOffsetMsecs = static_cast<OdInt64>(offsetSeconds) * 1000;
}

void odResetLocalTimeOffset()
{
    std::lock_guard<std::mutex> lock(s_clockMutex);
    s_localOffsetMsecs.reset();
}
