#include "OdDbSequenceEnd.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbSequenceEnd, OdDbEntity, L"AcDbSequenceEnd", L"SEQEND");
