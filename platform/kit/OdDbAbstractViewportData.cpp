#include "OdDbAbstractViewportData.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbAbstractViewportData, OdAbstractViewPE)
