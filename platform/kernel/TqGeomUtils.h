#pragma once

#include <kit/TqExport.h>

#include <kit/OdGeMatrix3d.h>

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
};
