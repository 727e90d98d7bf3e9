#include "TqBigCrossCursor.h"

#include <kit/OdGeMatrix3d.h>

#include <QPainter>
#include <QStringLiteral>

CTqBigCrossCursor::CTqBigCrossCursor() : CTqTracker(QStringLiteral("CTqBigCrossCursor")) {}

void CTqBigCrossCursor::Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const
{
    OdGePoint3d centre = m_position;
    centre.transformBy(worldToDevice);
    const QRectF area = painter.window();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(area.left(), centre.y), QPointF(area.right(), centre.y));
    painter.drawLine(QPointF(centre.x, area.top()), QPointF(centre.x, area.bottom()));
    painter.restore();
}
