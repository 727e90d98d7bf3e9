#include "OdGsDevice.h"
#include "OdGsModule.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsDevice, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsModule, OdRxModule)
