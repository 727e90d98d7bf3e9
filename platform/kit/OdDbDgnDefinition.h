#pragma once

#include "TqExport.h"

#include "OdDbUnderlayDefinition.h"

// The definition of a DGN underlay: a DGN file and the item of it shown.
class TQ_EXPORT OdDbDgnDefinition : public OdDbUnderlayDefinition
{
    ODRX_DECLARE_MEMBERS(OdDbDgnDefinition);
};

using OdDbDgnDefinitionPtr = OdSmartPtr<OdDbDgnDefinition>;
