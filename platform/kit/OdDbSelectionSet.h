#pragma once

#include "TqExport.h"

#include "OdDbObjectIdArray.h"
#include "OdRxObject.h"

#include <unordered_set>

class OdDbDatabase;
class OdDbSelectionSet;
using OdDbSelectionSetPtr = OdSmartPtr<OdDbSelectionSet>;

// The kit's selection set: object ids of one drawing, each once, in the
// order they were added. The program's own picking fills it and hands it
// to whoever asked the kit to select.
class TQ_EXPORT OdDbSelectionSet : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbSelectionSet);

public:
    // An empty set for the drawing (which may be null for a set of no
    // drawing in particular).
    static OdDbSelectionSetPtr createObject(OdDbDatabase* pDb);

    OdDbDatabase* database() const { return m_pDb; }
    // Adds the id at the end; false (and nothing added) for a null id or
    // one already in the set.
    bool append(const OdDbObjectId& id);
    // False when the id was not in the set.
    bool remove(const OdDbObjectId& id);
    bool isMember(const OdDbObjectId& id) const;
    unsigned int numEntities() const { return m_ids.size(); }
    const OdDbObjectIdArray& objectIdArray() const { return m_ids; }
    void clear()
    {
        m_ids.clear();
        m_members.clear();
    }

private:
    OdDbDatabase* m_pDb = nullptr;
    OdDbObjectIdArray m_ids;
    std::unordered_set<OdDbObjectId> m_members;   // m_ids, found at once
};
