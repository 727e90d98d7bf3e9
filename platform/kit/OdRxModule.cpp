#include "OdRxModule.h"

#include "OdRxClassMacros.h"
#include "OdRxModuleRegistry.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxModule, OdRxObject)

OdRxModule::~OdRxModule()
{
    // The registry closes a module's library only after its object is gone.
    OdRxModuleRegistry::moduleDestroyed(this);
}
