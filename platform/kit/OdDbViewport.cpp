#include "OdDbViewport.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbViewport, OdRxObject)
