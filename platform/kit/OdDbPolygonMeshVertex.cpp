#include "OdDbPolygonMeshVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbPolygonMeshVertex, OdDbVertex, L"AcDbPolygonMeshVertex", L"VERTEX");

void OdDbPolygonMeshVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutPosition(pFiler, L"AcDbPolygonMeshVertex");
    pFiler->wrInt16(70, 64);
    dxfOutKept(pFiler);
}

void OdDbPolygonMeshVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInPosition(pFiler, L"AcDbPolygonMeshVertex", [](int code) {
        // The flags say the kind, which the class is.
        return code == 70;
    });
}
