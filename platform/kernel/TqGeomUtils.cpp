#include "TqGeomUtils.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdError.h>
#include <kit/OdGeCircArc3d.h>
#include <kit/OdGeLineSeg3d.h>
#include <kit/OdGeMatrix3d.h>

#include <optional>

OdGeMatrix3d CTqGeomUtils::GetTransform(const OdDbFullSubentPath& path)
{
    const OdDbObjectIdArray& ids = path.objectIds();
    OdGeMatrix3d transform;
    for (unsigned int i = 0; i + 1 < ids.size(); ++i) {
        const OdDbObjectPtr pObject = ids[i].safeOpenObject();
        const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pObject.get());
        if (pReference.isNull())
            throw OdError(eNotThatKindOfClass);
        transform *= pReference->blockTransform();
    }
    return transform;
}

namespace {

// How far point lies from a line or an arc.
double DistanceTo(const OdDbCurve* pSegment, const OdGePoint3d& point)
{
    if (const OdDbLine* pLine = dynamic_cast<const OdDbLine*>(pSegment))
        return OdGeLineSeg3d(pLine->startPoint(), pLine->endPoint()).closestPointTo(point).distanceTo(point);
    const OdDbArc* pArc = dynamic_cast<const OdDbArc*>(pSegment);
    const OdGeVector3d normal = pArc->normal();
    double endAngle = pArc->endAngle();
    while (endAngle <= pArc->startAngle())
        endAngle += 6.283185307179586;
    const OdGeCircArc3d arc(pArc->center(), normal, OdGeMatrix3d::arbitraryAxis(normal), pArc->radius(),
                            pArc->startAngle(), endAngle);
    return arc.closestPointTo(point).distanceTo(point);
}

} // namespace

OdDbEntityPtr CTqGeomUtils::GetPolySegment(const OdDbEntityPtr& pEntity, const OdGePoint3d& point)
{
    const OdDbPolyline* pPolyline = dynamic_cast<const OdDbPolyline*>(pEntity.get());
    if (!pPolyline)
        return pEntity;
    OdDbCurvePtr pBest;
    double bestDistance = 0.0;
    for (unsigned int index = 0; index < pPolyline->numSegments(); ++index) {
        const OdDbCurvePtr pSegment = pPolyline->segmentAt(index);
        if (!pSegment)
            continue;
        const double distance = DistanceTo(pSegment.get(), point);
        if (!pBest || distance < bestDistance) {
            pBest = pSegment;
            bestDistance = distance;
        }
    }
    return pBest ? OdDbEntityPtr(pBest) : pEntity;
}
