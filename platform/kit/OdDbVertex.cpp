#include "OdDbVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbVertex, OdDbEntity, L"AcDbVertex");

void OdDbVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbVertex");
}

void OdDbVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbVertex");
    odDxfReadGroups(pFiler, [](int) {});
}

