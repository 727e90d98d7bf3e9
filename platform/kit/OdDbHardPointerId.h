#pragma once

#include "OdDbObjectId.h"

// An id that keeps the object it names alive in the drawing: what an
// object refers to by hard pointer. As a value it is an id like any other.
class OdDbHardPointerId : public OdDbObjectId
{
public:
    OdDbHardPointerId() = default;
    OdDbHardPointerId(const OdDbObjectId& id) : OdDbObjectId(id) {}
};
