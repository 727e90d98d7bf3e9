#include "TqTemporarySet.h"

#include "TqSelectionSetImplPrivate.h"

#include <kernel/TqDocument.h>

#include <algorithm>

CTqTemporarySet::CTqTemporarySet(const CTqSelectionSetImplPrivate& target)
    : m_pDatabase(target.GetDocument() ? target.GetDocument()->baseDatabase() : nullptr)
{
}

bool CTqTemporarySet::AddEntity(const OdDbObjectId& id, const std::vector<OdInt64>* pMarkers,
                                int entityDataFlags, const OdDbFullSubentPath* pPath)
{
    if (id.isNull())
        return false;
    if (m_pDatabase && id.database() != m_pDatabase)
        return false;
    const auto [position, bNew] = m_positions.emplace(id, m_entities.size());
    if (bNew)
        m_entities.push_back(CTqSelectedEntity{id, {}, 0, pPath ? *pPath : OdDbFullSubentPath()});
    const auto it = m_entities.begin() + static_cast<std::ptrdiff_t>(position->second);
    if (pMarkers) {
        for (OdInt64 marker : *pMarkers) {
            if (std::find(it->markers.begin(), it->markers.end(), marker) == it->markers.end())
                it->markers.push_back(marker);
        }
    }
    it->entityDataFlags |= entityDataFlags;
    return true;
}
