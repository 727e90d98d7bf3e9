#include "TqDistCommand.h"

#include <kit/OdDbUserIO.h>
#include <kit/OdEdUserIO.h>

#include <QCoreApplication>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqDistCommand", text);
}

} // namespace

CTqDistCommand::CTqDistCommand() : CTqDrawingCommand(L"DIST") {}

double CTqDistCommand::AngleInXYPlane(const OdGeVector3d& delta)
{
    if (delta.x == 0.0 && delta.y == 0.0)
        return 0.0;
    const double angle = std::atan2(delta.y, delta.x);
    return angle < 0.0 ? angle + 2.0 * M_PI : angle;
}

OdString CTqDistCommand::DeltaLine(OdDbDatabase* pDb, const OdGeVector3d& delta)
{
    return OdString(tr("Delta X = %1, Delta Y = %2, Delta Z = %3")
                        .arg(FormatDistance(pDb, delta.x).toQString(),
                             FormatDistance(pDb, delta.y).toQString(),
                             FormatDistance(pDb, delta.z).toQString()));
}

void CTqDistCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const OdGePoint3d first = pIO->getPoint(OdString(tr("Specify first point:")));
    const OdGePoint3d second =
        pIO->getPoint(OdString(tr("Specify second point:")), OdEd::kGptRubberBand);
    const OdGeVector3d delta = second - first;
    const double inPlane = std::hypot(delta.x, delta.y);
    PutLine(pIO, OdString(tr("Distance = %1, Angle in XY Plane = %2, Angle from XY Plane = %3")
                              .arg(FormatDistance(pDb, delta.length()).toQString(),
                                   FormatAngle(pDb, AngleInXYPlane(delta)).toQString(),
                                   FormatAngle(pDb, std::atan2(delta.z, inPlane)).toQString())));
    PutLine(pIO, DeltaLine(pDb, delta));
}
