#pragma once

#include "TqExport.h"

#include "OdDbSymbolTableRecord.h"

// An application registered in the drawing, under whose name objects carry
// extended data; the name is all it holds.
class TQ_EXPORT OdDbRegAppTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbRegAppTableRecord);

public:
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;
};

using OdDbRegAppTableRecordPtr = OdSmartPtr<OdDbRegAppTableRecord>;
