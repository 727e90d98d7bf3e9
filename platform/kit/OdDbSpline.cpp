#include "OdDbSpline.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"
#include "TqDbExtension.h"

#include <string>

ODDB_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, L"AcDbSpline", L"SPLINE");

namespace {

constexpr int kMaxDegree = 25;

OdString number(long long value)
{
    return OdString(std::to_wstring(value));
}

void writePoints(OdDbDwgFiler* pFiler, const std::vector<OdGePoint3d>& points)
{
    pFiler->wrInt32(static_cast<OdInt32>(points.size()));
    for (const OdGePoint3d& point : points)
        pFiler->wrPoint3d(point);
}

std::vector<OdGePoint3d> readPoints(OdDbDwgFiler* pFiler)
{
    std::vector<OdGePoint3d> points(static_cast<std::size_t>(pFiler->rdInt32()));
    for (OdGePoint3d& point : points)
        point = pFiler->rdPoint3d();
    return points;
}

void writeReals(OdDbDwgFiler* pFiler, const std::vector<double>& values)
{
    pFiler->wrInt32(static_cast<OdInt32>(values.size()));
    for (double value : values)
        pFiler->wrDouble(value);
}

std::vector<double> readReals(OdDbDwgFiler* pFiler)
{
    std::vector<double> values(static_cast<std::size_t>(pFiler->rdInt32()));
    for (double& value : values)
        value = pFiler->rdDouble();
    return values;
}

} // namespace

OdString OdDbSpline::checkNurbs(int degree, std::size_t controlCount, std::size_t knotCount,
                                std::size_t weightCount)
{
    if (degree < 1 || degree > kMaxDegree)
        return L"the degree " + OdString(std::to_wstring(degree)) + L" is not 1 to 25";
    if (knotCount != 0 && controlCount != 0 && knotCount != controlCount + degree + 1) {
        return number(knotCount) + L" knots do not fit " + number(controlCount)
               + L" control points of degree " + OdString(std::to_wstring(degree));
    }
    if (weightCount != 0 && weightCount != controlCount)
        return number(weightCount) + L" weights for " + number(controlCount) + L" control points";
    return OdString();
}

OdGePoint3d OdDbSpline::getControlPointAt(int index) const
{
    if (index < 0 || index >= numControlPoints())
        throw OdError(eInvalidIndex, OdString(L"the spline has no control point ") + number(index));
    return m_controlPoints[static_cast<std::size_t>(index)];
}

void OdDbSpline::setControlPointAt(int index, const OdGePoint3d& point)
{
    getControlPointAt(index);
    setField(m_controlPoints[static_cast<std::size_t>(index)], point);
}

bool OdDbSpline::getFitPointAt(int index, OdGePoint3d& point) const
{
    if (index < 0 || index >= numFitPoints())
        return false;
    point = m_fitPoints[static_cast<std::size_t>(index)];
    return true;
}

void OdDbSpline::setFitPointAt(int index, const OdGePoint3d& point)
{
    if (index < 0 || index >= numFitPoints())
        throw OdError(eInvalidIndex, OdString(L"the spline has no fit point ") + number(index));
    setField(m_fitPoints[static_cast<std::size_t>(index)], point);
}

void OdDbSpline::setNormal(const OdGeVector3d& value)
{
    assertWriteEnabled();
    m_normal = value;
    m_bHasNormal = true;
    notifyModified();
}

void OdDbSpline::setNurbsData(int degree, const std::vector<OdGePoint3d>& controlPoints,
                              const std::vector<double>& knots, const std::vector<double>& weights)
{
    if (const OdString problem = checkNurbs(degree, controlPoints.size(), knots.size(), weights.size());
        !problem.isEmpty())
        throw OdError(eInvalidInput, L"spline: " + problem);
    assertWriteEnabled();
    m_degree = degree;
    m_controlPoints = controlPoints;
    m_knots = knots;
    m_weights = weights;
    m_flags = static_cast<OdInt16>(weights.empty() ? (m_flags & ~4) : (m_flags | 4));
    notifyModified();
}

void OdDbSpline::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrInt16(m_flags);
    pFiler->wrInt32(m_degree);
    writeReals(pFiler, m_knots);
    writeReals(pFiler, m_weights);
    writePoints(pFiler, m_controlPoints);
    writePoints(pFiler, m_fitPoints);
    pFiler->wrDouble(m_knotTolerance);
    pFiler->wrDouble(m_controlTolerance);
    pFiler->wrDouble(m_fitTolerance);
    pFiler->wrBool(m_bHasFitTolerance);
    pFiler->wrBool(m_bHasStartTangent);
    pFiler->wrVector3d(m_startTangent);
    pFiler->wrBool(m_bHasEndTangent);
    pFiler->wrVector3d(m_endTangent);
    pFiler->wrVector3d(m_normal);
    pFiler->wrBool(m_bHasNormal);
    m_kept.dwgOut(pFiler);
}

void OdDbSpline::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_flags = pFiler->rdInt16();
    m_degree = pFiler->rdInt32();
    m_knots = readReals(pFiler);
    m_weights = readReals(pFiler);
    m_controlPoints = readPoints(pFiler);
    m_fitPoints = readPoints(pFiler);
    m_knotTolerance = pFiler->rdDouble();
    m_controlTolerance = pFiler->rdDouble();
    m_fitTolerance = pFiler->rdDouble();
    m_bHasFitTolerance = pFiler->rdBool();
    m_bHasStartTangent = pFiler->rdBool();
    m_startTangent = pFiler->rdVector3d();
    m_bHasEndTangent = pFiler->rdBool();
    m_endTangent = pFiler->rdVector3d();
    m_normal = pFiler->rdVector3d();
    m_bHasNormal = pFiler->rdBool();
    m_kept.dwgIn(pFiler);
}

void OdDbSpline::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbSpline");
    if (m_bHasNormal)
        pFiler->wrVector3d(210, m_normal);
    pFiler->wrInt16(70, m_flags);
    pFiler->wrInt16(71, static_cast<OdInt16>(m_degree));
    pFiler->wrInt16(72, static_cast<OdInt16>(m_knots.size()));
    pFiler->wrInt16(73, static_cast<OdInt16>(m_controlPoints.size()));
    pFiler->wrInt16(74, static_cast<OdInt16>(m_fitPoints.size()));
    pFiler->wrDouble(42, m_knotTolerance);
    pFiler->wrDouble(43, m_controlTolerance);
    if (m_bHasFitTolerance || !m_fitPoints.empty())
        pFiler->wrDouble(44, m_fitTolerance);
    if (m_bHasStartTangent)
        pFiler->wrVector3d(12, m_startTangent);
    if (m_bHasEndTangent)
        pFiler->wrVector3d(13, m_endTangent);
    for (double knot : m_knots)
        pFiler->wrDouble(40, knot);
    for (double weight : m_weights)
        pFiler->wrDouble(41, weight);
    for (const OdGePoint3d& point : m_controlPoints)
        pFiler->wrPoint3d(10, point);
    for (const OdGePoint3d& point : m_fitPoints)
        pFiler->wrPoint3d(11, point);
    m_kept.write(pFiler);
}

void OdDbSpline::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbSpline");
    m_kept.clear();
    m_knots.clear();
    m_weights.clear();
    m_controlPoints.clear();
    m_fitPoints.clear();
    m_bHasFitTolerance = m_bHasStartTangent = m_bHasEndTangent = m_bHasNormal = false;
    // The counts the file gives, to check against the values it lists.
    OdInt64 counts[3] = {-1, -1, -1};   // knots (72), control points (73), fit points (74)
    odDxfReadGroups(pFiler, [&](int code) {
        switch (code) {
        case 210:
            m_normal = pFiler->rdVector3d();
            m_bHasNormal = true;
            break;
        case 70:
            m_flags = pFiler->rdInt16();
            break;
        case 71:
            m_degree = pFiler->rdInt16();
            break;
        case 72:
        case 73:
        case 74:
            counts[code - 72] = pFiler->rdInt64();
            if (counts[code - 72] < 0) {
                throw OdError(eInvalidInput, L"spline group " + number(static_cast<std::size_t>(code))
                                                 + L": a negative count");
            }
            break;
        case 42:
            m_knotTolerance = pFiler->rdDouble();
            break;
        case 43:
            m_controlTolerance = pFiler->rdDouble();
            break;
        case 44:
            m_fitTolerance = pFiler->rdDouble();
            m_bHasFitTolerance = true;
            break;
        case 12:
            m_startTangent = pFiler->rdVector3d();
            m_bHasStartTangent = true;
            break;
        case 13:
            m_endTangent = pFiler->rdVector3d();
            m_bHasEndTangent = true;
            break;
        case 40:
            m_knots.push_back(pFiler->rdDouble());
            break;
        case 41:
            m_weights.push_back(pFiler->rdDouble());
            break;
        case 10:
            m_controlPoints.push_back(pFiler->rdPoint3d());
            break;
        case 11:
            m_fitPoints.push_back(pFiler->rdPoint3d());
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
    const std::size_t given[3] = {m_knots.size(), m_controlPoints.size(), m_fitPoints.size()};
    for (int k = 0; k < 3; ++k) {
        if (counts[k] >= 0 && static_cast<std::size_t>(counts[k]) != given[k]) {
            throw OdError(eInvalidInput, L"spline group " + number(static_cast<std::size_t>(72 + k))
                                             + L": the count " + number(static_cast<std::size_t>(counts[k]))
                                             + L" does not match the " + number(given[k])
                                             + L" values given");
        }
    }
    if (m_degree < 1 || m_degree > kMaxDegree)
        throw OdError(eInvalidInput, L"spline group 71: " + checkNurbs(m_degree, 0, 0, 0));
    if (const OdString problem =
            checkNurbs(m_degree, m_controlPoints.size(), m_knots.size(), m_weights.size());
        !problem.isEmpty())
        throw OdError(eInvalidInput, L"spline groups 40, 41 and 10: " + problem);
}

OdResult OdDbSpline::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbSpline::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // The curve lies within the hull of its control points (weights above
    // zero), and the mapped curve within the hull of the mapped points; a
    // spline known only by its fit points passes through them.
    OdGeExtents3d box;
    for (OdGePoint3d point : m_controlPoints.empty() ? m_fitPoints : m_controlPoints)
        box.addPoint(point.transformBy(toWorld));
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbSpline::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.affine || (!kind.keepsShapes && !m_fitPoints.empty()))
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    assertWriteEnabled();
    for (OdGePoint3d& point : m_controlPoints)
        point.transformBy(xform);
    for (OdGePoint3d& point : m_fitPoints)
        point.transformBy(xform);
    m_startTangent.transformBy(xform);
    m_endTangent.transformBy(xform);
    m_normal = map.normal;
    notifyModified();
    return eOk;
}

bool OdDbSpline::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points, const OdGeTol& tol) const
{
    const CTqDbExtension* pHook = GetTqDbExtension();
    if (!pHook)
        return false;
    // The hook's points are taken only with its yes, so a hook that fills
    // its list and then says no leaves the caller's list as it was.
    OdGePoint3dArray found;
    if (!pHook->intersectWith(this, &curve, 0, found, tol))
        return false;
    points.append(found);
    return true;
}
