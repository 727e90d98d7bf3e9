#include "OdDb3dSolid.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDb3dSolid, OdRxObject)
