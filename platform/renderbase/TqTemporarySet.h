#pragma once

#include <kit/TqExport.h>

#include "TqSelectedEntity.h"

#include <unordered_map>
#include <vector>

class CTqSelectionSetImplPrivate;
class OdDbDatabase;

// Entities gathered for one step of a selection before they go into a
// selection set at once (CTqSelectionSetImplPrivate::MergeImpl). It takes
// only entities of the drawing its set belongs to.
class TQ_EXPORT CTqTemporarySet
{
public:
    // The entities will go into target; target outlives this set.
    explicit CTqTemporarySet(const CTqSelectionSetImplPrivate& target);

    // Adds id with the markers (null: none) and flags, and the path to it
    // from model space (null: the entity lies there); an entity already
    // here gains the markers it lacks and the flags, and keeps its path.
    // False, and nothing added, for a null id or one of another drawing
    // than the set's.
    bool AddEntity(const OdDbObjectId& id, const std::vector<OdInt64>* pMarkers,
                   int entityDataFlags, const OdDbFullSubentPath* pPath = nullptr);

    const std::vector<CTqSelectedEntity>& Entities() const { return m_entities; }
    bool IsEmpty() const { return m_entities.empty(); }

private:
    OdDbDatabase* m_pDatabase;   // the set's drawing; null: any
    std::vector<CTqSelectedEntity> m_entities;
    std::unordered_map<OdDbObjectId, std::size_t> m_positions;   // in m_entities
};
