#pragma once

#include <kit/OdDbObjectId.h>
#include <kit/OdTypes.h>

#include <vector>

// One member of a selection set: the entity, the graphics markers of the
// parts picked (none for a whole entity), and the entity-data flags the
// selection gave it.
struct CTqSelectedEntity
{
    OdDbObjectId id;
    std::vector<OdInt64> markers;
    int entityDataFlags = 0;
};
