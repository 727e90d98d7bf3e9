#pragma once

#include "TqExport.h"

#include "OdDbSymbolTable.h"

// The table of model-space viewport configurations ("*Active" is the current one); its records are OdDbViewportTableRecord.
// The current configuration holds one "*Active" record per tiled viewport, in table order.
class TQ_EXPORT OdDbViewportTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbViewportTable);

protected:
    OdRxClass* recordClass() const override;
    bool isNameRepeatable(const OdString& name) const override;
};

using OdDbViewportTablePtr = OdSmartPtr<OdDbViewportTable>;
