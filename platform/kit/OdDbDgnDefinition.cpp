#include "OdDbDgnDefinition.h"

#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbDgnDefinition, OdDbUnderlayDefinition, L"AcDbDgnDefinition",
                    L"DGNDEFINITION");
