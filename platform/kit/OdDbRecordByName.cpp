#include "OdDbRecordByName.h"

#include "OdDbDwgFiler.h"
#include "OdDbSymbolTable.h"

void OdDbRecordByName::setId(const OdDbObjectId& id)
{
    m_id = id;
    m_readName.empty();
}

void OdDbRecordByName::read(const OdDbObjectId& tableId, const OdString& name)
{
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
    m_id = pTable.isNull() ? OdDbObjectId() : pTable->getAt(name);
    m_readName = name;
}

OdString OdDbRecordByName::name() const
{
    const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(m_id.openObject().get());
    return pRecord.isNull() ? m_readName : pRecord->getName();
}

void OdDbRecordByName::dwgOut(OdDbDwgFiler* pFiler) const
{
    pFiler->wrSoftPointerId(m_id);
    pFiler->wrString(m_readName);
}

void OdDbRecordByName::dwgIn(OdDbDwgFiler* pFiler)
{
    m_id = pFiler->rdSoftPointerId();
    m_readName = pFiler->rdString();
}
