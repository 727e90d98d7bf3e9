#include "OdDbViewTableRecord.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbViewTableRecord, OdRxObject)
