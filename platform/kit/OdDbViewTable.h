#pragma once

#include "OdDbSymbolTable.h"

// The table of named views; its records are OdDbViewTableRecord.
class OdDbViewTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbViewTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbViewTablePtr = OdSmartPtr<OdDbViewTable>;
