#include "OdDbViewportTableRecord.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbViewportTableRecord, OdRxObject)
