#pragma once

#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"

#include <vector>

class OdDbDwgFiler;
class OdDbEntity;

// The entities a complex entity owns (the vertices of a polyline or mesh,
// the attributes of a block reference) and the end-of-sequence marker that
// closes them, made with the first one. A part of its owner's state: the
// owner records itself for undo before calling append.
class OdDbOwnedEntities
{
public:
    // Adds pEntity to the owner's drawing, owned by pOwner, at the end (or
    // before position `before`, 0-based, when given) and returns its id.
    // OdError(eNoDatabase) while the owner is in no drawing,
    // eInvalidInput for a null entity or one already owned.
    OdDbObjectId append(OdDbEntity* pOwner, OdDbEntity* pEntity, std::size_t before = static_cast<std::size_t>(-1));

    const std::vector<OdDbObjectId>& ids() const { return m_ids; }
    OdDbObjectId sequenceEndId() const { return m_sequenceEndId; }
    std::size_t count() const { return m_ids.size(); }
    // Not erased ones.
    std::size_t liveCount() const;
    OdDbObjectIteratorPtr newIterator(bool skipErased = true) const;

    void dwgOut(OdDbDwgFiler* pFiler) const;
    void dwgIn(OdDbDwgFiler* pFiler);

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    std::vector<OdDbObjectId> m_ids;
    OdDbObjectId m_sequenceEndId;
};
