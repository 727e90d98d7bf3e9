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
