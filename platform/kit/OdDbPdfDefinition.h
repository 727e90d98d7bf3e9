#pragma once

#include "TqExport.h"

#include "OdDbUnderlayDefinition.h"

// The definition of a PDF underlay: a PDF file and the item of it shown.
class TQ_EXPORT OdDbPdfDefinition : public OdDbUnderlayDefinition
{
    ODRX_DECLARE_MEMBERS(OdDbPdfDefinition);
};

using OdDbPdfDefinitionPtr = OdSmartPtr<OdDbPdfDefinition>;
