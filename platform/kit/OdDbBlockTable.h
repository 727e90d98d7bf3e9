#pragma once

#include "OdDbSymbolTable.h"

// The table of blocks (model space, sheets and named blocks); its records are OdDbBlockTableRecord.
class OdDbBlockTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbBlockTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbBlockTablePtr = OdSmartPtr<OdDbBlockTable>;
