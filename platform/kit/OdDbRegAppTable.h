#pragma once

#include "OdDbSymbolTable.h"

// The table of applications registered for extended data; its records are OdDbRegAppTableRecord.
class OdDbRegAppTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbRegAppTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbRegAppTablePtr = OdSmartPtr<OdDbRegAppTable>;
