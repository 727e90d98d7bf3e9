#include "OdDbSymbolTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbDxfSource.h"
#include "OdDbProxyEntity.h"
#include "OdDbRecordRenames.h"
#include "OdDbSymbolTable.h"
#include "OdResBuf.h"
#include "OdError.h"

#include <atomic>

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbSymbolTableRecord, OdDbObject, L"AcDbSymbolTableRecord");

namespace {

std::atomic<std::uint64_t> s_renames{0};

} // namespace

std::uint64_t OdDbSymbolTableRecord::renameCount()
{
    return s_renames.load(std::memory_order_acquire);
}

OdString OdDbSymbolTableRecord::nameOf(const OdDbObjectId& id)
{
    const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(id.openObject().get());
    return pRecord.isNull() ? OdString() : pRecord->getName();
}

void OdDbSymbolTableRecord::takeName(const OdString& name)
{
    if (name == m_name)
        return;
    // Entities not built yet find their records by the names they were
    // read with.
    if (OdDbDatabase* pDb = database()) {
        pDb->buildPending();
        renameWhereNamed(pDb, name);
    }
    if (m_bIndexed)
        s_renames.fetch_add(1, std::memory_order_acq_rel);
    m_name = name;
}

void OdDbSymbolTableRecord::renameWhereNamed(OdDbDatabase* pDb, const OdString& name) const
{
    // A record just read has no name before; blocks are named anew by
    // the writer.
    if (m_name.isEmpty())
        return;
    const OdDbObjectId tableId = ownerId();
    OdDbRecordRenames::Table table;
    if (tableId == pDb->getLayerTableId())
        table = OdDbRecordRenames::kLayer;
    else if (tableId == pDb->getLinetypeTableId())
        table = OdDbRecordRenames::kLinetype;
    else if (tableId == pDb->getTextStyleTableId())
        table = OdDbRecordRenames::kTextStyle;
    else if (tableId == pDb->getDimStyleTableId())
        table = OdDbRecordRenames::kDimStyle;
    else
        return;
    // The file read is this drawing's alone: its groups name the record
    // anew where objects unchanged since go back as read.
    if (pDb->m_pDxfSource)
        OdDbRecordRenames::renameIn(const_cast<OdDbDxfSource&>(*pDb->m_pDxfSource).groups, table, m_name, name);
    for (const OdDbHandleMap::Entry& entry : pDb->m_objects) {
        if (auto* pProxy = dynamic_cast<OdDbProxyEntity*>(entry.pObject))
            pProxy->renameRecord(table, m_name, name);
    }
    renameInHeader(pDb, table, name);
}

void OdDbSymbolTableRecord::setName(const OdString& name)
{
    if (name.isEmpty())
        throw OdError(eInvalidInput, OdString(L"a symbol table record needs a name"));
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(ownerId().openObject().get());
    if (!pTable.isNull()) {
        const OdDbObjectId holder = pTable->getAt(name);
        if (!holder.isNull() && holder != objectId())
            throw OdError(eDuplicateKey, name);
    }
    assertWriteEnabled();
    takeName(name);
    notifyModified();
}

void OdDbSymbolTableRecord::renameInHeader(OdDbDatabase* pDb, int table, const OdString& name) const
{
    // The current layer, linetype and styles are header values that hold
    // the record's name: they follow it, or new entities would lose it.
    static const struct
    {
        OdDbRecordRenames::Table table;
        const OdChar* variable;
    } kCurrent[] = {
        {OdDbRecordRenames::kLayer, L"CLAYER"},
        {OdDbRecordRenames::kLinetype, L"CELTYPE"},
        {OdDbRecordRenames::kTextStyle, L"TEXTSTYLE"},
        {OdDbRecordRenames::kDimStyle, L"DIMSTYLE"},
    };
    for (const auto& row : kCurrent) {
        if (row.table != table)
            continue;
        const OdResBufPtr pValue = pDb->headerValue(row.variable);
        if (pValue.isNull() || pValue->getString().iCompare(m_name) != 0)
            continue;
        OdResBufPtr pNew = OdResBuf::newRb(pValue->restype());
        pNew->setString(name);
        pDb->setHeaderValue(row.variable, pNew.get());
    }
}

void OdDbSymbolTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrString(m_name);
}

void OdDbSymbolTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    takeName(pFiler->rdString());
}

void OdDbSymbolTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbSymbolTableRecord");
    pFiler->wrString(2, m_name);
}

void OdDbSymbolTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbSymbolTableRecord");
    OdString name = m_name;
    odDxfReadGroups(pFiler, [&name, pFiler](int code) {
        if (code == 2)
            name = pFiler->rdString();
    });
    if (name == m_name)
        return;
    // The same checks as a rename: groups must not make two records of a
    // table share a name.
    if (name.isEmpty())
        throw OdError(eInvalidInput, OdString(L"a symbol table record needs a name"));
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(ownerId().openObject().get());
    if (!pTable.isNull()) {
        const OdDbObjectId holder = pTable->getAt(name);
        if (!holder.isNull() && holder != objectId())
            throw OdError(eDuplicateKey, name);
    }
    takeName(name);
}
