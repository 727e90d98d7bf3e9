#pragma once

#include "TqExport.h"

#include "OdGeExtents3d.h"
#include "OdRxObject.h"

class OdGsModel;

// The graphics system's cached graphics of one drawing object, made by the
// model that draws it. The object knows its node (OdDbObject::gsNode) but
// does not own it. The node tells the model it belongs to, whether it knows
// the entity's box, whether the entity draws as nothing, and the box. The
// defaults are a node outside any model that knows nothing.
class TQ_EXPORT OdGsNode : public OdRxObject
{
public:
    virtual OdGsModel* model() const;
    virtual bool hasExtents() const;
    virtual bool isEmpty() const;
    // The box as drawn; false when it has none.
    virtual bool extents(OdGeExtents3d& extents) const;
};
