#include "OdDb3dPolylineVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, L"AcDb3dPolylineVertex", L"VERTEX");

void OdDb3dPolylineVertex::setVertexKind(OdInt16 kind)
{
    if (kind != 0 && kind != 8 && kind != 16)
        throw OdError(eInvalidInput, OdString(L"a 3D vertex is simple (0), fit (8) or control (16)"));
    setField(m_kind, kind);
}

void OdDb3dPolylineVertex::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbPlacedVertex::dwgOutFields(pFiler);
    pFiler->wrInt16(m_kind);
}

void OdDb3dPolylineVertex::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbPlacedVertex::dwgInFields(pFiler);
    m_kind = pFiler->rdInt16();
}

void OdDb3dPolylineVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutPosition(pFiler, L"AcDb3dPolylineVertex");
    pFiler->wrInt16(70, static_cast<OdInt16>(32 | m_kind));
    dxfOutKept(pFiler);
}

void OdDb3dPolylineVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInPosition(pFiler, L"AcDb3dPolylineVertex", [this, pFiler](int code) {
        if (code != 70)
            return false;
        m_kind = static_cast<OdInt16>(pFiler->rdInt16() & 24);
        return true;
    });
}
