#pragma once

#include "OdDbObjectId.h"
#include "OdDbObjectReactor.h"
#include "OdDbTypes.h"
#include "OdRxObject.h"

#include <vector>

class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;

// An object of a drawing. The database owns it from addOdDbObject on, which
// gives it its id; it is never removed from there, only erased (and
// unerased). Opening hands out the object itself whatever the mode: a
// subclass's setters call assertWriteEnabled() before they change anything,
// which records the object's state for undo the first time it changes in
// an undo group.
//
// The state a subclass keeps goes through dwgOutFields and comes back
// through dwgInFields, in the same order; a subclass calls the base first in
// both. Undo restores an object through them, so they carry every value its
// setters change.
//
// The same state, as the DXF reference names its groups, goes through
// dxfOutFields and comes back through dxfInFields (OdDbDxfFiler): a subclass
// calls the base first and marks its own groups with its subclass name.
//
// Reactors (OdDbObjectReactor here, OdDbDatabaseReactor on the database)
// hear openedForModify before every change and modified after it; a setter
// changes its field through setField, which does both.
class OdDbObject : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbObject);

public:
    OdDbObject() = default;
    ~OdDbObject() override;

    OdDbObject(const OdDbObject&) = delete;
    OdDbObject& operator=(const OdDbObject&) = delete;

    // Null until the object is added to a database, and again once that
    // database is gone.
    OdDbObjectId objectId() const { return m_id; }
    OdDbDatabase* database() const { return m_id.database(); }

    OdDbObjectId ownerId() const { return m_ownerId; }
    void setOwnerId(const OdDbObjectId& ownerId);

    bool isErased() const { return m_bErased; }
    // Erases the object (false: unerases it); nothing when it already is in
    // that state. An object outside a database cannot be erased:
    // OdError(eNoDatabase).
    void erase(bool erasing = true);

    // Whether the object was changed (assertWriteEnabled with
    // recordModified) since it was made.
    bool isModified() const { return m_bModified; }

    // Called before every change. With autoUndo, while the database records
    // undo, the object's state goes into the current undo group the first
    // time it changes there: its class, its id, whether it is erased, then
    // dwgOutFields. With recordModified the object and its database count
    // as modified. Never refuses.
    // TODO(kit): read-only objects; the kit has none yet.
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);

    virtual void dwgOutFields(OdDbDwgFiler* pFiler) const;     // base: the owner id
    virtual void dwgInFields(OdDbDwgFiler* pFiler);

    // The object's groups: 0 with the class's DXF name, 5 with the handle
    // (when the object is in a drawing), then dxfOutFields.
    void dxfOut(OdDbDxfFiler* pFiler) const;
    // Reads what dxfOut writes (0 and 5 may be missing; a 0 naming another
    // class is refused with OdError(eInvalidInput)): the object takes the
    // values of the groups, as one change. An error leaves the object with
    // what was read before it.
    void dxfIn(OdDbDxfFiler* pFiler);
    // Base: the owner (330), which only a file filer reads back; an object
    // built from a list gets its owner from where it is added.
    virtual void dxfOutFields(OdDbDxfFiler* pFiler) const;
    virtual void dxfInFields(OdDbDxfFiler* pFiler);

    // Transient reactors, told in the order they were added; adding one
    // twice has no effect.
    void addReactor(OdDbObjectReactor* pReactor);
    void removeReactor(OdDbObjectReactor* pReactor);
    std::vector<OdDbObjectReactor*> reactors() const;

    // Replays one of this object's undo records, the filer just after its
    // id. The default takes the record assertWriteEnabled writes: it first
    // records the current state as the reverse record (into the database's
    // undo filer, when it gives one), then reads the old state back.
    virtual void applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass);

protected:
    // Changes one field as one change: assertWriteEnabled, the new value,
    // then the modified notifications.
    template <typename T, typename V>
    void setField(T& field, const V& value)
    {
        assertWriteEnabled();
        field = value;
        notifyModified();
    }
    // Tells the reactors that a change is done.
    void notifyModified();

private:
    friend class OdDbDxfReader;
    friend class OdDbDatabase;

    void notifyErased(bool erasing);

    // Writes the record assertWriteEnabled describes and remembers that
    // the group serial now holds this object's state.
    void writeUndoRecord(OdDbDwgFiler* pFiler, OdUInt64 groupSerial);

    OdDbObjectId m_id;
    OdDbObjectId m_ownerId;
    OdUInt64 m_nUndoGroupSerial = 0;    // the undo group that last took this object's state
    bool m_bErased = false;
    bool m_bModified = false;
    bool m_bUnAppended = false;         // erased by undoing its addition
    std::vector<OdSmartPtr<OdDbObjectReactor>> m_reactors;
};

using OdDbObjectPtr = OdSmartPtr<OdDbObject>;
