#include "OdHatchPatternManager.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdHatchPatternManager, OdRxObject)
