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
    auto it = std::find_if(m_entities.begin(), m_entities.end(),
                           [&id](const CTqSelectedEntity& entity) { return entity.id == id; });
    if (it == m_entities.end()) {
        m_entities.push_back(CTqSelectedEntity{id, {}, 0, pPath ? *pPath : OdDbFullSubentPath()});
        it = m_entities.end() - 1;
    }
    if (pMarkers) {
        for (OdInt64 marker : *pMarkers) {
            if (std::find(it->markers.begin(), it->markers.end(), marker) == it->markers.end())
                it->markers.push_back(marker);
        }
    }
    it->entityDataFlags |= entityDataFlags;
    return true;
}
