#include "OdRxEventReactor.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxEventReactor, OdEditorReactor)

void OdRxEventReactor::endDeepClone(OdDbIdMapping&) {}
