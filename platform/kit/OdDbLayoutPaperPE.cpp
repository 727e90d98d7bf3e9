#include "OdDbLayoutPaperPE.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbLayoutPaperPE, OdRxObject)
