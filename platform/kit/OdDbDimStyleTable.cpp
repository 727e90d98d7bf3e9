#include "OdDbDimStyleTable.h"

#include "OdDbDimStyleTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbDimStyleTable, OdDbSymbolTable, L"AcDbDimStyleTable", L"TABLE");

OdRxClass* OdDbDimStyleTable::recordClass() const
{
    return OdDbDimStyleTableRecord::desc();
}
