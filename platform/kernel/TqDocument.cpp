#include "TqDocument.h"

#include <kit/OdRxClassMacros.h>

ODRX_NO_CONS_DEFINE_MEMBERS(CTqDocument, OdRxObject)
