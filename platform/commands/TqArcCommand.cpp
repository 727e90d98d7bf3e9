#include "TqArcCommand.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdRxObjectImpl.h>

#include <cmath>

CTqArcCommand::CTqArcCommand()
    : CTqDrawingCommand(L"ARC")
{
}

void CTqArcCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const OdGePoint3d start = pIO->getPoint(L"Specify start point of arc:");
    const OdGePoint3d second = pIO->getPoint(L"Specify second point of arc:", OdEd::kGptRubberBand);
    OdGePoint3d center;
    double radius = 0.0;
    OdGePoint3d end;
    for (;;) {
        end = pIO->getPoint(L"Specify end point of arc:");
        if (CircleThrough(start, second, end, center, radius))
            break;
        pIO->putString(L"The three points lie on one line: no arc passes through them.");
    }
    const auto angleOf = [&center](const OdGePoint3d& point) {
        const double angle = std::atan2(point.y - center.y, point.x - center.x);
        return angle < 0.0 ? angle + 2.0 * M_PI : angle;
    };
    // The kit's arcs run counter-clockwise: one drawn the other way round
    // runs from its end to its start.
    const double turn = (second.x - start.x) * (end.y - start.y)
                        - (second.y - start.y) * (end.x - start.x);
    const bool bCounterClockwise = turn > 0.0;
    const OdSmartPtr<OdDbArc> pArc = OdRxObjectImpl<OdDbArc>::createObject();
    pArc->setCenter(center);
    pArc->setRadius(radius);
    pArc->setStartAngle(angleOf(bCounterClockwise ? start : end));
    pArc->setEndAngle(angleOf(bCounterClockwise ? end : start));
    AddEntity(pDb, pArc.get());
}
