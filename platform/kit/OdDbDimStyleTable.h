#pragma once

#include "OdDbSymbolTable.h"

// The table of dimension styles; its records are OdDbDimStyleTableRecord.
class OdDbDimStyleTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbDimStyleTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbDimStyleTablePtr = OdSmartPtr<OdDbDimStyleTable>;
