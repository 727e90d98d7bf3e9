#include <renderbase/TqInputContext.h>

#include <gtest/gtest.h>

namespace {

// Records every ortho switch, as a request with its own direction would.
class OrthoWatchingContext : public CTqInputContext
{
public:
    using CTqInputContext::CTqInputContext;
    void EnableOrthoCalculation(bool bEnable) override
    {
        ++m_nOrthoCalls;
        CTqInputContext::EnableOrthoCalculation(bEnable);
    }
    int m_nOrthoCalls = 0;
};

} // namespace

TEST(TqInputContext, DefaultTrackersByInputType)
{
    struct Row { int type; int mask; const char* why; };
    const Row rows[] = {
        {0, 1, "engine construction: grips"},
        {1, 1, "selection: no object snap markers while picking"},
        {2, 3, "entity pick"},
        {3, 3, "nested entity pick"},
        {4, 255, "point and polygon corners: every calculation"},
        {5, 3, "string"},
        {6, 3, "keyword"},
        {7, 3, "real"},
        {8, 3, "integer"},
        {9, 255, "angle"},
        {10, 255, "orientation"},
        {11, 0, "unused"},
        {12, 43, "corner: snap, object snap and tracking, no ortho, no polar"},
        {13, 255, "distance"},
        {14, 3, "file name"},
        {15, 0, "raw input: everything off"},
        {16, 0, "missing from the table"},
        {-1, 0, "missing from the table"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(DefaultTrackersOf(row.type), row.mask);
    }
}

TEST(TqInputContext, SetDefaultTrackersSetsTheSixSwitches)
{
    struct Row { int type; int switches; };
    const Row rows[] = {
        {kInputSelection, kTrackGrips},
        {kInputPoint, 63},
        {kInputCorner, kTrackGrips | kTrackSnap | kTrackOsnap | kTrackOtrack},
        {kInputRaw, 0},
        {kInputKeyword, kTrackGrips | kTrackSnap},
        {99, 0},
    };
    OrthoWatchingContext context(nullptr);
    EXPECT_EQ(context.GetTrackersMask(), kTrackGrips);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        context.SetDefaultTrackers(row.type);
        EXPECT_EQ(context.GetTrackersMask(), row.switches);
    }
    EXPECT_EQ(context.m_nOrthoCalls, 6);   // every time through the override

    context.SetDefaultTrackers(kInputCorner);
    EXPECT_FALSE(context.IsOrthoCalculationEnabled());
    EXPECT_FALSE(context.IsOtrackPolarCalculationEnabled());
    EXPECT_TRUE(context.IsOsnapCalculationEnabled());
    EXPECT_TRUE(context.IsOtrackCalculationEnabled());
}

TEST(TqInputContext, SwitchingObjectSnapOrTrackingDropsItsCachedResult)
{
    CTqInputContext context(nullptr);
    context.SetDefaultTrackers(kInputPoint);
    const OdGePoint3d snap(1, 2, 0);
    const OdGePoint3d track(3, 4, 0);
    context.SetOsnapResult(&snap);
    context.SetOtrackResult(&track);

    // Same state again: nothing changes, nothing is dropped.
    context.SetDefaultTrackers(kInputDistance);
    ASSERT_NE(context.GetOsnapResult(), nullptr);
    ASSERT_NE(context.GetOtrackResult(), nullptr);

    // Corner keeps both on; a keyword request turns both off.
    context.SetDefaultTrackers(kInputCorner);
    EXPECT_NE(context.GetOsnapResult(), nullptr);
    context.SetDefaultTrackers(kInputKeyword);
    EXPECT_EQ(context.GetOsnapResult(), nullptr);
    EXPECT_EQ(context.GetOtrackResult(), nullptr);

    // Other switches leave the results alone.
    context.SetOsnapResult(&snap);
    context.EnableSnapCalculation(false);
    context.EnableOrthoCalculation(true);
    EXPECT_NE(context.GetOsnapResult(), nullptr);
}

TEST(TqInputContext, FinalReleaseStartsOver)
{
    CTqInputContext context(nullptr);
    context.IncrementPending();
    context.DecrementPending();
    context.DecrementPending();   // unmatched: stays at 0
    EXPECT_EQ(context.GetPendingCount(), 0);

    context.IncrementPending();
    context.SetWorkingPlaneValid(true);
    context.SetPrimaryPoint(OdGePoint3d(5, 5, 5));
    context.AddOsnapPointNode(OdGePoint3d(1, 0, 0));
    context.SetDefaultTrackers(kInputPoint);
    const OdGePoint3d snap(1, 2, 0);
    context.SetOsnapResult(&snap);

    context.FinalRelease();
    EXPECT_EQ(context.GetPendingCount(), 0);
    EXPECT_FALSE(context.IsWorkingPlaneValid());
    EXPECT_EQ(context.GetPrimaryPoint(), OdGePoint3d());
    EXPECT_TRUE(context.GetOsnapPointNodes().empty());
    EXPECT_EQ(context.GetTrackersMask(), kTrackGrips);
    EXPECT_EQ(context.GetOsnapResult(), nullptr);
}
