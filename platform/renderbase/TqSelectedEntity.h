#pragma once

#include <kit/OdDbFullSubentPath.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdTypes.h>

#include <vector>

// One member of a selection set: the entity, the graphics markers of the
// parts picked (none for a whole entity), the entity-data flags the
// selection gave it, and the path to it from model space (empty: the
// entity itself lies there).
struct CTqSelectedEntity
{
    OdDbObjectId id;
    std::vector<OdInt64> markers;
    int entityDataFlags = 0;
    OdDbFullSubentPath path;
};
