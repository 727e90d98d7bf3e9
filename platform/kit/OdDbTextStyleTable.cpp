#include "OdDbTextStyleTable.h"

#include "OdDbTextStyleTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbTextStyleTable, OdDbSymbolTable, L"AcDbTextStyleTable", L"TABLE");

OdRxClass* OdDbTextStyleTable::recordClass() const
{
    return OdDbTextStyleTableRecord::desc();
}
