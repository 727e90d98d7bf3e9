#include "OdDbViewTable.h"

#include "OdDbViewTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbViewTable, OdDbSymbolTable, L"AcDbViewTable", L"TABLE");

OdRxClass* OdDbViewTable::recordClass() const
{
    return OdDbViewTableRecord::desc();
}
