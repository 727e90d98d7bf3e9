#include "OdDbCurve.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbCurve, OdDbEntity, L"AcDbCurve");
