#include "OdDb2dVertex.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex, L"AcDb2dVertex", L"VERTEX");

void OdDb2dVertex::setStartWidth(double value)
{
    setField(m_startWidth, value);
}

void OdDb2dVertex::setEndWidth(double value)
{
    setField(m_endWidth, value);
}

void OdDb2dVertex::setBulge(double value)
{
    setField(m_bulge, value);
}

void OdDb2dVertex::setVertexFlags(OdInt16 value)
{
    setField(m_vertexFlags, value);
}

void OdDb2dVertex::setTangent(double value)
{
    setField(m_tangent, value);
}

void OdDb2dVertex::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbPlacedVertex::dwgOutFields(pFiler);
    pFiler->wrDouble(m_startWidth);
    pFiler->wrDouble(m_endWidth);
    pFiler->wrDouble(m_bulge);
    pFiler->wrInt16(m_vertexFlags);
    pFiler->wrDouble(m_tangent);
}

void OdDb2dVertex::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbPlacedVertex::dwgInFields(pFiler);
    m_startWidth = pFiler->rdDouble();
    m_endWidth = pFiler->rdDouble();
    m_bulge = pFiler->rdDouble();
    m_vertexFlags = pFiler->rdInt16();
    m_tangent = pFiler->rdDouble();
}

void OdDb2dVertex::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutPosition(pFiler, L"AcDb2dVertex");
    pFiler->wrDouble(40, m_startWidth);
    pFiler->wrDouble(41, m_endWidth);
    pFiler->wrDouble(42, m_bulge);
    pFiler->wrInt16(70, m_vertexFlags);
    // Flag 2: the tangent is defined; without it a file has none.
    if ((m_vertexFlags & 2) != 0 || m_tangent != 0.0)
        pFiler->wrAngle(50, m_tangent);
    dxfOutKept(pFiler);
}

void OdDb2dVertex::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInPosition(pFiler, L"AcDb2dVertex", [this, pFiler](int code) {
        switch (code) {
        case 40:
            m_startWidth = pFiler->rdDouble();
            break;
        case 41:
            m_endWidth = pFiler->rdDouble();
            break;
        case 42:
            m_bulge = pFiler->rdDouble();
            break;
        case 70:
            m_vertexFlags = pFiler->rdInt16();
            break;
        case 50:
            m_tangent = pFiler->rdAngle();
            break;
        default:
            return false;
        }
        return true;
    });
}
