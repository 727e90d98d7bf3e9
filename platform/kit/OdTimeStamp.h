#pragma once

#include "TqExport.h"

#include "OdString.h"
#include "OdTypes.h"

#include <functional>

// A date and time to the millisecond, kept as a Julian day number (days since
// the start of the Julian period, counted from midnight) and milliseconds past
// that midnight. The same type holds a duration: the difference of two stamps
// is a stamp of that many days and milliseconds. Whether a stamp is local or
// universal time is the caller's knowledge; the conversions say which way.
class TQ_EXPORT OdTimeStamp
{
public:
    enum InitialValue
    {
        kInitZero = 1,
        kInitLocalTime = 2,
        kInitUniversalTime = 3,
    };

    static constexpr OdInt32 kMsecsPerDay = 86400000;

    OdTimeStamp() = default;                       // zero
    explicit OdTimeStamp(InitialValue init);
    // Month 1-12, day 1-31, a proleptic Gregorian year; out-of-range fields
    // throw OdError(eInvalidInput).
    OdTimeStamp(int month, int day, int year, int hour = 0, int minute = 0, int second = 0,
                int millisecond = 0);

    void getDate(short& month, short& day, short& year) const;
    void setDate(int month, int day, int year);
    short month() const;
    short day() const;
    short year() const;
    void getTime(short& hour, short& minute, short& second, short& millisecond) const;
    void setTime(int hour, int minute, int second, int millisecond);
    short hour() const;
    short minute() const;
    short second() const;
    short millisecond() const;

    OdInt32 julianDay() const { return m_julianDay; }
    void setJulianDay(OdInt32 julianDay) { m_julianDay = julianDay; }
    OdInt32 msecsPastMidnight() const { return m_msecs; }
    void setMsecsPastMidnight(OdInt32 msecs);       // 0 to kMsecsPerDay - 1, else throws
    // The time of day as a fraction of a day, as drawings store it.
    double julianFraction() const;
    void setJulianFraction(double fraction);       // 0 <= fraction < 1, else throws
    double julianDate() const;                     // day number plus fraction
    void setJulianDate(double julianDate);

    // Now, from the kit clock (odSetClock).
    void getLocalTime();
    void getUniversalTime();
    void localToUniversal();
    void universalToLocal();

    void setToZero();
    bool isZero() const { return m_julianDay == 0 && m_msecs == 0; }
    // Milliseconds since the start of day 0; orders and identifies a stamp.
    OdInt64 packedValue() const;
    void setPackedValue(OdInt64 packed);

    // The C library's strftime conversions, in the C library's current locale.
    void strftime(const OdString& format, OdString& result) const;
    OdString strftime(const OdString& format) const;

    OdTimeStamp operator+(const OdTimeStamp& other) const;
    OdTimeStamp operator-(const OdTimeStamp& other) const;
    OdTimeStamp& operator+=(const OdTimeStamp& other);
    OdTimeStamp& operator-=(const OdTimeStamp& other);
    bool operator==(const OdTimeStamp& other) const { return packedValue() == other.packedValue(); }
    bool operator!=(const OdTimeStamp& other) const { return !(*this == other); }
    bool operator<(const OdTimeStamp& other) const { return packedValue() < other.packedValue(); }
    bool operator>(const OdTimeStamp& other) const { return other < *this; }
    bool operator<=(const OdTimeStamp& other) const { return !(other < *this); }
    bool operator>=(const OdTimeStamp& other) const { return !(*this < other); }

private:
    OdInt32 m_julianDay = 0;
    OdInt32 m_msecs = 0;
};

// The kit clock: milliseconds since 1970-01-01 00:00 universal time. Every
// "now" of the kit reads it, so a test can fix the time. An empty function
// restores the system clock.
using OdClockFunction = std::function<OdInt64()>;
TQ_EXPORT void odSetClock(OdClockFunction clock);
TQ_EXPORT void odResetClock();
OdInt64 odClockMsecsSinceEpoch();

// The kit's local time zone, for every local conversion of the kit: a fixed
// offset from universal time in seconds (east positive), so that a test
// sees the same local time on every machine. Reset returns to the system's
// zone and its daylight-saving rules.
TQ_EXPORT void odSetLocalTimeOffset(int offsetSeconds);
TQ_EXPORT void odResetLocalTimeOffset();
