#include "TqUnitsFormatter.h"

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
