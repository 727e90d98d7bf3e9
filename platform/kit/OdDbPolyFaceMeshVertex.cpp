#include "OdDbPolyFaceMeshVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex, L"AcDbPolyFaceMeshVertex", L"VERTEX");

void OdDbPolyFaceMeshVertex::setPosition(const OdGePoint3d& value)
{
    setField(m_position, value);
}

void OdDbPolyFaceMeshVertex::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbVertex::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_position);
}

void OdDbPolyFaceMeshVertex::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbVertex::dwgInFields(pFiler);
    m_position = pFiler->rdPoint3d();
}

void OdDbPolyFaceMeshVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbVertex::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbPolyFaceMeshVertex");
    pFiler->wrPoint3d(10, m_position);
    pFiler->wrInt16(70, 192);
}

void OdDbPolyFaceMeshVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbVertex::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbPolyFaceMeshVertex");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_position = pFiler->rdPoint3d();
            break;
        default:
            break;
        }
    });
}
