#include "support/TqPrinters.h"

#include <kit/OdDbFullSubentPath.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two picks are the same only with the same containers in the same order,
// the same entity and the same part of it.
TEST(FullSubentPath, PathsAreEqualOnlyWithTheSameIdsInOrderAndTheSamePart)
{
    const OdDbObjectId outer(OdDbHandle(0x20), nullptr);
    const OdDbObjectId inner(OdDbHandle(0x21), nullptr);
    const OdDbObjectId entity(OdDbHandle(0x22), nullptr);
    const OdDbSubentId edge(OdDb::kEdgeSubentType, 3);
    const OdDbFullSubentPath path(OdDbObjectIdArray{outer, inner, entity}, edge);

    struct Case
    {
        const char* what;
        OdDbFullSubentPath other;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"the same", OdDbFullSubentPath(OdDbObjectIdArray{outer, inner, entity}, edge), true},
        {"containers swapped", OdDbFullSubentPath(OdDbObjectIdArray{inner, outer, entity}, edge), false},
        {"a container fewer", OdDbFullSubentPath(OdDbObjectIdArray{inner, entity}, edge), false},
        {"another edge", OdDbFullSubentPath(OdDbObjectIdArray{outer, inner, entity},
                                            OdDbSubentId(OdDb::kEdgeSubentType, 4)), false},
        {"a vertex of that index", OdDbFullSubentPath(OdDbObjectIdArray{outer, inner, entity},
                                                      OdDbSubentId(OdDb::kVertexSubentType, 3)), false},
        {"the whole entity", OdDbFullSubentPath(OdDbObjectIdArray{outer, inner, entity}, OdDbSubentId()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(path == c.other, c.equal);
        EXPECT_EQ(path != c.other, !c.equal);
    }

    const OdDbFullSubentPath single(entity, OdDbSubentId());
    EXPECT_EQ(single.objectIds(), OdDbObjectIdArray{entity});
    EXPECT_EQ(single.subentId().type(), OdDb::kNullSubentType);
}

} // namespace
