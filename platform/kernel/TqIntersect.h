#pragma once

#include <kit/TqExport.h>

#include <kit/OdGeContext.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGePoint3dArray.h>

#include <vector>

class OdDbCurve;

// Where curve entities meet.
class TqIntersect
{
public:
    // The points where pFirst and pSecond meet within tol, each curve taken
    // beyond its ends as its extension says (TqCurvesHelper::Extension; a
    // line extends to its whole line, other curves are not extended).
    // Answers how many points were found, or -1 for a pair it cannot
    // intersect: one of the two must be a line (OdDbLine); the other may be
    // a line, arc, circle, ellipse or spline. The points go into points
    // (appended with bAppend, else replacing its contents), with their
    // parameters on each curve into pParams1 and pParams2 when given; a
    // point outside *pExtents, when given, is dropped. bUnique drops
    // points within tol of one found before; bSorted orders them along the
    // first curve. pCount, when given, receives the count answered.
    static TQ_EXPORT int intersectCurveCurve(const OdDbCurve* pFirst, const OdDbCurve* pSecond, int extension1,
                                             int extension2, int* pCount, OdGePoint3dArray& points,
                                             std::vector<double>* pParams1, std::vector<double>* pParams2,
                                             const OdGeExtents3d* pExtents, const OdGeTol& tol, bool bUnique,
                                             bool bSorted, bool bAppend);
};
