#include "OdDbRay.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

#include <cmath>

ODDB_DEFINE_MEMBERS(OdDbRay, OdDbCurve, L"AcDbRay", L"RAY");

namespace {
// value at length one; where: what to name in the refusal of a zero one.
// A direction that is of length one already stays exactly as it is, so
// that a file's digits come back unchanged.
OdGeVector3d unitDirection(const OdGeVector3d& value, const OdChar* where)
{
    if (value.isZeroLength())
        throw OdError(eInvalidInput, OdString(where) + L": a ray's direction has no length");
    if (std::fabs(value.lengthSqrd() - 1.0) <= 4.0 * 2.220446049250313e-16)
        return value;
    return value.normal();
}
} // namespace

void OdDbRay::setBasePoint(const OdGePoint3d& value)
{
    setField(m_basePoint, value);
}

void OdDbRay::setUnitDir(const OdGeVector3d& value)
{
    setField(m_unitDir, unitDirection(value, L"RAY direction"));
}

OdResult OdDbRay::getGeomExtents(OdGeExtents3d& /*extents*/) const
{
    // Without an end no box holds it.
    return eInvalidExtents;
}

void OdDbRay::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_basePoint);
    pFiler->wrVector3d(m_unitDir);
    m_kept.dwgOut(pFiler);
}

void OdDbRay::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_basePoint = pFiler->rdPoint3d();
    m_unitDir = pFiler->rdVector3d();
    m_kept.dwgIn(pFiler);
}

void OdDbRay::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbRay");
    pFiler->wrPoint3d(10, m_basePoint);
    pFiler->wrVector3d(11, m_unitDir);
    m_kept.write(pFiler);
}

void OdDbRay::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbRay");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_basePoint = pFiler->rdPoint3d();
            break;
        case 11:
            m_unitDir = unitDirection(pFiler->rdVector3d(), L"RAY group 11");
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
