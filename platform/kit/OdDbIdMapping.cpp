#include "OdDbIdMapping.h"

bool OdDbIdMapping::compute(const OdDbObjectId& sourceId, OdDbObjectId& cloneId) const
{
    const auto it = m_clones.find(sourceId);
    if (it == m_clones.end())
        return false;
    cloneId = it->second;
    return true;
}
