#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDbKeptGroups.h"
#include "OdGeContext.h"
#include "OdGePoint3d.h"
#include "OdGePoint3dArray.h"
#include "OdGeVector3d.h"

#include <vector>

class OdGeCurve3d;

// A NURBS curve: degree (1 to 25), flags (1 closed, 2 periodic, 4
// rational, 8 planar, 16 linear), knots with their tolerance, control
// points with their weights (none, or one per control point, when it is
// rational) and tolerance, and the fit points it was drawn through with
// their tolerance and optional start and end tangents; the normal of its
// plane when planar.
class TQ_EXPORT OdDbSpline : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDbSpline);

public:
    int degree() const { return m_degree; }
    OdInt16 flags() const { return m_flags; }
    bool isClosed() const { return (m_flags & 1) != 0; }
    bool isPeriodic() const { return (m_flags & 2) != 0; }
    bool isRational() const { return (m_flags & 4) != 0; }

    const std::vector<double>& knots() const { return m_knots; }
    const std::vector<double>& weights() const { return m_weights; }
    int numControlPoints() const { return static_cast<int>(m_controlPoints.size()); }
    // OdError(eInvalidIndex) for an index past the last point.
    OdGePoint3d getControlPointAt(int index) const;
    void setControlPointAt(int index, const OdGePoint3d& point);
    int numFitPoints() const { return static_cast<int>(m_fitPoints.size()); }
    // false when there is no such fit point.
    bool getFitPointAt(int index, OdGePoint3d& point) const;
    void setFitPointAt(int index, const OdGePoint3d& point);
    // Whether the fit data gives tangents; zero vectors when not.
    bool hasStartTangent() const { return m_bHasStartTangent; }
    OdGeVector3d startTangent() const { return m_startTangent; }
    bool hasEndTangent() const { return m_bHasEndTangent; }
    OdGeVector3d endTangent() const { return m_endTangent; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);

    // Replaces the NURBS data in one change: degree 1 to 25; knots either
    // none or as many as control points plus the degree plus one; weights
    // none or one per control point (the rational flag follows them).
    // OdError(eInvalidInput) otherwise.
    void setNurbsData(int degree, const std::vector<OdGePoint3d>& controlPoints,
                      const std::vector<double>& knots, const std::vector<double>& weights);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Any affine map of its control points, which the curve follows
    // exactly; a stretch not when it was drawn through fit points, which a
    // spline through the stretched points need not follow.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    // A degree out of 1 to 25, a negative count or a count (72 to 74)
    // other than the values given is refused with OdError(eInvalidInput)
    // naming the group.
    void dxfInFields(OdDbDxfFiler* pFiler) override;

    // Where the spline meets curve, as the installed database hook answers
    // it (CTqDbExtension::intersectWith): true with the meeting points
    // appended to points; false with points untouched when no hook is
    // installed or the hook does not answer, as the kit itself does not
    // intersect splines.
    bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                       const OdGeTol& tol = OdGeContext::gTol) const;

private:
    // The checks of setNurbsData; the message names what is wrong.
    static OdString checkNurbs(int degree, std::size_t controlCount, std::size_t knotCount,
                               std::size_t weightCount);

    OdInt16 m_flags = 0;
    int m_degree = 3;
    std::vector<double> m_knots;
    std::vector<double> m_weights;
    std::vector<OdGePoint3d> m_controlPoints;
    std::vector<OdGePoint3d> m_fitPoints;
    double m_knotTolerance = 1e-10;
    double m_controlTolerance = 1e-10;
    double m_fitTolerance = 1e-10;
    bool m_bHasFitTolerance = false;
    bool m_bHasStartTangent = false;
    OdGeVector3d m_startTangent;
    bool m_bHasEndTangent = false;
    OdGeVector3d m_endTangent;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    bool m_bHasNormal = false;
    OdDbKeptGroups m_kept;

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbSplinePtr = OdSmartPtr<OdDbSpline>;
