#include "OdGeBoundBlock3d.h"

#include <algorithm>

OdGeBoundBlock3d& OdGeBoundBlock3d::set(const OdGePoint3d& first, const OdGePoint3d& second)
{
    m_min = OdGePoint3d(std::min(first.x, second.x), std::min(first.y, second.y),
                        std::min(first.z, second.z));
    m_max = OdGePoint3d(std::max(first.x, second.x), std::max(first.y, second.y),
                        std::max(first.z, second.z));
    return *this;
}
