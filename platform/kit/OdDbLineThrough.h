#pragma once

#include "OdDbKeptGroups.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdString.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

// What a construction line and a ray hold: a base point and a direction of
// length one, with the groups of their subclass they have no member for,
// and how both file them. The two differ only in how far they reach.
class OdDbLineThrough
{
public:
    // value at length one; where: what to name in the refusal of a zero one
    // (OdError(eInvalidInput)). A direction of length one already stays
    // exactly as it is, so that a file's digits come back unchanged.
    static OdGeVector3d unitDirection(const OdGeVector3d& value, const OdString& where);

    // The base point and direction where an affine matrix takes them (the
    // direction at length one again).
    void transformBy(const OdGeMatrix3d& xform);

    void dwgOut(OdDbDwgFiler* pFiler) const;
    void dwgIn(OdDbDwgFiler* pFiler);
    // The subclass, from its marker; dxfName names it in refusals
    // ("XLINE", "RAY").
    void dxfOut(OdDbDxfFiler* pFiler, const OdChar* marker) const;
    void dxfIn(OdDbDxfFiler* pFiler, const OdChar* marker, const OdChar* dxfName);

    OdGePoint3d basePoint;
    OdGeVector3d unitDir = OdGeVector3d::kXAxis;
    OdDbKeptGroups kept;
};
