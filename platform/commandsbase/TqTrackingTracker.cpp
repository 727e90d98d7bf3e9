#include "TqTrackingTracker.h"

#include <cmath>

CTqTrackingTracker::CTqTrackingTracker(const OdGePoint3d& from)
    : CTqTracker(QStringLiteral("CTqTrackingTracker")), m_from(from), m_cursor(from)
{
}

OdGePoint3d CTqTrackingTracker::GetTrackingPoint(const OdGePoint3d& point) const
{
    OdGePoint3d result = m_from;
    if (std::fabs(point.x - m_from.x) >= std::fabs(point.y - m_from.y))
        result.x = point.x;
    else
        result.y = point.y;
    return result;
}

OdGePoint3d CTqTrackingTracker::GetTrackingPoint(double distance) const
{
    const double dx = m_cursor.x - m_from.x;
    const double dy = m_cursor.y - m_from.y;
    OdGePoint3d result = m_from;
    if (dx == 0.0 && dy == 0.0)
        return result;
    if (std::fabs(dx) >= std::fabs(dy))
        result.x += dx > 0 ? distance : -distance;
    else
        result.y += dy > 0 ? distance : -distance;
    return result;
}
