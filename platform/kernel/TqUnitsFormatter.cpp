#include "TqUnitsFormatter.h"

#include "TqDatabase.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

int CTqUnitsFormatter::StringToPoint(const CTqString& text, OdGePoint3d& point) const
{
    point.set(0.0, 0.0, 0.0);
    const QStringList parts = text.toQString().split(QLatin1Char(','));
    if (parts.size() != 2 && parts.size() != 3)
        return kError;
    QVector<double> coordinates;
    for (const QString& part : parts) {
        bool ok = false;
        // QString::toDouble reads the C locale whatever the user's locale is.
        const double value = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return kError;
        coordinates.append(value);
    }
    point.set(coordinates[0], coordinates[1], coordinates.size() == 3 ? coordinates[2] : 0.0);
    return kParsed;
}

namespace {

bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    // QString::toDouble reads the C locale whatever the user's locale is.
    const double read = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace

int CTqUnitsFormatter::StringToPoint(OdGePoint3d& point, const CTqString& text, int flags,
                                     const OdGePoint3d* pBase) const
{
    QString typed = text.toQString().trimmed();
    if (!typed.startsWith(QLatin1Char('@')))
        return StringToPoint(text, point);
    point.set(0.0, 0.0, 0.0);
    if (flags & kNoRelative)
        return kError;
    typed.remove(0, 1);
    OdGePoint3d base;
    if (pBase)
        base = *pBase;
    else if (m_pDb)
        base = m_pDb->getLASTPOINT();
    OdGePoint3d offset;
    const int polar = typed.indexOf(QLatin1Char('<'));
    if (polar >= 0) {
        double distance = 0.0;
        double angle = 0.0;
        if (!readNumber(typed.left(polar), distance)
            || StringToAngle(angle, CTqString(typed.mid(polar + 1)), -1) != kParsed)
            return kError;
        offset.set(distance * std::cos(angle), distance * std::sin(angle), 0.0);
    } else if (StringToPoint(CTqString(typed), offset) != kParsed) {
        return kError;
    }
    point.set(base.x + offset.x, base.y + offset.y, base.z + offset.z);
    return kParsed;
}

int CTqUnitsFormatter::StringToReal(double& value, const CTqString& text, int /*bUnits*/,
                                    int /*bSigned*/) const
{
    return readNumber(text.toQString(), value) ? kParsed : kError;
}

int CTqUnitsFormatter::StringToInt(int& value, const CTqString& text) const
{
    bool ok = false;
    const int read = text.toQString().trimmed().toInt(&ok);
    if (!ok)
        return kError;
    value = read;
    return kParsed;
}

int CTqUnitsFormatter::StringToDistance(double& value, const CTqString& text,
                                        bool /*bDrawingUnits*/) const
{
    return readNumber(text.toQString(), value) ? kParsed : kError;
}

int CTqUnitsFormatter::StringToAngle(double& radians, const CTqString& text, int /*aunits*/) const
{
    double degrees = 0.0;
    if (!readNumber(text.toQString(), degrees))
        return kError;
    radians = degrees * M_PI / 180.0;
    return kParsed;
}

int CTqUnitsFormatter::StringToOrientation(double& radians, const CTqString& text,
                                           int aunits) const
{
    return StringToAngle(radians, text, aunits);
}

int CTqUnitsFormatter::UcsToWorld(const OdGePoint3d& ucs, OdGePoint3d& world) const
{
    world = ucs;
    return kParsed;
}

int CTqUnitsFormatter::WorldToUcs(const OdGePoint3d& world, OdGePoint3d& ucs) const
{
    ucs = world;
    return kParsed;
}

namespace {

// A header value of the drawing, or fallback without one.
int headerInt(const CTqDatabase* pDb, const OdChar* name, int fallback)
{
    if (!pDb)
        return fallback;
    const OdResBufPtr pValue = pDb->headerValue(name);
    return pValue ? pValue->getInt16() : fallback;
}

} // namespace

int CTqUnitsFormatter::FormatReal(double value, int units, int precision, CTqString& text) const
{
    text = CTqString();
    if (units != kDecimal || precision < 0 || precision > 8 || !std::isfinite(value))
        return kError;
    QString number = QString::number(value, 'f', precision);
    // A value that rounds to zero is written without a sign.
    if (number.startsWith(QLatin1Char('-')) && number.toDouble() == 0.0)
        number.remove(0, 1);
    text = CTqString(number);
    return kParsed;
}

int CTqUnitsFormatter::FormatDistance(double value, CTqString& text) const
{
    return FormatReal(value, kDecimal, LinearPrecision(), text);
}

int CTqUnitsFormatter::FormatPoint(const OdGePoint3d& point, bool b3d, CTqString& text) const
{
    text = CTqString();
    const double coordinates[] = {point.x, point.y, point.z};
    QStringList parts;
    for (int i = 0; i < (b3d ? 3 : 2); ++i) {
        CTqString part;
        if (FormatDistance(coordinates[i], part) != kParsed)
            return kError;
        parts.append(part.toQString());
    }
    text = CTqString(parts.join(QLatin1Char(',')));
    return kParsed;
}

int CTqUnitsFormatter::FormatAngle(double radians, int /*flag*/, CTqString& text) const
{
    return FormatReal(radians * 180.0 / M_PI, kDecimal, AngularPrecision(), text);
}

int CTqUnitsFormatter::LinearPrecision() const
{
    return headerInt(m_pDb, L"LUPREC", 4);
}

int CTqUnitsFormatter::AngularPrecision() const
{
    return headerInt(m_pDb, L"AUPREC", 0);
}
