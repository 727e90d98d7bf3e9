#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"

#include <unordered_map>

class OdDbDatabase;

// What a deep clone made of what: each source object's id with the id of
// its copy in the destination drawing. Filled while the clone runs and
// handed to the event reactors when it ends; a source id missing here was
// not cloned.
class TQ_EXPORT OdDbIdMapping
{
public:
    OdDbIdMapping(OdDbDatabase* pOrigDb, OdDbDatabase* pDestDb)
        : m_pOrigDb(pOrigDb), m_pDestDb(pDestDb)
    {
    }

    OdDbDatabase* origDb() const { return m_pOrigDb; }
    OdDbDatabase* destDb() const { return m_pDestDb; }

    // A later assignment of the same source replaces the earlier one.
    void assign(const OdDbObjectId& sourceId, const OdDbObjectId& cloneId) { m_clones[sourceId] = cloneId; }
    // False, cloneId untouched, when sourceId was not cloned.
    bool compute(const OdDbObjectId& sourceId, OdDbObjectId& cloneId) const;
    std::size_t count() const { return m_clones.size(); }

private:
    OdDbDatabase* m_pOrigDb;    // not owned
    OdDbDatabase* m_pDestDb;    // not owned
    std::unordered_map<OdDbObjectId, OdDbObjectId> m_clones;
};
