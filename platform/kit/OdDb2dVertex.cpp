#include "OdDb2dVertex.h"

#include "OdDb2dPolyline.h"
#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"

#include <cmath>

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

void OdDb2dVertex::mapInPlane(const OdDbTransform::PlaneMap& map, double scale, double oldElevation,
                              double newElevation)
{
    assertWriteEnabled();
    OdGePoint3d& position = positionField();
    const OdGePoint3d moved = map.point(OdGePoint3d(position.x, position.y, oldElevation));
    position.set(moved.x, moved.y, position.z == oldElevation ? newElevation : position.z);
    m_startWidth *= scale;
    m_endWidth *= scale;
    if (map.reversed && m_bulge != 0.0)
        m_bulge = -m_bulge;
    if (m_vertexFlags & 2)     // the tangent is given
        m_tangent = map.angle(m_tangent);
    notifyModified();
}

OdResult OdDb2dVertex::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.affine || (!kind.keepsShapes && !isStraight()))
        return eNotApplicable;
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    double elevation = position().z;
    if (const OdDb2dPolylinePtr pOwner = OdDb2dPolyline::cast(ownerId().openObject().get()); !pOwner.isNull()) {
        normal = pOwner->normal();
        elevation = pOwner->elevation();
    }
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, normal, kind);
    const double mappedElevation = map.point(OdGePoint3d(0.0, 0.0, elevation)).z;
    const bool bSamePlane =
        map.normal.isEqualTo(OdDbGeomExtents::unitNormal(normal), OdGeTol(1e-12, 1e-12))
        && std::fabs(mappedElevation - elevation) <= 1e-9 * (1.0 + std::fabs(elevation));
    if (!bSamePlane)
        return eNotApplicable;
    mapInPlane(map, kind.keepsShapes ? kind.scale : 1.0, elevation, elevation);
    return eOk;
}
