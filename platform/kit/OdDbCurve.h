#pragma once

#include "OdDbEntity.h"

// An entity that is a curve: lines, arcs, circles, polylines. The curve
// queries come with the geometry they need; the groups are its subclasses'.
class OdDbCurve : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbCurve);
};

using OdDbCurvePtr = OdSmartPtr<OdDbCurve>;
