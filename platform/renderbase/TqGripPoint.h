#pragma once

#include <kit/OdDbObjectId.h>
#include <kit/OdGePoint3d.h>

// A grip of a selected entity: the entity it belongs to, its number among
// the entity's grips, and where it stands.
struct CTqGripPoint
{
    OdDbObjectId entity;
    int index = 0;
    OdGePoint3d point;
};
