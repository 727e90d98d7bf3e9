#include <commandsbase/TqCursorTrackerKeeper.h>
#include <commandsbase/TqFrameTracker.h>

#include <gtest/gtest.h>

#include <vector>

using Points = std::vector<OdGePoint3d>;

TEST(TqFrameTracker, KeepsItsCornersAndAnswersWhatItWouldDraw)
{
    Points given{OdGePoint3d(0, 0, 1), OdGePoint3d(4, 0, 1)};
    CTqFrameTracker polygon(CTqFrameTracker::kPolygon, CTqFrameTracker::kCrossing, given);
    given.push_back(OdGePoint3d(9, 9, 9));   // the caller's list goes on; the tracker's copy does not
    polygon.SetValue(OdGePoint3d(2, 3, 1));
    EXPECT_EQ(polygon.GetName(), QStringLiteral("CTqFrameTracker"));
    EXPECT_EQ(polygon.GetFirstCorner(), OdGePoint3d(0, 0, 1));
    EXPECT_EQ(polygon.GetOutline(), (Points{OdGePoint3d(0, 0, 1), OdGePoint3d(4, 0, 1), OdGePoint3d(2, 3, 1)}));
    EXPECT_TRUE(polygon.IsClosed());
    EXPECT_TRUE(polygon.IsCrossing());

    CTqFrameTracker box(OdGePoint3d(1, 1, 2));
    EXPECT_EQ(box.GetFrameMode(), CTqFrameTracker::kRectangle);
    EXPECT_EQ(box.GetColorMode(), CTqFrameTracker::kByDirection);
    box.SetValue(OdGePoint3d(3, 5, 7));
    EXPECT_EQ(box.GetOutline(), (Points{OdGePoint3d(1, 1, 2), OdGePoint3d(3, 1, 2), OdGePoint3d(3, 5, 2),
                                        OdGePoint3d(1, 5, 2)}));

    CTqFrameTracker fence(CTqFrameTracker::kFence, CTqFrameTracker::kNoColor, {OdGePoint3d(0, 0, 0)});
    fence.SetValue(OdGePoint3d(-5, 0, 0));
    EXPECT_FALSE(fence.IsClosed());
    EXPECT_FALSE(fence.IsCrossing());
}

TEST(TqFrameTracker, BoxChoosesWindowOrCrossingByDirection)
{
    struct Row { CTqFrameTracker::_ColorMode colour; double cursorX; bool bCrossing; };
    const Row rows[] = {
        {CTqFrameTracker::kByDirection, 5, false},
        {CTqFrameTracker::kByDirection, -5, true},
        {CTqFrameTracker::kWindow, -5, false},
        {CTqFrameTracker::kCrossing, 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.colour << " " << row.cursorX);
        CTqFrameTracker frame(CTqFrameTracker::kRectangle, row.colour, {OdGePoint3d(0, 0, 0)});
        frame.SetValue(OdGePoint3d(row.cursorX, 1, 0));
        EXPECT_EQ(frame.IsCrossing(), row.bCrossing);
    }
}

TEST(TqCursorTrackerKeeper, ListsItsCursorForItsLifetimeOnly)
{
    CTqTracker other(QStringLiteral("other"));
    std::vector<CTqTracker*> trackers{&other};
    {
        CTqCursorTrackerKeeper keeper(false, false, trackers);
        EXPECT_FALSE(keeper.IsAdded());
        EXPECT_EQ(trackers, (std::vector<CTqTracker*>{&other}));
    }
    EXPECT_EQ(trackers, (std::vector<CTqTracker*>{&other}));   // nothing removed

    {
        CTqCursorTrackerKeeper keeper(true, false, trackers);
        EXPECT_EQ(trackers, (std::vector<CTqTracker*>{&other, &keeper.GetPickboxCursor()}));
    }
    EXPECT_EQ(trackers, (std::vector<CTqTracker*>{&other}));

    {
        CTqCursorTrackerKeeper keeper(false, true, trackers);
        EXPECT_EQ(trackers, (std::vector<CTqTracker*>{&other, &keeper.GetBigCrossCursor()}));
    }
    EXPECT_EQ(trackers, (std::vector<CTqTracker*>{&other}));
}
