#include "OdDb3dPolylineVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, L"AcDb3dPolylineVertex", L"VERTEX");

void OdDb3dPolylineVertex::setPosition(const OdGePoint3d& value)
{
    setField(m_position, value);
}

void OdDb3dPolylineVertex::setVertexKind(OdInt16 kind)
{
    if (kind != 0 && kind != 8 && kind != 16)
        throw OdError(eInvalidInput, OdString(L"a 3D vertex is simple (0), fit (8) or control (16)"));
    setField(m_kind, kind);
}

void OdDb3dPolylineVertex::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbVertex::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_position);
    pFiler->wrInt16(m_kind);
}

void OdDb3dPolylineVertex::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbVertex::dwgInFields(pFiler);
    m_position = pFiler->rdPoint3d();
    m_kind = pFiler->rdInt16();
}

void OdDb3dPolylineVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbVertex::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDb3dPolylineVertex");
    pFiler->wrPoint3d(10, m_position);
    pFiler->wrInt16(70, static_cast<OdInt16>(32 | m_kind));
}

void OdDb3dPolylineVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbVertex::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDb3dPolylineVertex");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_position = pFiler->rdPoint3d();
            break;
        case 70:
            m_kind = static_cast<OdInt16>(pFiler->rdInt16() & 24);
            break;
        default:
            break;
        }
    });
}
