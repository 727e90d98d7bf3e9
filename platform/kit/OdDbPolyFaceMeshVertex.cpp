#include "OdDbPolyFaceMeshVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex, L"AcDbPolyFaceMeshVertex", L"VERTEX");

void OdDbPolyFaceMeshVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutPosition(pFiler, L"AcDbPolyFaceMeshVertex");
    pFiler->wrInt16(70, 192);
    dxfOutKept(pFiler);
}

void OdDbPolyFaceMeshVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInPosition(pFiler, L"AcDbPolyFaceMeshVertex", [](int code) {
        // The flags say the kind, which the class is.
        return code == 70;
    });
}
