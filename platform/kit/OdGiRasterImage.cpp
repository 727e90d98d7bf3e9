#include "OdGiRasterImage.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiRasterImage, OdRxObject)
ODRX_DEFINE_MEMBERS(OdGiRasterImageDesc, OdGiRasterImage)
