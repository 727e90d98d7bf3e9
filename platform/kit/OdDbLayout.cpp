#include "OdDbLayout.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbLayout, OdRxObject)
