#include "TqUserIOLineTracker.h"

#include <QPainter>
#include <QPen>

CTqUserIOLineTracker::CTqUserIOLineTracker(CTqEdInputTracker* pUserTracker,
                                           const OdGePoint3d& base, bool bDashed, bool bFlag)
    : CTqUserIOTracker(QStringLiteral("CTqUserIOLineTracker"), pUserTracker)
    , m_base(base)
    , m_end(base)
    , m_bDashed(bDashed)
    , m_bFlag(bFlag)
{
}

void CTqUserIOLineTracker::Track(const OdGePoint3d& point)
{
    m_end = point;
    CTqUserIOTracker::Track(point);
}

void CTqUserIOLineTracker::Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const
{
    CTqUserIOTracker::Paint(painter, worldToDevice);
    OdGePoint3d from = m_base;
    OdGePoint3d to = m_end;
    from.transformBy(worldToDevice);
    to.transformBy(worldToDevice);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Drawn in the colour that shows on any background.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, m_bDashed ? Qt::DashLine : Qt::SolidLine));
    painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
    painter.restore();
}
