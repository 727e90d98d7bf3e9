#pragma once

#include "OdDbSymbolTable.h"

// The table of layers; its records are OdDbLayerTableRecord.
class OdDbLayerTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbLayerTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbLayerTablePtr = OdSmartPtr<OdDbLayerTable>;
