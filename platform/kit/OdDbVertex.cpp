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

void OdDbVertex::dxfOutPosition(OdDbDxfFiler* pFiler, const OdChar* subclass,
                                const OdGePoint3d& position, OdInt16 flags) const
{
    OdDbVertex::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(subclass);
    pFiler->wrPoint3d(10, position);
    pFiler->wrInt16(70, flags);
}

void OdDbVertex::dxfInPosition(OdDbDxfFiler* pFiler, const OdChar* subclass,
                               OdGePoint3d& position)
{
    OdDbVertex::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, subclass);
    odDxfReadGroups(pFiler, [&position, pFiler](int code) {
        if (code == 10)
            position = pFiler->rdPoint3d();
    });
}
