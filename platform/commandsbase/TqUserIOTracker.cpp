#include "TqUserIOTracker.h"

#include <kernel/TqEdInputTracker.h>

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

CTqUserIOTracker::CTqUserIOTracker(CTqEdInputTracker* pUserTracker)
    : CTqUserIOTracker(QStringLiteral("CTqUserIOTracker"), pUserTracker)
{
}

CTqUserIOTracker::CTqUserIOTracker(const QString& name, CTqEdInputTracker* pUserTracker)
    : CTqTracker(name), m_pUserTracker(pUserTracker)
{
}

CTqUserIOTracker::~CTqUserIOTracker() = default;

void CTqUserIOTracker::Track(const OdGePoint3d& point)
{
    if (m_pUserTracker)
        m_pUserTracker->setValue(point);
}

void CTqUserIOTracker::DrawTrackIcon(QPainter& painter, const QPointF& center, int icon, int size)
{
    const double half = size / 2.0;
    const QRectF box(center.x() - half, center.y() - half, size, size);
    painter.save();
    painter.setPen(QPen(QColor(255, 191, 0), 2.0));
    painter.setBrush(Qt::NoBrush);
    const bool bCross = icon == kIntersectionIcon || icon == kApparentIntersectionIcon;
    if (bCross) {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
    if (!bCross || icon == kApparentIntersectionIcon)
        painter.drawRect(box);
    painter.restore();
}
