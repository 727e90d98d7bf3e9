#pragma once

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>

// The model space of a drawing, opened for reading; null without a drawing
// or when it has none.
inline OdDbBlockTableRecordPtr TqOpenModelSpace(const OdDbDatabase* pDatabase)
{
    return pDatabase
               ? OdDbBlockTableRecord::cast(pDatabase->getModelSpaceId().openObject().get())
               : OdDbBlockTableRecordPtr();
}
