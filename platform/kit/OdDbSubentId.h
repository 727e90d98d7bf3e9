#pragma once

#include "OdTypes.h"

namespace OdDb {

// Which kind of part of an entity a subentity id names.
enum SubentType : int
{
    kNullSubentType = 0,
    kFaceSubentType = 1,
    kEdgeSubentType = 2,
    kVertexSubentType = 3,
    kClassSubentType = 6,
    kAxisSubentType = 7,
};

} // namespace OdDb

// One part of an entity: its kind and its index among the parts of that
// kind. The default names no part (the entity as a whole).
class OdDbSubentId
{
public:
    OdDbSubentId() = default;
    OdDbSubentId(OdDb::SubentType type, OdInt64 index) : m_type(type), m_index(index) {}

    OdDb::SubentType type() const { return m_type; }
    void setType(OdDb::SubentType type) { m_type = type; }
    OdInt64 index() const { return m_index; }
    void setIndex(OdInt64 index) { m_index = index; }

    bool operator==(const OdDbSubentId& other) const
    {
        return m_type == other.m_type && m_index == other.m_index;
    }
    bool operator!=(const OdDbSubentId& other) const { return !(*this == other); }

private:
    OdDb::SubentType m_type = OdDb::kNullSubentType;
    OdInt64 m_index = 0;
};
