#include "OdDbRasterImage.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbRasterImage, OdRxObject)
