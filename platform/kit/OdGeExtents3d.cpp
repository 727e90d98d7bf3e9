#include "OdGeExtents3d.h"

#include "OdGeMatrix3d.h"

#include <algorithm>

const OdGeExtents3d OdGeExtents3d::kInvalid;

bool OdGeExtents3d::isValidExtents() const
{
    return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z;
}

OdGeExtents3d& OdGeExtents3d::comparingSet(const OdGePoint3d& first, const OdGePoint3d& second)
{
    *this = OdGeExtents3d();
    addPoint(first);
    return addPoint(second);
}

OdGeExtents3d& OdGeExtents3d::set(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
{
    m_min = minPoint;
    m_max = maxPoint;
    return *this;
}

OdGeExtents3d& OdGeExtents3d::addPoint(const OdGePoint3d& point)
{
    if (!isValidExtents()) {
        m_min = point;
        m_max = point;
        return *this;
    }
    m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z));
    m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z));
    return *this;
}

OdGeExtents3d& OdGeExtents3d::addExt(const OdGeExtents3d& other)
{
    if (other.isValidExtents()) {
        addPoint(other.m_min);
        addPoint(other.m_max);
    }
    return *this;
}

OdGeExtents3d& OdGeExtents3d::expandBy(const OdGeVector3d& offset)
{
    if (isValidExtents()) {
        addPoint(m_min + offset);
        addPoint(m_max + offset);
    }
    return *this;
}

bool OdGeExtents3d::contains(const OdGePoint3d& point, const OdGeTol& tol) const
{
    if (!isValidExtents())
        return false;
    const double t = tol.equalPoint();
    return point.x >= m_min.x - t && point.x <= m_max.x + t
        && point.y >= m_min.y - t && point.y <= m_max.y + t
        && point.z >= m_min.z - t && point.z <= m_max.z + t;
}

bool OdGeExtents3d::contains(const OdGeExtents3d& other, const OdGeTol& tol) const
{
    return other.isValidExtents() && contains(other.m_min, tol) && contains(other.m_max, tol);
}

bool OdGeExtents3d::isDisjoint(const OdGeExtents3d& other, const OdGeTol& tol) const
{
    if (!isValidExtents() || !other.isValidExtents())
        return true;
    const double t = tol.equalPoint();
    return other.m_min.x > m_max.x + t || other.m_max.x < m_min.x - t
        || other.m_min.y > m_max.y + t || other.m_max.y < m_min.y - t
        || other.m_min.z > m_max.z + t || other.m_max.z < m_min.z - t;
}

bool OdGeExtents3d::isEqualTo(const OdGeExtents3d& other, const OdGeTol& tol) const
{
    if (!isValidExtents() || !other.isValidExtents())
        return isValidExtents() == other.isValidExtents();
    return m_min.isEqualTo(other.m_min, tol) && m_max.isEqualTo(other.m_max, tol);
}

OdGeExtents3d& OdGeExtents3d::transformBy(const OdGeMatrix3d& matrix)
{
    if (!isValidExtents())
        return *this;
    const OdGePoint3d corners[2] = {m_min, m_max};
    OdGeExtents3d result;
    for (int i = 0; i < 8; ++i) {
        OdGePoint3d corner(corners[i & 1].x, corners[(i >> 1) & 1].y, corners[(i >> 2) & 1].z);
        result.addPoint(corner.transformBy(matrix));
    }
    return *this = result;
}
