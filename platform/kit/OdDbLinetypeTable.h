#pragma once

#include "OdDbSymbolTable.h"

// The table of linetypes; its records are OdDbLinetypeTableRecord.
class OdDbLinetypeTable : public OdDbSymbolTable
{
    ODRX_DECLARE_MEMBERS(OdDbLinetypeTable);

protected:
    OdRxClass* recordClass() const override;
};

using OdDbLinetypeTablePtr = OdSmartPtr<OdDbLinetypeTable>;
