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
    dxfOutPosition(pFiler, L"AcDbPolyFaceMeshVertex", m_position, 192);
}

void OdDbPolyFaceMeshVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInPosition(pFiler, L"AcDbPolyFaceMeshVertex", m_position);
}
