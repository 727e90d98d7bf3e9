#include "OdAbstractViewPE.h"

#include "OdDbDatabase.h"
#include "OdDbViewport.h"
#include "OdDbViewportTableRecord.h"
#include "OdError.h"
#include "OdGePoint2d.h"
#include "OdGsView.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdResBuf.h"
#include "OdRxClassMacros.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(OdAbstractViewPE, OdRxObject)

namespace {

// The camera of the views that can be fitted: where it looks from (view
// direction, target, twist) and the shape of its window (width to height).
struct Camera
{
    OdGeVector3d direction = OdGeVector3d::kZAxis;
    OdGePoint3d target;
    double twist = 0.0;
    double aspect = 1.0;
};

OdDbDatabase* databaseOf(const OdRxObject* pView)
{
    const auto* pObject = dynamic_cast<const OdDbObject*>(pView);
    return pObject ? pObject->database() : nullptr;
}

// The display coordinates of a world point: on the plane through the target
// across the view direction, with the axes of the arbitrary-axis rule
// turned by the twist.
OdGePoint2d toDisplay(const Camera& camera, const OdGePoint3d& point)
{
    const OdGeVector3d zAxis = camera.direction.normal();
    const double kArbitraryBound = 1.0 / 64.0;
    const bool bNearZ = std::fabs(zAxis.x) < kArbitraryBound && std::fabs(zAxis.y) < kArbitraryBound;
    OdGeVector3d xAxis = bNearZ ? OdGeVector3d::kYAxis.crossProduct(zAxis)
                                : OdGeVector3d::kZAxis.crossProduct(zAxis);
    xAxis.normalize();
    const OdGeVector3d yAxis = zAxis.crossProduct(xAxis);
    const OdGeVector3d offset = point - camera.target;
    const double x = offset.dotProduct(xAxis);
    const double y = offset.dotProduct(yAxis);
    const double cosine = std::cos(-camera.twist);
    const double sine = std::sin(-camera.twist);
    return OdGePoint2d(x * cosine - y * sine, x * sine + y * cosine);
}

// A graphics view has no extents of its own: the caller gives the box, in
// the view's own coordinates, whose centre becomes the view's.
void zoomGsView(OdGsView* pView, const OdGeExtents3d* pExtents, double factor)
{
    if (!(factor > 0.0))
        throw OdError(eInvalidInput, OdString(L"a zoom factor is above zero"));
    if (!pExtents || !pExtents->isValidExtents())
        throw OdError(eInvalidExtents, OdString(L"the extents to zoom to are empty"));
    const OdGePoint3d& low = pExtents->minPoint();
    const OdGePoint3d& high = pExtents->maxPoint();
    const OdGePoint3d& target = pView->target();
    const OdGePoint3d center(target.x + (low.x + high.x) / 2.0, target.y + (low.y + high.y) / 2.0,
                             target.z);
    const double aspect = static_cast<double>(pView->deviceWidth()) / pView->deviceHeight();
    const double height = std::max(high.y - low.y, (high.x - low.x) / aspect) * factor;
    // A height of zero (one point) is ignored by setView: the view only centres.
    pView->setView(center, height);
}

} // namespace

bool OdAbstractViewPE::viewExtents(const OdRxObject* pView, OdGeExtents3d& extents) const
{
    const OdDbDatabase* pDb = databaseOf(pView);
    if (!pDb)
        return false;
    const OdGeExtents3d recorded(pDb->headerValue(L"EXTMIN")->getPoint3d(),
                                 pDb->headerValue(L"EXTMAX")->getPoint3d());
    if (!recorded.isValidExtents())
        return false;
    extents = recorded;
    return true;
}

void OdAbstractViewPE::zoomExtents(OdRxObject* pView, const OdGeExtents3d* pExtents,
                                   double factor) const
{
    if (auto* pGsView = dynamic_cast<OdGsView*>(pView)) {
        zoomGsView(pGsView, pExtents, factor);
        return;
    }
    auto* pViewport = dynamic_cast<OdDbViewport*>(pView);
    auto* pRecord = dynamic_cast<OdDbViewportTableRecord*>(pView);
    if (!pViewport && !pRecord)
        throw OdError(eNotApplicable,
                      OdString(L"zoom to extents of a ")
                          + (pView ? pView->isA()->name() : OdString(L"missing view")));
    if (!(factor > 0.0))
        throw OdError(eInvalidInput, OdString(L"a zoom factor is above zero"));
    OdGeExtents3d extents;
    if (pExtents)
        extents = *pExtents;
    else if (!viewExtents(pView, extents))
        throw OdError(eInvalidExtents, OdString(L"the drawing records no model extents"));
    if (!extents.isValidExtents())
        throw OdError(eInvalidExtents, OdString(L"the extents to zoom to are empty"));

    // A viewport record has no camera of its own here: it looks down on
    // the plan from the origin.
    Camera camera;
    if (pViewport) {
        camera.direction = pViewport->viewDirection();
        camera.target = pViewport->viewTarget();
        camera.twist = pViewport->twistAngle();
        if (pViewport->height() > 0.0)
            camera.aspect = pViewport->width() / pViewport->height();
    } else if (pRecord->aspectRatio() > 0.0) {
        camera.aspect = pRecord->aspectRatio();
    }

    const OdGePoint3d& low = extents.minPoint();
    const OdGePoint3d& high = extents.maxPoint();
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    bool bFirst = true;
    for (int corner = 0; corner < 8; ++corner) {
        const OdGePoint3d point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                (corner & 4) ? high.z : low.z);
        const OdGePoint2d shown = toDisplay(camera, point);
        left = bFirst ? shown.x : std::min(left, shown.x);
        right = bFirst ? shown.x : std::max(right, shown.x);
        bottom = bFirst ? shown.y : std::min(bottom, shown.y);
        top = bFirst ? shown.y : std::max(top, shown.y);
        bFirst = false;
    }
    const OdGePoint2d center((left + right) / 2.0, (bottom + top) / 2.0);
    const double height = std::max(top - bottom, (right - left) / camera.aspect) * factor;

    if (pViewport) {
        pViewport->setViewCenter(center);
        if (height > 0.0)
            pViewport->setViewHeight(height);
    } else {
        pRecord->setCenterPoint(center);
        if (height > 0.0)
            pRecord->setHeight(height);
    }
}
