#include "OdDbViewportTable.h"

#include "OdDbViewportTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbViewportTable, OdDbSymbolTable, L"AcDbViewportTable", L"TABLE");

OdRxClass* OdDbViewportTable::recordClass() const
{
    return OdDbViewportTableRecord::desc();
}

bool OdDbViewportTable::isNameRepeatable(const OdString& name) const
{
    return name.iCompare(L"*Active") == 0;
}
