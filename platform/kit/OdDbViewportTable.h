#pragma once

#include "OdDbSymbolTable.h"

// The table of model-space viewport configurations ("*Active" is the current one); its records are OdDbViewportTableRecord.
class OdDbViewportTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbViewportTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbViewportTablePtr = OdSmartPtr<OdDbViewportTable>;
