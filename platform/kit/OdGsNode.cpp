#include "OdGsNode.h"

OdGsModel* OdGsNode::model() const
{
    return nullptr;
}

bool OdGsNode::hasExtents() const
{
    return false;
}

bool OdGsNode::isEmpty() const
{
    return false;
}

bool OdGsNode::extents(OdGeExtents3d& /*extents*/) const
{
    return false;
}
