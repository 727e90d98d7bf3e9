#include "TqPickboxCursor.h"

#include <kit/OdGeMatrix3d.h>

#include <QPainter>
#include <QStringLiteral>

CTqPickboxCursor::CTqPickboxCursor() : CTqTracker(QStringLiteral("CTqPickboxCursor")) {}

void CTqPickboxCursor::Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const
{
    OdGePoint3d centre = m_position;
    centre.transformBy(worldToDevice);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(centre.x - m_nSize, centre.y - m_nSize, 2.0 * m_nSize, 2.0 * m_nSize));
    painter.restore();
}
