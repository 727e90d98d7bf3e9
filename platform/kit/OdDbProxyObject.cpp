#include "OdDbProxyObject.h"

#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbProxyObject, OdDbObject, L"AcDbProxyObject", L"");
