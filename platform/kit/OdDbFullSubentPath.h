#pragma once

#include "OdDbObjectIdArray.h"
#include "OdDbSubentId.h"

// Where a picked entity or a part of it sits: the block references leading
// to it, outermost first, then the entity itself, and which part of the
// entity (none for the whole of it). A path of one id is an entity of the
// space itself.
class OdDbFullSubentPath
{
public:
    OdDbFullSubentPath() = default;
    OdDbFullSubentPath(const OdDbObjectIdArray& objectIds, const OdDbSubentId& subentId)
        : m_objectIds(objectIds), m_subentId(subentId)
    {
    }
    OdDbFullSubentPath(const OdDbObjectId& entityId, const OdDbSubentId& subentId)
        : m_objectIds{entityId}, m_subentId(subentId)
    {
    }

    const OdDbObjectIdArray& objectIds() const { return m_objectIds; }
    OdDbObjectIdArray& objectIds() { return m_objectIds; }
    const OdDbSubentId& subentId() const { return m_subentId; }
    OdDbSubentId& subentId() { return m_subentId; }

    bool operator==(const OdDbFullSubentPath& other) const
    {
        return m_subentId == other.m_subentId && m_objectIds == other.m_objectIds;
    }
    bool operator!=(const OdDbFullSubentPath& other) const { return !(*this == other); }

private:
    OdDbObjectIdArray m_objectIds;
    OdDbSubentId m_subentId;
};
