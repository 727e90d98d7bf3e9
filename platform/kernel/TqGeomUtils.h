#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbEntity.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>

class OdDbFullSubentPath;

// Geometry questions about picked entities.
class TQ_EXPORT CTqGeomUtils
{
public:
    // Maps the coordinates of the path's entity (those of the block that
    // holds it) to world coordinates: the block transforms of the path's
    // block references, outermost first. The identity for a path of one
    // id (or none). A container that does not open as a block reference
    // throws OdError (eNotThatKindOfClass, or what opening it threw).
    static OdGeMatrix3d GetTransform(const OdDbFullSubentPath& path);
    // The segment of a lightweight polyline nearest to point, as a line or
    // an arc in no drawing (the first of equally near ones), so a pick on a
    // polyline works with the one segment under it; any other entity, and a
    // polyline without a segment, is given back as it is.
    static OdDbEntityPtr GetPolySegment(const OdDbEntityPtr& pEntity, const OdGePoint3d& point);
};
