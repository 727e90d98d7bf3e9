#include "OdDbViewportTable.h"

#include "OdDbViewportTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbViewportTable, OdDbSymbolTable, L"AcDbViewportTable", L"TABLE");

OdRxClass* OdDbViewportTable::recordClass() const
{
    return OdDbViewportTableRecord::desc();
}
