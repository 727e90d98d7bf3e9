#pragma once

#include "OdDbSymbolTable.h"

// The table of text styles; its records are OdDbTextStyleTableRecord.
class OdDbTextStyleTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbTextStyleTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbTextStyleTablePtr = OdSmartPtr<OdDbTextStyleTable>;
