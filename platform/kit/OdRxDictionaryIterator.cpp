#include "OdRxDictionaryIterator.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDictionaryIterator, OdRxIterator)
