#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

// A raster image entity, a registration shell: kit start registers the
// class so that overrules (explode into its frame) can be registered on it.
// TODO(kit): its data and its place under the entity classes.
class TQ_EXPORT OdDbRasterImage : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbRasterImage);
};

using OdDbRasterImagePtr = OdSmartPtr<OdDbRasterImage>;
