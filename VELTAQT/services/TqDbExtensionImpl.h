#pragma once

#include <kit/TqExport.h>

#include <kit/TqDbExtension.h>

// The program's database hook, installed while the kit runs. So far it
// answers the file name of the program's drawings; the switches saving sets
// (ActualWriteFileName, SuppressWriteFileEvents) are the base's.
class TQ_EXPORT CTqDbExtensionImpl : public CTqDbExtension
{
public:
    // The path of the drawing's file record for the program's drawings;
    // empty for any other drawing.
    OdString getFilename(const OdDbDatabase* pDb) const override;

    // Extents and curves. A spline meets a 3D line segment where the
    // kernel's intersection finds it within the kit's global tolerance;
    // any other curve is not intersected (false). count and tol are not
    // used.
    bool intersectWith(const OdDbSpline* pSpline, const OdGeCurve3d* pCurve, int count, OdGePoint3dArray& points,
                       const OdGeTol& tol) const override;
    // World boxes of entities by the program's rules. bFirst goes to the
    // kernel's box routines (a rough box is allowed) and picks the cache
    // slot; for construction lines and rays it asks for any box at all
    // (the base point and one unit along); for block references it takes
    // the kit's own box. bCache allows the kernel's kept boxes and the
    // graphics side's box; a modified object (ellipse, polylines, spline,
    // block reference, any entity) never uses them. Lines, arcs, circles
    // and the 2D polylines add their thickness along the normal. A request
    // that fails leaves no cache context behind.
    OdResult getGeomExtents(const OdDbLine* pLine, OdGeExtents3d& extents) override;
    OdResult getGeomExtents(const OdDbXline* pXline, OdGeExtents3d& extents, bool bFirst) override;
    OdResult getGeomExtents(const OdDbRay* pRay, OdGeExtents3d& extents, bool bFirst) override;
    OdResult getGeomExtents(const OdDbArc* pArc, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    OdResult getGeomExtents(const OdDbCircle* pCircle, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDbEllipse* pEllipse, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    OdResult getGeomExtents(const OdDbPolyline* pPolyline, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDb3dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDbSpline* pSpline, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    OdResult getGeomExtents(const OdDbBlockReference* pReference, OdGeExtents3d& extents, bool bFirst,
                            bool bCache) override;
    // Sorts the entity by kind to the forms above; any other kind takes
    // the graphics side's box (with bCache) or is measured by drawing.
    OdResult getGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    // The graphics node's box: eNotApplicable without a node or when it
    // knows none, eNullExtents when it draws nothing (extents untouched).
    OdResult GetSimplifiedExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents) override;
    // A changed or dying object's kept boxes are stale: dropped.
    void OnObjectModified(const OdRxObject* pObject) override;
    void OnObjectAboutToDestroy(const OdRxObject* pObject) override;

protected:
    // The kernel's box routines, where tests count or fail them.
    virtual OdResult CurveExtents(const OdGeCurve3d& curve, OdGeExtents3d& box, bool bRough) const;
    virtual OdResult SplineExtents(const OdDbSpline* pSpline, OdGeExtents3d& box, bool bRough) const;

public:
};
