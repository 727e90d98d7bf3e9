#include <renderbase/TqSelectionSetImplPrivate.h>
#include <renderbase/TqTemporarySet.h>

#include <kit/OdDbHandle.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A set that writes down what its hooks hear, as "+<handle>", "-<handle>",
// "start" and "end".
class RecordingSet : public CTqSelectionSetImplPrivate
{
public:
    RecordingSet(bool bHighlight, bool bTellObjects)
        : CTqSelectionSetImplPrivate(nullptr, (bHighlight ? kHighlight : kNoOptions)
                                                  | (bTellObjects ? kTellObjects : kNoOptions))
    {
    }
    void OnObjectAppended(const OdDbObjectId& id) override { m_log.push_back("+" + name(id)); }
    void OnObjectRemoved(const OdDbObjectId& id) override { m_log.push_back("-" + name(id)); }

    static std::string name(const OdDbObjectId& id)
    {
        return std::to_string(static_cast<OdUInt64>(id.getHandle()));
    }

    std::vector<std::string> m_log;
};

OdDbObjectId entity(OdUInt64 handle)
{
    return OdDbObjectId(OdDbHandle(handle), nullptr);
}

using Log = std::vector<std::string>;
using Markers = std::vector<OdInt64>;

} // namespace

TEST(TqSelectionSetImplPrivate, MergeTakesNewEntitiesOnceAndJoinsTheRest)
{
    RecordingSet set(true, true);
    CTqTemporarySet first(set);
    const Markers seven{7};
    const Markers eight{8, 7};
    EXPECT_TRUE(first.AddEntity(entity(1), &seven, 1));
    EXPECT_TRUE(first.AddEntity(entity(1), &eight, 2));
    EXPECT_FALSE(first.AddEntity(OdDbObjectId(), nullptr, 1)) << "a null id is refused";
    ASSERT_EQ(first.Entities().size(), 1u);
    EXPECT_EQ(first.Entities()[0].markers, (Markers{7, 8}));
    EXPECT_EQ(first.Entities()[0].entityDataFlags, 3);

    EXPECT_EQ(set.MergeImpl(first), 1);
    CTqTemporarySet second(set);
    const Markers nine{9};
    second.AddEntity(entity(1), &nine, 4);
    second.AddEntity(entity(2), nullptr, 1);
    EXPECT_EQ(set.MergeImpl(second), 1);

    EXPECT_EQ(set.m_log, (Log{"+1", "+2"})) << "a member merged again is no new object";
    EXPECT_EQ(set.GetIdArray(), (std::vector<OdDbObjectId>{entity(1), entity(2)}));
    ASSERT_NE(set.GetEntity(entity(1)), nullptr);
    EXPECT_EQ(set.GetEntity(entity(1))->markers, (Markers{7, 8, 9}));
    EXPECT_EQ(set.GetEntity(entity(1))->entityDataFlags, 7);
    EXPECT_TRUE(set.IsHighlighted(entity(2)));
}

TEST(TqSelectionSetImplPrivate, RemovalsAreToldAndHighlightingFollows)
{
    struct Row { const char* why; bool bHighlight; bool bTell; Log log; bool highlighted; };
    const Row rows[] = {
        {"a set that tells and highlights", true, true, {"+1", "+2", "+3", "-2", "-3", "-1"}, true},
        {"a quiet set", false, false, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RecordingSet set(row.bHighlight, row.bTell);
        for (OdUInt64 handle : {1, 2, 3})
            EXPECT_TRUE(set.Append(entity(handle), true));
        EXPECT_FALSE(set.Append(entity(2), true)) << "a member is not added twice";
        EXPECT_EQ(set.IsHighlighted(entity(2)), row.highlighted);
        EXPECT_TRUE(set.Remove(entity(2)));
        EXPECT_FALSE(set.Remove(entity(2)));
        EXPECT_FALSE(set.IsHighlighted(entity(2)));
        set.Clear();
        EXPECT_TRUE(set.IsEmpty());
        EXPECT_FALSE(set.IsHighlighted(entity(1)));
        EXPECT_EQ(set.m_log, row.log);
    }
}

TEST(TqSelectionSetImplPrivate, SelectionStepsNestAndAStrayEndIsIgnored)
{
    RecordingSet set(false, true);
    set.OnSelectionEnded(false);
    EXPECT_EQ(set.GetSelectionStatus(), CTqSelectionSetImplPrivate::kIdle);
    set.OnSelectionStarted(false, 3, nullptr, nullptr, 0);
    set.OnSelectionStarted(true, 5, nullptr, nullptr, 0);
    EXPECT_EQ(set.GetSelectionMethod(), 5);
    EXPECT_TRUE(set.IsRemoving());
    set.OnSelectionEnded(false);
    EXPECT_EQ(set.GetSelectionStatus(), CTqSelectionSetImplPrivate::kSelecting);
    set.OnSelectionEnded(true);
    EXPECT_EQ(set.GetSelectionStatus(), CTqSelectionSetImplPrivate::kIdle);
}
