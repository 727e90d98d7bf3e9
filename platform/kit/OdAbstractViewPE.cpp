#include "OdAbstractViewPE.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdAbstractViewPE, OdRxObject)
