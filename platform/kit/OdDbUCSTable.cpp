#include "OdDbUCSTable.h"

#include "OdDbUCSTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbUCSTable, OdDbSymbolTable, L"AcDbUCSTable", L"TABLE");

OdRxClass* OdDbUCSTable::recordClass() const
{
    return OdDbUCSTableRecord::desc();
}
