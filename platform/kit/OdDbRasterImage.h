#pragma once

#include "OdRxObject.h"

// A raster image entity. A registration shell for now: kit start registers
// the class so that overrules (explode into its frame) can be registered on
// it; its data and its place under the entity classes come with the
// database.
class OdDbRasterImage : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbRasterImage);
};

using OdDbRasterImagePtr = OdSmartPtr<OdDbRasterImage>;
