#include "OdGsView.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdGsView, OdRxObject)
