#include "OdDbLayerTable.h"

#include "OdDbLayerTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbLayerTable, OdDbSymbolTable, L"AcDbLayerTable", L"TABLE");

OdRxClass* OdDbLayerTable::recordClass() const
{
    return OdDbLayerTableRecord::desc();
}
