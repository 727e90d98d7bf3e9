#include "OdDbPdfDefinition.h"

#include "OdDbClassMacros.h"

ODDB_DEFINE_MEMBERS(OdDbPdfDefinition, OdDbUnderlayDefinition, L"AcDbPdfDefinition",
                    L"PDFDEFINITION");
