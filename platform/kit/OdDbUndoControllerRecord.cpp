#include "OdDbUndoControllerRecord.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbUndoControllerRecord, OdRxObject)
