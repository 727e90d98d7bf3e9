#include "OdDbBlockTable.h"

#include "OdDbBlockTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbBlockTable, OdDbSymbolTable, L"AcDbBlockTable", L"TABLE");

OdRxClass* OdDbBlockTable::recordClass() const
{
    return OdDbBlockTableRecord::desc();
}
