#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"
#include "OdSmartPtr.h"

#include <vector>

class OdDbDwgFiler;
class OdDbEntity;

// The entities a complex entity owns (the vertices of a polyline or mesh,
// the attributes of a block reference) and the end-of-sequence marker that
// closes them, made with the first one. A part of its owner's state: the
// owner records itself for undo before calling append.
//
// A copy of an owner made outside a drawing (clone) cannot own entities by
// id yet: it holds copies of the original's entities instead, which the
// drawing appends, in order, when the owner is added to it. An owner holds
// copies only while it has no ids.
class TQ_EXPORT OdDbOwnedEntities
{
public:
    OdDbOwnedEntities();
    ~OdDbOwnedEntities();
    OdDbOwnedEntities(const OdDbOwnedEntities&) = delete;
    OdDbOwnedEntities& operator=(const OdDbOwnedEntities&) = delete;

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

    // Drops the ids and the end marker (they are the original's) and holds
    // copies of the entities source owns, erased ones passed over, or of
    // the copies it holds itself.
    void holdCopiesOf(const OdDbOwnedEntities& source);
    const std::vector<OdSmartPtr<OdDbEntity>>& held() const { return m_held; }
    // Appends the copies held to pOwner's drawing (append), which lets go
    // of them.
    void appendHeld(OdDbEntity* pOwner);
    // The entities owned, opened, erased ones passed over; the copies held
    // while the owner is in no drawing.
    std::vector<OdSmartPtr<OdDbEntity>> entities() const;

    void dwgOut(OdDbDwgFiler* pFiler) const;
    void dwgIn(OdDbDwgFiler* pFiler);

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    std::vector<OdDbObjectId> m_ids;
    OdDbObjectId m_sequenceEndId;
    std::vector<OdSmartPtr<OdDbEntity>> m_held;
};
