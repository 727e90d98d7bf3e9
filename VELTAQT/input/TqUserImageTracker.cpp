#include "TqUserImageTracker.h"

#include <renderbase/TqTrackerContext.h>

#include <kit/OdGeExtents3d.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGeVector3d.h>

#include <algorithm>
#include <cmath>

CTqUserImageTracker::CTqUserImageTracker(CTqDocument* pDocument)
    : CTqTracker(QStringLiteral("CTqUserImageTracker")), m_pDocument(pDocument)
{
}

CTqUserImageTracker::~CTqUserImageTracker() = default;

void CTqUserImageTracker::Update(const CTqTrackerContext& /*context*/,
                                 const CTqHitTestInfoImpl* /*pHitInfo*/)
{
}

void CTqUserImageTracker::DrawTracker(const CTqTrackerContext& /*context*/,
                                      const CTqHitTestInfoImpl* /*pHitInfo*/) const
{
}

void CTqUserImageTracker::DrawDDTracker(const CTqTrackerContext& /*context*/,
                                        const CTqHitTestInfoImpl* /*pHitInfo*/) const
{
}

void CTqUserImageTracker::SetImageRectangle(const OdGePoint3d& lower, const OdGePoint3d& upper)
{
    m_lower = lower;
    m_upper = upper;
}

void CTqUserImageTracker::CalculateImageSize(const CTqTrackerContext& context)
{
    m_nImageWidth = -1;
    m_nImageHeight = -1;

    const OdGeMatrix3d toEye = context.GetWorldToEyeMatrix();
    OdGePoint3d origin = m_lower;
    origin.transformBy(toEye);
    OdGeVector3d width(m_upper.x - m_lower.x, 0.0, 0.0);
    OdGeVector3d height(0.0, m_upper.y - m_lower.y, 0.0);
    width.transformBy(toEye);
    height.transformBy(toEye);
    // Only a rectangle that stays square to the screen has a size in
    // pixels: turned or sheared, its image would need resampling.
    const OdGeVector3d normal = width.crossProduct(height);
    if (!normal.isParallelTo(OdGeVector3d::kZAxis) || !width.isParallelTo(OdGeVector3d::kXAxis)
        || !height.isParallelTo(OdGeVector3d::kYAxis))
        return;

    OdGeExtents3d box;
    for (const OdGePoint3d& corner : {origin, origin + width, origin + height, origin + width + height})
        box.addPoint(corner);
    OdGeVector3d boxWidth(box.maxPoint().x - box.minPoint().x, 0.0, 0.0);
    OdGeVector3d boxHeight(0.0, box.maxPoint().y - box.minPoint().y, 0.0);
    const OdGeMatrix3d toDevice = context.GetEyeToDeviceMatrix();
    boxWidth.transformBy(toDevice);
    boxHeight.transformBy(toDevice);
    const double pixelsWide = std::fabs(boxWidth.x);
    const double pixelsHigh = std::fabs(boxHeight.y);
    if (pixelsWide < kMinimumSize || pixelsHigh < kMinimumSize)
        return;
    m_nImageWidth = static_cast<OdInt32>(std::min(pixelsWide, double(kMaximumSize)));
    m_nImageHeight = static_cast<OdInt32>(std::min(pixelsHigh, double(kMaximumSize)));
}

void CTqUserImageTracker::DocumentToBeDestroyed(CTqDocument* pDocument)
{
    if (pDocument != m_pDocument)
        return;
    m_pDocument = nullptr;
    m_bActive = false;
}
