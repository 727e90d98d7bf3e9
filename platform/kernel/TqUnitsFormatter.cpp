#include "TqUnitsFormatter.h"

#include "TqDatabase.h"

#include <kit/OdGeVector3d.h>

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

constexpr double kDegree = M_PI / 180.0;
constexpr double kInchesPerFoot = 12.0;
// Above this many smallest steps a length or angle can no longer be
// counted exactly in a 64-bit integer of steps.
constexpr double kLargestCount = 9.0e15;

// Header values of the drawing, or fallback without one.
int headerInt(const CTqDatabase* pDb, const OdChar* name, int fallback)
{
    if (!pDb)
        return fallback;
    const OdResBufPtr pValue = pDb->headerValue(name);
    return pValue ? pValue->getInt16() : fallback;
}

double headerReal(const CTqDatabase* pDb, const OdChar* name, double fallback)
{
    if (!pDb)
        return fallback;
    const OdResBufPtr pValue = pDb->headerValue(name);
    return pValue ? pValue->getDouble() : fallback;
}

OdGeVector3d headerVector(const CTqDatabase* pDb, const OdChar* name, const OdGeVector3d& fallback)
{
    if (!pDb)
        return fallback;
    const OdResBufPtr pValue = pDb->headerValue(name);
    if (!pValue)
        return fallback;
    const OdGePoint3d point = pValue->getPoint3d();
    return OdGeVector3d(point.x, point.y, point.z);
}

// Whole-text matches; the patterns carry no anchors of their own. They are
// a handful of constants, each compiled once: compiling one for every
// answer made a script of many points spend most of its time here.
bool matchWhole(const QString& pattern, const QString& text, QRegularExpressionMatch& match)
{
    static thread_local QHash<QString, QRegularExpression> s_compiled;
    auto found = s_compiled.constFind(pattern);
    if (found == s_compiled.constEnd())
        found = s_compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    match = found->match(text);
    return match.hasMatch();
}

const QString kPlainNumber = QStringLiteral(R"((?:\d+\.?\d*|\.\d+))");
const QString kAnyNumber = kPlainNumber + QStringLiteral(R"((?:[eE][+-]?\d+)?)");

bool readUnsigned(const QString& text, const QString& pattern, double& value)
{
    QRegularExpressionMatch match;
    if (!matchWhole(pattern, text, match))
        return false;
    const double read = text.toDouble();
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}

// A leading "+" or "-" taken off text; -1 or 1.
double takeSign(QString& text)
{
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        const double sign = text.startsWith(QLatin1Char('-')) ? -1.0 : 1.0;
        text = text.mid(1).trimmed();
        return sign;
    }
    return 1.0;
}

// "3/4", "1 3/4", "1-3/4" (unsigned).
bool readFraction(const QString& text, double& value)
{
    QRegularExpressionMatch match;
    if (!matchWhole(QStringLiteral(R"((?:(\d+)(?:\s+|\s*-\s*))?(\d+)\s*/\s*(\d+))"), text, match))
        return false;
    const double denominator = match.captured(3).toDouble();
    if (denominator == 0.0)
        return false;
    value = match.captured(1).toDouble() + match.captured(2).toDouble() / denominator;
    return std::isfinite(value);
}

// Which length forms a reading takes.
struct LengthForms
{
    bool bFractions;          // "3/4", "18 1/2"
    bool bDecimalInches;      // feet-inches with "6.5" inches, "18.5\""
    bool bFractionalInches;   // feet-inches with "6 1/2" inches, "6 1/2\""
};

LengthForms formsOfUnits(int lunits)
{
    switch (lunits) {
    case CTqUnitsFormatter::kEngineering: return {false, true, false};
    case CTqUnitsFormatter::kArchitectural: return {true, true, true};
    case CTqUnitsFormatter::kFractional: return {true, false, false};
    default: return {false, false, false};
    }
}

bool readInches(const QString& text, const LengthForms& forms, double& value)
{
    return (forms.bDecimalInches && readUnsigned(text, kPlainNumber, value))
           || (forms.bFractionalInches && readFraction(text, value));
}

// An unsigned length in drawing units (inches for the foot-and-inch forms).
bool readLength(const QString& text, const LengthForms& forms, double& value)
{
    if (readUnsigned(text, kAnyNumber, value))
        return true;
    if (forms.bFractions && readFraction(text, value))
        return true;
    if (!forms.bDecimalInches && !forms.bFractionalInches)
        return false;
    QRegularExpressionMatch match;
    // Inches alone: "18.5\"", "6 1/2\"" (no foot mark before them).
    if (matchWhole(QStringLiteral(R"(([^']+?)\s*")"), text, match))
        return readInches(match.captured(1), forms, value);
    if (!matchWhole(QStringLiteral(R"((%1)\s*'\s*(?:-?\s*(.*?)\s*"?)?)").arg(kPlainNumber), text,
                    match))
        return false;
    const double feet = match.captured(1).toDouble();
    double inches = 0.0;
    if (!match.captured(2).isEmpty() && !readInches(match.captured(2), forms, inches))
        return false;
    value = feet * kInchesPerFoot + inches;
    return std::isfinite(value);
}

// "45", "45d", "45d30'", "45d30'15.5\"" in degrees (unsigned); a bare
// number only with bBare.
bool readDegrees(const QString& text, bool bBare, double& degrees)
{
    if (bBare && readUnsigned(text, kAnyNumber, degrees))
        return true;
    QRegularExpressionMatch match;
    if (!matchWhole(QStringLiteral(R"((%1)\s*[dD](?:\s*(%1)\s*'(?:\s*(%1)\s*")?)?)")
                        .arg(kPlainNumber),
                    text, match))
        return false;
    const double minutes = match.captured(2).toDouble();
    const double seconds = match.captured(3).toDouble();
    if (minutes >= 60.0 || seconds >= 60.0)
        return false;
    degrees = match.captured(1).toDouble() + minutes / 60.0 + seconds / 3600.0;
    return std::isfinite(degrees);
}

// A bearing as a direction in degrees from the world X axis.
bool readBearing(const QString& text, double& degrees)
{
    QRegularExpressionMatch match;
    if (matchWhole(QStringLiteral("[NnEeSsWw]"), text, match)) {
        static const QString kCardinals = QStringLiteral("ENWS");
        degrees = 90.0 * kCardinals.indexOf(text.toUpper());
        return true;
    }
    if (!matchWhole(QStringLiteral(R"(([NnSs])\s*(.+?)\s*([EeWw]))"), text, match))
        return false;
    double angle = 0.0;
    if (!readDegrees(match.captured(2), true, angle) || angle > 90.0)
        return false;
    const bool bNorth = match.captured(1).toUpper() == QLatin1String("N");
    const bool bEast = match.captured(3).toUpper() == QLatin1String("E");
    const double axis = bNorth ? 90.0 : 270.0;
    // Towards east turns clockwise from north and counter-clockwise from south.
    degrees = axis + ((bNorth == bEast) ? -angle : angle);
    return true;
}

// Whether a bare number is read, and in which unit (radians per unit).
bool bareUnitOf(int aunits, double& radiansPerUnit)
{
    switch (aunits) {
    case -1:
    case 0:
    case 1:
    case 4: radiansPerUnit = kDegree; return true;
    case 2: radiansPerUnit = M_PI / 200.0; return true;
    case 3: radiansPerUnit = 1.0; return true;
    default: return false;
    }
}

// A typed angle (without bearings) in radians as typed.
bool readAngle(const QString& text, int aunits, double& radians)
{
    double radiansPerUnit = 0.0;
    if (!bareUnitOf(aunits, radiansPerUnit))
        return false;
    double value = 0.0;
    if (readUnsigned(text, kAnyNumber, value)) {
        radians = value * radiansPerUnit;
        return true;
    }
    const bool bAny = aunits == -1;
    if ((bAny || aunits == 0 || aunits == 1 || aunits == 4) && readDegrees(text, false, value)) {
        radians = value * kDegree;
        return true;
    }
    QRegularExpressionMatch match;
    if (!matchWhole(QStringLiteral(R"((%1)\s*([gGrR]))").arg(kPlainNumber), text, match))
        return false;
    const bool bGrads = match.captured(2).toUpper() == QLatin1String("G");
    if (!bAny && aunits != (bGrads ? 2 : 3))
        return false;
    radians = match.captured(1).toDouble() * (bGrads ? M_PI / 200.0 : 1.0);
    return std::isfinite(radians);
}

// The greatest power of two that divides both, for reducing n/2^p.
void reduceFraction(long long& numerator, long long& denominator)
{
    const long long divisor = std::gcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
}

// whole, then the fraction numerator/denominator: "18 1/2", "18"; a zero
// whole before a fraction is written only with bZeroWhole ("0 1/2").
QString mixedNumber(long long whole, long long numerator, long long denominator, bool bZeroWhole)
{
    reduceFraction(numerator, denominator);
    const QString fraction = QStringLiteral("%1/%2").arg(numerator).arg(denominator);
    if (numerator == 0)
        return QString::number(whole);
    return whole == 0 && !bZeroWhole ? fraction : QString::number(whole) + QLatin1Char(' ') + fraction;
}

// The zeros of a decimal number that zero suppression takes off:
// kSuppressLeadingZero the 0 before the point ("0.50" -> ".50"),
// kSuppressTrailingZeros those ending the decimals, with the point when
// none are left ("12.50" -> "12.5", "2.00" -> "2"). A number left empty is
// "0".
QString suppressDecimalZeros(QString number, int zeroSuppression)
{
    if ((zeroSuppression & CTqUnitsFormatter::kSuppressTrailingZeros)
        && number.contains(QLatin1Char('.'))) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
    }
    if ((zeroSuppression & CTqUnitsFormatter::kSuppressLeadingZero)
        && number.startsWith(QStringLiteral("0.")))
        number.remove(0, 1);
    return number.isEmpty() ? QStringLiteral("0") : number;
}

// Counts value in steps of 1/stepsPerUnit, rounded; false when too large.
bool countSteps(double value, double stepsPerUnit, long long& steps)
{
    const double scaled = std::fabs(value) * stepsPerUnit;
    if (scaled > kLargestCount)
        return false;
    steps = std::llround(scaled);
    return true;
}

// Which of zero feet and zero inches a feet-and-inches length writes, from
// the low two bits of a zero suppression: 0 leaves off both ("6\"", "2'"),
// 1 writes both ("0'-6\"", "2'-0\""), 2 leaves off zero inches, 3 zero feet.
bool keepsZeroFeet(int zeroSuppression)
{
    const int bits = zeroSuppression & 3;
    return bits == CTqUnitsFormatter::kKeepZeroFeetAndInches
           || bits == CTqUnitsFormatter::kSuppressZeroInches;
}

bool keepsZeroInches(int zeroSuppression)
{
    const int bits = zeroSuppression & 3;
    return bits == CTqUnitsFormatter::kKeepZeroFeetAndInches
           || bits == CTqUnitsFormatter::kSuppressZeroFeet;
}

// feet'-inches", less the zero feet or inches zeroSuppression leaves off.
QString feetAndInches(long long feet, const QString& inches, bool bInchesZero, int zeroSuppression)
{
    if (feet == 0 && !keepsZeroFeet(zeroSuppression))
        return inches + QLatin1Char('"');
    if (bInchesZero && !keepsZeroInches(zeroSuppression))
        return QString::number(feet) + QLatin1Char('\'');
    return QString::number(feet) + QStringLiteral("'-") + inches + QLatin1Char('"');
}

// degrees (not negative) in degrees, minutes and seconds down to the field
// precision asks for: 0 degrees, 1-2 minutes, 3-4 seconds, 5-8 decimals of
// seconds. False when too large to count.
bool degreesMinutesSeconds(double degrees, int precision, QString& text)
{
    const int fields = precision == 0 ? 1 : precision <= 2 ? 2 : 3;
    const int decimals = precision > 4 ? precision - 4 : 0;
    const double stepsPerDegree = (fields == 1 ? 1.0 : fields == 2 ? 60.0 : 3600.0)
                                  * std::pow(10.0, decimals);
    long long steps = 0;
    if (!countSteps(degrees, stepsPerDegree, steps))
        return false;
    const long long perDegree = std::llround(stepsPerDegree);
    text = QString::number(steps / perDegree) + QLatin1Char('d');
    steps %= perDegree;
    if (fields == 1)
        return true;
    const long long perMinute = perDegree / 60;
    text += QString::number(steps / perMinute) + QLatin1Char('\'');
    steps %= perMinute;
    if (fields == 2)
        return true;
    const double seconds = double(steps) / std::pow(10.0, decimals);
    text += QString::number(seconds, 'f', decimals) + QLatin1Char('"');
    return true;
}

// A direction in degrees as a bearing: "N 45d E", or "N", "E", "S", "W"
// when it is one once rounded.
bool bearing(double degrees, int precision, QString& text)
{
    double direction = std::fmod(degrees, 360.0);
    if (direction < 0.0)
        direction += 360.0;
    // The angle from the nearer of north and south.
    const bool bNorth = direction < 180.0;
    const double fromNorthSouth = std::fabs((bNorth ? 90.0 : 270.0) - direction);
    const bool bEast = bNorth ? direction < 90.0 : direction > 270.0;
    QString angle;
    if (!degreesMinutesSeconds(fromNorthSouth, precision, angle))
        return false;
    QString zero;
    QString right;
    degreesMinutesSeconds(0.0, precision, zero);
    degreesMinutesSeconds(90.0, precision, right);
    const QString northSouth = bNorth ? QStringLiteral("N") : QStringLiteral("S");
    if (angle == zero)
        text = northSouth;
    else if (angle == right)
        text = bEast ? QStringLiteral("E") : QStringLiteral("W");
    else
        text = northSouth + QLatin1Char(' ') + angle + (bEast ? QStringLiteral(" E")
                                                              : QStringLiteral(" W"));
    return true;
}

} // namespace

int CTqUnitsFormatter::StringToPoint(const CTqString& text, OdGePoint3d& point) const
{
    point.set(0.0, 0.0, 0.0);
    const QStringList parts = text.toQString().split(QLatin1Char(','));
    if (parts.size() != 2 && parts.size() != 3)
        return TqResult::kError;
    QVector<double> coordinates;
    for (const QString& part : parts) {
        double value = 0.0;
        QString number = part.trimmed();
        const double sign = takeSign(number);
        if (!readUnsigned(number, kAnyNumber, value))
            return TqResult::kError;
        coordinates.append(sign * value);
    }
    point.set(coordinates[0], coordinates[1], coordinates.size() == 3 ? coordinates[2] : 0.0);
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::StringToPoint(OdGePoint3d& point, const CTqString& text, int flags,
                                     const OdGePoint3d* pBase) const
{
    point.set(0.0, 0.0, 0.0);
    QString typed = text.toQString().trimmed();
    const bool bRelative = typed.startsWith(QLatin1Char('@'));
    if (bRelative && (flags & kNoRelative))
        return TqResult::kError;
    if (bRelative)
        typed = typed.mid(1).trimmed();

    OdGePoint3d offset;
    const int polar = typed.indexOf(QLatin1Char('<'));
    if (polar >= 0) {
        double distance = 0.0;
        double angle = 0.0;
        const CTqString angleText(typed.mid(polar + 1));
        if (StringToDistance(distance, CTqString(typed.left(polar)), false) != TqResult::kSuccess
            || (StringToAngle(angle, angleText, headerInt(m_pDb, L"AUNITS", 0))
                    != TqResult::kSuccess
                && StringToAngle(angle, angleText, -1) != TqResult::kSuccess))
            return TqResult::kError;
        offset.set(distance * std::cos(angle), distance * std::sin(angle), 0.0);
    } else if (!(bRelative && typed.isEmpty())) {
        const QStringList parts = typed.split(QLatin1Char(','));
        if (parts.size() != 2 && parts.size() != 3)
            return TqResult::kError;
        double coordinates[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < parts.size(); ++i) {
            if (StringToDistance(coordinates[i], CTqString(parts[i]), false) != TqResult::kSuccess)
                return TqResult::kError;
        }
        offset.set(coordinates[0], coordinates[1], coordinates[2]);
    }
    if (!bRelative) {
        point = offset;
        return TqResult::kSuccess;
    }
    const OdGePoint3d worldBase = pBase ? *pBase : m_pDb ? m_pDb->getLASTPOINT() : OdGePoint3d();
    OdGePoint3d base;
    if (WorldToUcs(worldBase, base) != TqResult::kSuccess)
        return TqResult::kError;
    point.set(base.x + offset.x, base.y + offset.y, base.z + offset.z);
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::StringToReal(double& value, const CTqString& text, int bUnits,
                                    int bSigned) const
{
    QString typed = text.toQString().trimmed();
    double sign = 1.0;
    if (bSigned)
        sign = takeSign(typed);
    double read = 0.0;
    const bool bRead = bUnits ? readLength(typed, formsOfUnits(kArchitectural), read)
                              : readUnsigned(typed, kAnyNumber, read);
    if (!bRead)
        return TqResult::kError;
    value = sign * read;
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::StringToInt(int& value, const CTqString& text) const
{
    bool ok = false;
    const int read = text.toQString().trimmed().toInt(&ok);
    if (!ok)
        return TqResult::kError;
    value = read;
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::StringToDistance(double& value, const CTqString& text,
                                        bool bDrawingUnits) const
{
    QString typed = text.toQString().trimmed();
    const double sign = takeSign(typed);
    // Architectural reads every form there is.
    const int lunits = bDrawingUnits ? headerInt(m_pDb, L"LUNITS", kDecimal) : kArchitectural;
    double read = 0.0;
    if (!readLength(typed, formsOfUnits(lunits), read))
        return TqResult::kError;
    value = sign * read;
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::StringToAngle(double& radians, const CTqString& text, int aunits) const
{
    QString typed = text.toQString().trimmed();
    double degrees = 0.0;
    if ((aunits == 4 || aunits == -1) && readBearing(typed, degrees)) {
        radians = degrees * kDegree;
        return TqResult::kSuccess;
    }
    const double sign = takeSign(typed);
    double angle = 0.0;
    if (!readAngle(typed, aunits, angle))
        return TqResult::kError;
    const bool bClockwise = headerInt(m_pDb, L"ANGDIR", 0) == 1;
    radians = headerReal(m_pDb, L"ANGBASE", 0.0) + (bClockwise ? -sign : sign) * angle;
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::StringToOrientation(double& radians, const CTqString& text,
                                           int aunits) const
{
    return StringToAngle(radians, text, aunits);
}

namespace {

// The UCS axes of the drawing as an orthonormal frame; false when the X
// and Y directions are zero or parallel.
bool ucsFrame(const CTqDatabase* pDb, OdGePoint3d& origin, OdGeVector3d axes[3])
{
    const OdGeVector3d o = headerVector(pDb, L"UCSORG", OdGeVector3d());
    origin.set(o.x, o.y, o.z);
    const OdGeVector3d xDirection = headerVector(pDb, L"UCSXDIR", OdGeVector3d::kXAxis);
    const OdGeVector3d yDirection = headerVector(pDb, L"UCSYDIR", OdGeVector3d::kYAxis);
    const OdGeVector3d zDirection = xDirection.crossProduct(yDirection);
    if (xDirection.isZeroLength() || zDirection.isZeroLength())
        return false;
    axes[0] = xDirection.normal();
    axes[2] = zDirection.normal();
    // Y made square to X in the plane the two give.
    axes[1] = axes[2].crossProduct(axes[0]);
    return true;
}

} // namespace

int CTqUnitsFormatter::UcsToWorld(const OdGePoint3d& ucs, OdGePoint3d& world) const
{
    OdGePoint3d origin;
    OdGeVector3d axes[3];
    if (!ucsFrame(m_pDb, origin, axes))
        return TqResult::kError;
    world = origin + OdGeVector3d(axes[0].x * ucs.x + axes[1].x * ucs.y + axes[2].x * ucs.z,
                                  axes[0].y * ucs.x + axes[1].y * ucs.y + axes[2].y * ucs.z,
                                  axes[0].z * ucs.x + axes[1].z * ucs.y + axes[2].z * ucs.z);
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::WorldToUcs(const OdGePoint3d& world, OdGePoint3d& ucs) const
{
    OdGePoint3d origin;
    OdGeVector3d axes[3];
    if (!ucsFrame(m_pDb, origin, axes))
        return TqResult::kError;
    const OdGeVector3d fromOrigin = world - origin;
    ucs.set(fromOrigin.dotProduct(axes[0]), fromOrigin.dotProduct(axes[1]),
            fromOrigin.dotProduct(axes[2]));
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::FormatReal(double value, int units, int precision, CTqString& text) const
{
    return FormatReal(value, units, precision, 0, text);
}

int CTqUnitsFormatter::FormatReal(double value, int units, int precision, int zeroSuppression,
                                  CTqString& text) const
{
    text = CTqString();
    if (units < kScientific || units > kFractional || precision < 0 || precision > 8
        || !std::isfinite(value))
        return TqResult::kError;
    QString written;
    bool bZero = false;
    if (units == kScientific || units == kDecimal) {
        written = QString::number(std::fabs(value), units == kScientific ? 'E' : 'f', precision);
        bZero = written.toDouble() == 0.0;
        // Only the mantissa of the scientific form loses zeros.
        const int exponent = written.indexOf(QLatin1Char('E'));
        written = suppressDecimalZeros(written.left(exponent), zeroSuppression)
                  + (exponent < 0 ? QString() : written.mid(exponent));
    } else {
        // Counted in the smallest step: 1/10^precision inch for
        // engineering, 1/2^precision (inch) for the fraction forms.
        const long long perUnit =
            units == kEngineering ? std::llround(std::pow(10.0, precision)) : 1LL << precision;
        long long steps = 0;
        if (!countSteps(value, double(perUnit), steps))
            return TqResult::kError;
        bZero = steps == 0;
        if (units == kFractional) {
            written = mixedNumber(steps / perUnit, steps % perUnit, perUnit, false);
        } else {
            const long long perFoot = perUnit * 12;
            const long long feet = steps / perFoot;
            const long long inchSteps = steps % perFoot;
            // A fraction of an inch after the feet keeps its zero inches
            // ("1'-0 1/2\""); alone it stands as it is ("1/2\"").
            const bool bFeetWritten = feet != 0 || keepsZeroFeet(zeroSuppression);
            const QString inches =
                units == kEngineering
                    ? suppressDecimalZeros(
                        QString::number(double(inchSteps) / double(perUnit), 'f', precision),
                        zeroSuppression)
                    : mixedNumber(inchSteps / perUnit, inchSteps % perUnit, perUnit, bFeetWritten);
            written = feetAndInches(feet, inches, inchSteps == 0, zeroSuppression);
        }
    }
    // A value that rounds to zero is written without a sign.
    if (value < 0.0 && !bZero)
        written.prepend(QLatin1Char('-'));
    text = CTqString(written);
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::FormatDistance(double value, CTqString& text) const
{
    return FormatDistance(value, -1, -1, text);
}

int CTqUnitsFormatter::FormatDistance(double value, int units, int precision,
                                      CTqString& text) const
{
    return FormatDistance(value, units, precision, 0, text);
}

int CTqUnitsFormatter::FormatDistance(double value, int units, int precision,
                                      int zeroSuppression, CTqString& text) const
{
    return FormatReal(value, units == -1 ? headerInt(m_pDb, L"LUNITS", kDecimal) : units,
                      precision == -1 ? LinearPrecision() : precision,
                      zeroSuppression == -1 ? ZeroSuppression() : zeroSuppression, text);
}

int CTqUnitsFormatter::FormatPoint(const OdGePoint3d& point, bool b3d, CTqString& text) const
{
    text = CTqString();
    const double coordinates[] = {point.x, point.y, point.z};
    QStringList parts;
    for (int i = 0; i < (b3d ? 3 : 2); ++i) {
        CTqString part;
        if (FormatDistance(coordinates[i], part) != TqResult::kSuccess)
            return TqResult::kError;
        parts.append(part.toQString());
    }
    text = CTqString(parts.join(QLatin1Char(',')));
    return TqResult::kSuccess;
}

int CTqUnitsFormatter::FormatAngle(double radians, int flag, CTqString& text) const
{
    return FormatAngle(radians, -1, -1, flag, text);
}

int CTqUnitsFormatter::FormatAngle(double radians, int aunitsAsked, int precisionAsked, int flag,
                                   CTqString& text) const
{
    text = CTqString();
    const int aunits = aunitsAsked == -1 ? headerInt(m_pDb, L"AUNITS", 0) : aunitsAsked;
    const int precision = precisionAsked == -1 ? AngularPrecision() : precisionAsked;
    if (precision < 0 || precision > 8 || !std::isfinite(radians))
        return TqResult::kError;
    const double degrees = radians / kDegree;
    switch (aunits) {
    case 0:
        return FormatReal(degrees, kDecimal, precision, text);
    case 2:
    case 3: {
        if (FormatReal(aunits == 2 ? degrees / 0.9 : radians, kDecimal, precision, text)
            != TqResult::kSuccess)
            return TqResult::kError;
        text += aunits == 2 ? L"g" : L"r";
        return TqResult::kSuccess;
    }
    case 1:
    case 4: {
        QString written;
        if (aunits == 4 && !(flag & kAngleNotDirection)) {
            if (!bearing(degrees, precision, written))
                return TqResult::kError;
        } else {
            if (!degreesMinutesSeconds(std::fabs(degrees), precision, written))
                return TqResult::kError;
            QString zero;
            degreesMinutesSeconds(0.0, precision, zero);
            if (degrees < 0.0 && written != zero)
                written.prepend(QLatin1Char('-'));
        }
        text = CTqString(written);
        return TqResult::kSuccess;
    }
    default:
        return TqResult::kError;
    }
}

int CTqUnitsFormatter::LinearPrecision() const
{
    return headerInt(m_pDb, L"LUPREC", 4);
}

int CTqUnitsFormatter::ZeroSuppression() const
{
    return headerInt(m_pDb, L"DIMZIN", 0);
}

int CTqUnitsFormatter::AngularPrecision() const
{
    return headerInt(m_pDb, L"AUPREC", 0);
}
