#pragma once

#include "OdDbUnderlayDefinition.h"

// The definition of a DGN underlay: a DGN file and the item of it shown.
class OdDbDgnDefinition : public OdDbUnderlayDefinition
{
    ODRX_DECLARE_MEMBERS(OdDbDgnDefinition);
};

using OdDbDgnDefinitionPtr = OdSmartPtr<OdDbDgnDefinition>;
