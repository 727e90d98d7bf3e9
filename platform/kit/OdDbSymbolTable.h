#pragma once

#include "TqExport.h"

#include "OdDbObject.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdString.h"

#include <cstddef>
#include <limits>
#include <unordered_map>
#include <vector>

// One of the drawing's nine tables of named records (blocks, layers,
// linetypes...). It owns its records, in the order they were added; names
// are unique, letter case ignored (a table may except a name), and an erased
// record no longer holds its name. Each table takes records of its own class only.
class TQ_EXPORT OdDbSymbolTable : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbSymbolTable);

public:
    // The id of the record under name; null when none (erased ones too).
    OdDbObjectId getAt(const OdString& name) const;
    // The record under name; null when none.
    OdDbSymbolTableRecordPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
    bool has(const OdString& name) const { return !getAt(name).isNull(); }
    // The id of the record under name in the table tableId names, for
    // setters that take a record by name: throws OdError(eKeyNotFound, name)
    // when there is no such record, or no such table.
    static OdDbObjectId requiredRecordId(const OdDbObjectId& tableId, const OdString& name);
    bool has(const OdDbObjectId& id) const;

    // Adds the record (to the table's drawing first, when it is in none)
    // and returns its id. Refused with OdError: eInvalidInput for a null
    // record, one without a name or one already in a table;
    // eNotThatKindOfClass for a record of another table; eDuplicateKey for
    // a name the table holds; eNoDatabase while the table is in none.
    OdDbObjectId add(OdDbSymbolTableRecord* pRecord);

    OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true) const;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    // The marker and the number of records (70); the records are objects
    // of their own.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

protected:
    // The class of the records of this table.
    virtual OdRxClass* recordClass() const = 0;
    // Whether add takes a record under a name the table already holds;
    // getAt then finds the first of them.
    virtual bool isNameRepeatable(const OdString& /*name*/) const { return false; }

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;

    static constexpr std::size_t kNotIndexed = std::numeric_limits<std::size_t>::max();
    void buildIndex() const;

    std::vector<OdDbObjectId> m_records;
    // The records by the hash of their names, letter case folded, so that
    // finding an entity's layer does not walk every layer, and a name no
    // record has is told at once. Made when a name is first looked for;
    // records appended since join it, and a rename of a record it holds
    // (undo gives names back too) has it made anew. A record found there
    // is still checked against the name.
    mutable std::unordered_multimap<std::size_t, OdDbObjectId> m_index;
    mutable std::size_t m_nIndexed = kNotIndexed;     // records in m_index
    mutable std::uint64_t m_nIndexRenames = 0;        // renameCount() when made
};

using OdDbSymbolTablePtr = OdSmartPtr<OdDbSymbolTable>;
