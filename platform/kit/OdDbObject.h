#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbObjectId.h"
#include "OdDbObjectReactor.h"
#include "OdDbTypes.h"
#include "OdResBuf.h"
#include "OdRxObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbOwnedEntities;
class OdGsNode;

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
class TQ_EXPORT OdDbObject : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbObject);

public:
    OdDbObject();
    ~OdDbObject() override;

    OdDbObject(const OdDbObject&) = delete;
    OdDbObject& operator=(const OdDbObject&) = delete;

    // Null until the object is added to a database, and again once that
    // database is gone.
    OdDbObjectId objectId() const { return m_id; }
    OdDbDatabase* database() const { return m_id.database(); }

    OdDbObjectId ownerId() const { return m_ownerId; }
    void setOwnerId(const OdDbObjectId& ownerId);

    // The graphics system's node of the object (null: none); the object
    // does not own it, the graphics model that made it does.
    OdGsNode* gsNode() const;
    void setGsNode(OdGsNode* pNode);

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
    // (when the object is in a drawing), dxfOutFields, then the extended
    // data (after a -3 marker in a list; from its first 1001 in a file).
    void dxfOut(OdDbDxfFiler* pFiler) const;
    // Reads what dxfOut writes (0 and 5 may be missing; a 0 naming another
    // class is refused with OdError(eInvalidInput)): the object takes the
    // values of the groups, as one change. An error leaves the object with
    // what was read before it.
    void dxfIn(OdDbDxfFiler* pFiler);
    // Base: the 102 groups (other applications' as read, the persistent
    // reactors, the extension dictionary), then the owner (330). Only a file
    // filer reads them back; an object built from a list gets its owner
    // from where it is added.
    virtual void dxfOutFields(OdDbDxfFiler* pFiler) const;
    virtual void dxfInFields(OdDbDxfFiler* pFiler);

    // Extended data: for each registered application its name (1001) and
    // its values (1000-1071). The chain of app starting with its 1001, or
    // of every application when app is empty; null when there is none.
    // The chain returned is a copy.
    OdResBufPtr xData(const OdString& app = OdString()) const;
    // Replaces the extended data of each application the chain names (a
    // -3 node before the first 1001 is passed over); an application given
    // only its 1001 loses its data. Every application must be registered
    // in the drawing's APPID table, and the chain must hold only extended
    // data codes: otherwise OdError(eInvalidInput) naming the fault, and
    // nothing changes.
    void setXData(const OdResBuf* pChain);

    // The object's extension dictionary; null when it has none.
    OdDbObjectId extensionDictionary() const;

    // Objects told of this object's changes through the drawing, kept with
    // it in the file (102 {ACAD_REACTORS). Adding one twice has no effect.
    void addPersistentReactor(const OdDbObjectId& id);
    void removePersistentReactor(const OdDbObjectId& id);
    const std::vector<OdDbObjectId>& getPersistentReactors() const;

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

    // Makes this object, which must be in no drawing, a copy of pSource, an
    // object of the same class (clone makes one and calls this): its state
    // as dwgOutFields gives it, extended data included, but none of its
    // identity: no owner, no persistent reactors, no extension dictionary,
    // no transient reactors. What the source owns (the vertices or
    // attributes of ownedEntities) is copied too, and joins the drawing
    // with the copy (OdDbOwnedEntities). Ids of other objects (layer,
    // linetype, style, block) stay as they are: the copy belongs in the
    // source's drawing. OdError(eNotThatKindOfClass) for a source of
    // another class; eNotApplicable for a target in a drawing, and for a
    // source that owns other objects by id in any other way (a dictionary,
    // a table, a block): the copy could not share them.
    void copyFrom(const OdRxObject* pSource) override;

    // The vertices or attributes a complex entity owns; null for every
    // other object.
    OdDbOwnedEntities* ownedEntities() { return owned(); }
    const OdDbOwnedEntities* ownedEntities() const { return const_cast<OdDbObject*>(this)->owned(); }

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

    // The extended data groups after the object's own (-3 or 1001 on);
    // replaces the data of the applications read. From a file, an
    // application missing from the APPID table is registered there.
    void readXData(OdDbDxfFiler* pFiler);

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    friend class OdDbDatabase;

    virtual OdDbOwnedEntities* owned() { return nullptr; }

    void notifyErased(bool erasing);

    // The extended data after the object's own groups: in a file from its
    // first 1001 on, in a list after a -3 marker.
    void writeXData(OdDbDxfFiler* pFiler) const;
    // The applications of pChain merged into the object's extended data;
    // with registerMissing, applications the drawing lacks are registered
    // instead of refused.
    void mergeXData(const OdResBuf* pChain, bool registerMissing);

    // Writes the record assertWriteEnabled describes and remembers that
    // the group serial now holds this object's state.
    void writeUndoRecord(OdDbDwgFiler* pFiler, OdUInt64 groupSerial);

    // What few objects have, out of line: made on first use, so that the
    // many objects of a large drawing that have none of it stay small.
    struct Rare;
    Rare& rare();

    OdDbObjectId m_id;
    OdDbObjectId m_ownerId;
    OdUInt64 m_nUndoGroupSerial = 0;    // the undo group that last took this object's state
    // Where the object's groups are in the DXF file it was read from
    // (OdDbDxfSource, group indices, the end one past the last); equal
    // when it was not read from one.
    std::uint32_t m_nDxfBegin = 0;
    std::uint32_t m_nDxfEnd = 0;
    std::unique_ptr<Rare> m_pRare;
    bool m_bErased = false;
    bool m_bModified = false;
    bool m_bUnAppended = false;         // erased by undoing its addition
    // Written from the model even while unchanged: its groups as read
    // cannot go back into a file (no handle, no subclass markers).
    bool m_bDxfFromModel = false;
};

using OdDbObjectPtr = OdSmartPtr<OdDbObject>;
