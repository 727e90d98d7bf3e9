#include "OdRxDLinkerReactor.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDLinkerReactor, OdRxObject)

void OdRxDLinkerReactor::rxAppWillBeLoaded(const OdString& /*moduleName*/) {}
void OdRxDLinkerReactor::rxAppLoaded(OdRxModule* /*pModule*/) {}
void OdRxDLinkerReactor::rxAppLoadAborted(const OdString& /*moduleName*/) {}
void OdRxDLinkerReactor::rxAppWillBeUnloaded(OdRxModule* /*pModule*/) {}
void OdRxDLinkerReactor::rxAppUnloaded(const OdString& /*moduleName*/) {}
void OdRxDLinkerReactor::rxAppUnloadAborted(OdRxModule* /*pModule*/) {}
