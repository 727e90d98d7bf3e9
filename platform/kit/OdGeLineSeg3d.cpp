#include "OdGeLineSeg3d.h"

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGePoint3d& start, const OdGePoint3d& end)
{
    m_start = start;
    m_end = end;
    return *this;
}

OdGePoint3d OdGeLineSeg3d::evalPoint(double param) const
{
    return m_start + (m_end - m_start) * param;
}

OdGeExtents3d OdGeLineSeg3d::boundingBox() const
{
    OdGeExtents3d box;
    box.addPoint(m_start);
    box.addPoint(m_end);
    return box;
}
