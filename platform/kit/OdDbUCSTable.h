#pragma once

#include "OdDbSymbolTable.h"

// The table of named user coordinate systems; its records are OdDbUCSTableRecord.
class OdDbUCSTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbUCSTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbUCSTablePtr = OdSmartPtr<OdDbUCSTable>;
