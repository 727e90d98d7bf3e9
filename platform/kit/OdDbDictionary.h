#pragma once

#include "TqExport.h"

#include "OdDbDictionaryIterator.h"
#include "OdDbObject.h"
#include "OdRx.h"
#include "OdString.h"

#include <vector>

class OdDbDictionary;
using OdDbDictionaryPtr = OdSmartPtr<OdDbDictionary>;

// Named entries, each the id of an object the dictionary owns. Names compare
// ignoring case and keep the spelling they were first given; entries keep
// the order they were added in. A change records the whole entry list for
// undo (assertWriteEnabled), so undo restores the names and their order.
class TQ_EXPORT OdDbDictionary : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbDictionary);

public:
    // The id under name; null when there is none.
    OdDbObjectId getAt(const OdString& name) const;
    // The object under name; null when there is none or it is erased.
    OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
    bool has(const OdString& name) const;
    bool has(const OdDbObjectId& id) const;
    // The name of the first entry holding id; empty when none does.
    OdString nameAt(const OdDbObjectId& id) const;
    OdUInt32 numEntries() const;

    // Puts the object under name and makes the dictionary its owner; an
    // object without an id is added to the dictionary's database first. An
    // entry of that name now holds the new object, and the object it held
    // before, when the dictionary owned it and holds it under no other
    // name, is erased: nothing would own it any more. Returns the object's
    // id. Refused with OdError: eInvalidInput for an empty name, a null
    // object or one of another database; eNoDatabase while the dictionary
    // is in none.
    OdDbObjectId setAt(const OdString& name, OdDbObject* pObject);
    // The same for an object of this database named by its id;
    // OdError(eKeyNotFound) when the id names no object.
    OdDbObjectId setAt(const OdString& name, const OdDbObjectId& id);

    // Takes the entry out and returns its id (null when there was none).
    // The object stays as it is, not erased: the caller may put it
    // elsewhere.
    OdDbObjectId remove(const OdString& name);

    // Renames an entry; false (and no change) when oldName names none, or
    // newName is empty or names another entry. A new spelling of the same
    // name is a rename.
    bool setName(const OdString& oldName, const OdString& newName);

    // kDictCollated: the order of adding; kDictReversed: the other way;
    // kDictSorted: by name, case ignored.
    OdDbDictionaryIteratorPtr newIterator(OdRx::DictIterType type = OdRx::kDictCollated) const;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    using Entry = OdDbDictionaryIterator::Item;

    // Index of the entry of that name; -1 when there is none.
    int find(const OdString& name) const;

    std::vector<Entry> m_entries;
};
