#pragma once

#include "TqExport.h"

#include "OdGeExtents3d.h"

// What the graphics side keeps for one drawn entity: whether it knows the
// entity's box, whether the entity draws as nothing, and the box. The
// graphics side owns the node and attaches it to the entity
// (OdDbEntity::setGsNode) for as long as it keeps it.
class TQ_EXPORT OdGsNode
{
public:
    virtual ~OdGsNode();

    virtual bool hasExtents() const = 0;
    virtual bool isEmpty() const = 0;
    // The box as drawn; false when it has none.
    virtual bool extents(OdGeExtents3d& extents) const = 0;
};
