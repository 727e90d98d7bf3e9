#include "OdDbXline.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

#include <cmath>

ODDB_DEFINE_MEMBERS(OdDbXline, OdDbCurve, L"AcDbXline", L"XLINE");

namespace {
// value at length one; where: what to name in the refusal of a zero one.
// A direction that is of length one already stays exactly as it is, so
// that a file's digits come back unchanged.
OdGeVector3d unitDirection(const OdGeVector3d& value, const OdChar* where)
{
    if (value.isZeroLength())
        throw OdError(eInvalidInput, OdString(where) + L": a construction line's direction has no length");
    if (std::fabs(value.lengthSqrd() - 1.0) <= 4.0 * 2.220446049250313e-16)
        return value;
    return value.normal();
}
} // namespace

void OdDbXline::setBasePoint(const OdGePoint3d& value)
{
    setField(m_basePoint, value);
}

void OdDbXline::setUnitDir(const OdGeVector3d& value)
{
    setField(m_unitDir, unitDirection(value, L"XLINE direction"));
}

OdResult OdDbXline::getGeomExtents(OdGeExtents3d& /*extents*/) const
{
    // Without ends no box holds it.
    return eInvalidExtents;
}

void OdDbXline::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_basePoint);
    pFiler->wrVector3d(m_unitDir);
    m_kept.dwgOut(pFiler);
}

void OdDbXline::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_basePoint = pFiler->rdPoint3d();
    m_unitDir = pFiler->rdVector3d();
    m_kept.dwgIn(pFiler);
}

void OdDbXline::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbXline");
    pFiler->wrPoint3d(10, m_basePoint);
    pFiler->wrVector3d(11, m_unitDir);
    m_kept.write(pFiler);
}

void OdDbXline::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbXline");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_basePoint = pFiler->rdPoint3d();
            break;
        case 11:
            m_unitDir = unitDirection(pFiler->rdVector3d(), L"XLINE group 11");
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
