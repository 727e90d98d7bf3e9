#include "OdDbVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbVertex, OdDbEntity, L"AcDbVertex");

void OdDbVertex::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    m_kept.dwgOut(pFiler);
}

void OdDbVertex::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_kept.dwgIn(pFiler);
}

void OdDbVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbVertex");
    m_kept.write(pFiler);
}

void OdDbVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    m_kept.clear();
    // Face records of polyface meshes go from AcDbEntity straight to their
    // own part in files as the format describes them.
    if (pFiler->atSubclassData(L"AcDbVertex"))
        odDxfReadGroups(pFiler, [this, pFiler](int code) { m_kept.read(pFiler, code); });
}

