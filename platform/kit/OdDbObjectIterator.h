#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdRxObject.h"

#include <vector>

class OdDbEntity;

// Walks the entities a block record or a complex entity (polyline, mesh,
// block reference) owns, in their order. It walks the ids they held when it
// was made; erased ones are passed over when asked to.
class TQ_EXPORT OdDbObjectIterator : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbObjectIterator);

public:
    void setIds(std::vector<OdDbObjectId> ids, bool skipErased);

    // To the first (atBeginning) or the last entity.
    void start(bool atBeginning = true);
    bool done() const;
    void step(bool forward = true);
    // Null when done.
    OdDbObjectId objectId() const;
    OdSmartPtr<OdDbEntity> entity(OdDb::OpenMode mode = OdDb::kForRead) const;
    // To the entity with id; done when the walk holds no such id.
    void seek(const OdDbObjectId& id);

private:
    bool skips(std::ptrdiff_t index) const;
    void settle(bool forward);

    std::vector<OdDbObjectId> m_ids;
    std::ptrdiff_t m_nIndex = 0;
    bool m_bSkipErased = true;
};

using OdDbObjectIteratorPtr = OdSmartPtr<OdDbObjectIterator>;
