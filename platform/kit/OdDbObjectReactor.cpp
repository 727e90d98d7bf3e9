#include "OdDbObjectReactor.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectReactor, OdRxObject)

void OdDbObjectReactor::openedForModify(const OdDbObject*) {}
void OdDbObjectReactor::modified(const OdDbObject*) {}
void OdDbObjectReactor::erased(const OdDbObject*, bool) {}
