#pragma once

#include "TqExport.h"

#include "OdDbObjectIterator.h"
#include "OdDbSymbolTableRecord.h"

// Walks the records of a symbol table in the order they were added.
class TQ_EXPORT OdDbSymbolTableIterator : public OdDbObjectIterator
{
    ODRX_DECLARE_MEMBERS(OdDbSymbolTableIterator);

public:
    OdDbObjectId getRecordId() const { return objectId(); }
    OdDbSymbolTableRecordPtr getRecord(OdDb::OpenMode mode = OdDb::kForRead,
                                       bool openErased = false) const;
};

using OdDbSymbolTableIteratorPtr = OdSmartPtr<OdDbSymbolTableIterator>;
