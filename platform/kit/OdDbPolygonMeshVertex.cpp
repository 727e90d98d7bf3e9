#include "OdDbPolygonMeshVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbPolygonMeshVertex, OdDbVertex, L"AcDbPolygonMeshVertex", L"VERTEX");

void OdDbPolygonMeshVertex::setPosition(const OdGePoint3d& value)
{
    setField(m_position, value);
}

void OdDbPolygonMeshVertex::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbVertex::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_position);
}

void OdDbPolygonMeshVertex::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbVertex::dwgInFields(pFiler);
    m_position = pFiler->rdPoint3d();
}

void OdDbPolygonMeshVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutPosition(pFiler, L"AcDbPolygonMeshVertex", m_position, 64);
}

void OdDbPolygonMeshVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInPosition(pFiler, L"AcDbPolygonMeshVertex", m_position);
}
