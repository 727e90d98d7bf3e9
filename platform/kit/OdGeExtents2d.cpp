#include "OdGeExtents2d.h"

#include "OdGeMatrix2d.h"

#include <algorithm>

const OdGeExtents2d OdGeExtents2d::kInvalid;

bool OdGeExtents2d::isValidExtents() const
{
    return m_min.x <= m_max.x && m_min.y <= m_max.y;
}

OdGeExtents2d& OdGeExtents2d::comparingSet(const OdGePoint2d& first, const OdGePoint2d& second)
{
    *this = OdGeExtents2d();
    addPoint(first);
    return addPoint(second);
}

OdGeExtents2d& OdGeExtents2d::set(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint)
{
    m_min = minPoint;
    m_max = maxPoint;
    return *this;
}

OdGeExtents2d& OdGeExtents2d::addPoint(const OdGePoint2d& point)
{
    if (!isValidExtents()) {
        m_min = point;
        m_max = point;
        return *this;
    }
    m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y));
    m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y));
    return *this;
}

OdGeExtents2d& OdGeExtents2d::addExt(const OdGeExtents2d& other)
{
    if (other.isValidExtents()) {
        addPoint(other.m_min);
        addPoint(other.m_max);
    }
    return *this;
}

OdGeExtents2d& OdGeExtents2d::expandBy(const OdGeVector2d& offset)
{
    if (isValidExtents()) {
        addPoint(m_min + offset);
        addPoint(m_max + offset);
    }
    return *this;
}

bool OdGeExtents2d::contains(const OdGePoint2d& point, const OdGeTol& tol) const
{
    if (!isValidExtents())
        return false;
    const double t = tol.equalPoint();
    return point.x >= m_min.x - t && point.x <= m_max.x + t
        && point.y >= m_min.y - t && point.y <= m_max.y + t;
}

bool OdGeExtents2d::contains(const OdGeExtents2d& other, const OdGeTol& tol) const
{
    return other.isValidExtents() && contains(other.m_min, tol) && contains(other.m_max, tol);
}

bool OdGeExtents2d::isDisjoint(const OdGeExtents2d& other, const OdGeTol& tol) const
{
    if (!isValidExtents() || !other.isValidExtents())
        return true;
    const double t = tol.equalPoint();
    return other.m_min.x > m_max.x + t || other.m_max.x < m_min.x - t
        || other.m_min.y > m_max.y + t || other.m_max.y < m_min.y - t;
}

bool OdGeExtents2d::isEqualTo(const OdGeExtents2d& other, const OdGeTol& tol) const
{
    if (!isValidExtents() || !other.isValidExtents())
        return isValidExtents() == other.isValidExtents();
    return m_min.isEqualTo(other.m_min, tol) && m_max.isEqualTo(other.m_max, tol);
}

OdGeExtents2d& OdGeExtents2d::transformBy(const OdGeMatrix2d& matrix)
{
    if (!isValidExtents())
        return *this;
    const OdGePoint2d corners[4] = {m_min, OdGePoint2d(m_min.x, m_max.y), m_max,
                                    OdGePoint2d(m_max.x, m_min.y)};
    OdGeExtents2d result;
    for (OdGePoint2d corner : corners)
        result.addPoint(corner.transformBy(matrix));
    return *this = result;
}
