#include "OdDbLinetypeTable.h"

#include "OdDbLinetypeTableRecord.h"
#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbLinetypeTable, OdDbSymbolTable, L"AcDbLinetypeTable", L"TABLE");

OdRxClass* OdDbLinetypeTable::recordClass() const
{
    return OdDbLinetypeTableRecord::desc();
}
