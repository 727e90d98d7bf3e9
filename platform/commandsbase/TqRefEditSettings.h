#pragma once

#include <kit/TqExport.h>

#include <kernel/TqHistoryItem.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdGeVector3d.h>

#include <vector>

class OdDbObject;

// The state of one in-place reference edit or block edit: the block being
// edited, whether it is an external reference (and which), where the edited
// copy was moved to, the space the edited objects live in, and the working
// set: the objects that belong to the edit. The reference-edit histories
// keep it while the edit runs and feed it the drawing's changes.
class TQ_EXPORT CTqRefEditSettings : public CTqHistoryItem
{
public:
    CTqRefEditSettings() = default;

    bool IsXref() const { return !m_xrefBlockId.isNull(); }
    OdDbObjectId GetXrefBlockId() const { return m_xrefBlockId; }
    void SetXrefBlockId(const OdDbObjectId& id) { m_xrefBlockId = id; }
    OdDbObjectId GetBlockId() const { return m_blockId; }
    void SetBlockId(const OdDbObjectId& id) { m_blockId = id; }
    OdGeVector3d GetBaseTranslation() const { return m_baseTranslation; }
    void SetBaseTranslation(const OdGeVector3d& translation) { m_baseTranslation = translation; }
    // The owner of the objects the edit works on (a block table record).
    OdDbObjectId GetSpace() const { return m_space; }
    void SetSpace(const OdDbObjectId& space) { m_space = space; }

    // The working set, in the order its objects joined it.
    const std::vector<OdDbObjectId>& GetObjects() const { return m_objects; }
    bool Contains(const OdDbObjectId& id) const;
    // Adds the object to the working set (once). bModified also counts it as
    // changed by the edit. A null object or one without an id adds nothing.
    void AppendObject(const OdDbObject* pObject, bool bModified);
    // Takes id out of the working set; false when it was not in it.
    bool RemoveObject(const OdDbObjectId& id);

    // The drawing's changes while the edit runs. An object taken back out of
    // the drawing leaves the working set; an erased one leaves it and an
    // unerased one of the set's space comes back; a changed member is
    // counted as changed.
    void ObjectUnAppended(const OdDbObject* pObject);
    void ObjectErased(const OdDbObject* pObject, bool bErased);
    void ObjectModified(const OdDbObject* pObject);
    // The members changed since the edit began, in the order of their first
    // change.
    const std::vector<OdDbObjectId>& GetModifiedObjects() const { return m_modified; }

    // Whether the edited block changed (block editor).
    bool IsBEditModified() const { return m_bBEditModified; }
    void SetBEditModified(bool bModified) { m_bBEditModified = bModified; }

    // Whether the edited reference is locked against other edits.
    void LockXRef(bool bLock) { m_bXRefLocked = bLock; }
    bool IsXRefLocked() const { return m_bXRefLocked; }

    std::unique_ptr<CTqHistoryItem> Clone() const override;

private:
    void MarkModified(const OdDbObjectId& id);

    OdDbObjectId m_blockId;
    OdDbObjectId m_xrefBlockId;
    OdGeVector3d m_baseTranslation;
    OdDbObjectId m_space;
    std::vector<OdDbObjectId> m_objects;
    std::vector<OdDbObjectId> m_modified;
    bool m_bBEditModified = false;
    bool m_bXRefLocked = false;
};
