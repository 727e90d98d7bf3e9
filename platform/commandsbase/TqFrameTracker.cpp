#include "TqFrameTracker.h"

#include <kit/OdGeMatrix3d.h>

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QStringLiteral>

namespace {

// A window is blue and a crossing green, each with a faint fill so the
// framed area shows; a fence is a yellow line.
const QColor kWindowColor(90, 150, 255);
const QColor kCrossingColor(90, 220, 120);
const QColor kFenceColor(240, 220, 90);
constexpr int kFillAlpha = 40;

} // namespace

CTqFrameTracker::CTqFrameTracker(_FrameMode mode, _ColorMode colour,
                                 const std::vector<OdGePoint3d>& points)
    : CTqTracker(QStringLiteral("CTqFrameTracker"))
    , m_frameMode(mode)
    , m_colorMode(colour)
    , m_firstCorner(points.empty() ? OdGePoint3d::kOrigin : points.front())
    , m_points(points.empty() ? std::vector<OdGePoint3d>{m_firstCorner} : points)
    , m_cursor(m_points.back())
{
}

CTqFrameTracker::CTqFrameTracker(const OdGePoint3d& first)
    : CTqFrameTracker(kRectangle, kByDirection, std::vector<OdGePoint3d>{first})
{
}

void CTqFrameTracker::SetValue(const OdGePoint3d& point)
{
    m_cursor = point;
}

std::vector<OdGePoint3d> CTqFrameTracker::GetOutline() const
{
    if (m_frameMode == kRectangle) {
        const OdGePoint3d& a = m_firstCorner;
        return {a, OdGePoint3d(m_cursor.x, a.y, a.z), OdGePoint3d(m_cursor.x, m_cursor.y, a.z),
                OdGePoint3d(a.x, m_cursor.y, a.z)};
    }
    std::vector<OdGePoint3d> outline = m_points;
    outline.push_back(m_cursor);
    return outline;
}

bool CTqFrameTracker::IsCrossing() const
{
    switch (m_colorMode) {
    case kCrossing:
        return true;
    case kByDirection:
        return m_cursor.x < m_firstCorner.x;
    case kWindow:
    case kNoColor:
        break;
    }
    return false;
}

void CTqFrameTracker::Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const
{
    QPolygonF outline;
    for (OdGePoint3d point : GetOutline()) {
        point.transformBy(worldToDevice);
        outline << QPointF(point.x, point.y);
    }
    const bool bCrossing = IsCrossing();
    QColor colour = m_frameMode == kFence ? kFenceColor
                    : bCrossing           ? kCrossingColor
                                          : kWindowColor;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1, bCrossing ? Qt::DashLine : Qt::SolidLine));
    if (IsClosed()) {
        colour.setAlpha(kFillAlpha);
        painter.setBrush(colour);
        painter.drawPolygon(outline);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(outline);
    }
    painter.restore();
}
