#include "OdDbProxyEntity.h"

#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbProxyEntity, OdDbEntity, L"AcDbProxyEntity", L"");
