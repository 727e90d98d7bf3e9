#include "OdDbRegAppTable.h"

#include "OdDbRegAppTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbRegAppTable, OdDbSymbolTable, L"AcDbRegAppTable", L"TABLE");

OdRxClass* OdDbRegAppTable::recordClass() const
{
    return OdDbRegAppTableRecord::desc();
}
