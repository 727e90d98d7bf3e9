#include "OdDbSymbolTableIterator.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbSymbolTableIterator, OdDbObjectIterator)

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(OdDb::OpenMode mode,
                                                            bool openErased) const
{
    return OdDbSymbolTableRecord::cast(getRecordId().openObject(mode, openErased).get());
}
