#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"

// An entity that is a curve: lines, arcs, circles, polylines; the groups
// are its subclasses'.
// TODO(kit): the curve queries, with the geometry they need.
class TQ_EXPORT OdDbCurve : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbCurve);
};

using OdDbCurvePtr = OdSmartPtr<OdDbCurve>;
