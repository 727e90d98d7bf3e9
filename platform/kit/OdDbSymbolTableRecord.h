#pragma once

#include "TqExport.h"

#include "OdDbObject.h"
#include "OdString.h"

#include <cstdint>

// A named record of one of the drawing's nine symbol tables. The name is
// unique in its table (letter case ignored): renaming to a name another
// record of the table holds is refused. A name with "|" is one brought in
// by an external reference (dependent).
class TQ_EXPORT OdDbSymbolTableRecord : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbSymbolTableRecord);

public:
    const OdString& getName() const { return m_name; }
    // The name of the record under id; empty when id names no record.
    static OdString nameOf(const OdDbObjectId& id);
    // OdError(eInvalidInput) for an empty name, eDuplicateKey for a name
    // another record of the owning table holds.
    void setName(const OdString& name);
    bool isDependent() const { return m_name.find(L'|') >= 0; }

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    // Group 2, the name, right after the symbol-table-record marker.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

    // Counts the renames of records that a table's index holds, in any
    // drawing (renames are rare): a table whose index is older makes it
    // anew rather than trust it.
    static std::uint64_t renameCount();

private:
    friend class OdDbSymbolTable;

    void takeName(const OdString& name);
    // Where the drawing names this record by name as read (groups written
    // back unchanged, unmodelled entities), it is named name instead.
    void renameWhereNamed(OdDbDatabase* pDb, const OdString& name) const;
    // The header values naming this record (the current layer, linetype and
    // styles) name it name instead; table: an OdDbRecordRenames::Table.
    void renameInHeader(OdDbDatabase* pDb, int table, const OdString& name) const;

    OdString m_name;
    // In its table's index, under its name at the time.
    mutable bool m_bIndexed = false;
};

using OdDbSymbolTableRecordPtr = OdSmartPtr<OdDbSymbolTableRecord>;
