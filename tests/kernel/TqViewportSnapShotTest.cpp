#include <kernel/TqUtils.h>
#include <kernel/TqViewportSnapShot.h>

#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

namespace {

// 300 x 200 pixels looking at (100, 50), 40 drawing units high: x 70 to
// 130 and y 30 to 70 in sight.
OdGsViewPtr makeView()
{
    OdGsViewPtr pView = OdRxObjectImpl<OdGsView>::createObject();
    pView->onSize(300, 200);
    pView->setView(OdGePoint3d(100, 50, 0), 40);
    return pView;
}

} // namespace

// A snapshot equals one of the same view however often it is taken; the
// smallest pan or zoom above the tolerances makes it differ, changes within
// them do not; empty snapshots equal only each other.
TEST(TqViewportSnapShotTest, ComparesWithinTheTolerances)
{
    const OdGsViewPtr pView = makeView();
    const CTqViewportSnapShot first(pView.get());
    EXPECT_EQ(first, CTqViewportSnapShot(pView.get()));

    struct Row
    {
        const char* why;
        OdGePoint3d target;
        double field;
        bool bEqual;
    };
    const Row rows[] = {
        {"a pan of a thousandth", {100.001, 50, 0}, 40, false},
        {"a zoom of a millionth", {100, 50, 0}, 40.00004, false},
        {"a pan below the point tolerance", {100 + 1e-12, 50, 0}, 40, true},
        {"a zoom below 1e-10", {100, 50, 0}, 40 + 1e-12, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        pView->setView(row.target, row.field);
        EXPECT_EQ(CTqViewportSnapShot(pView.get()) == first, row.bEqual);
    }
    pView->onSize(301, 200);
    pView->setView(OdGePoint3d(100, 50, 0), 40);
    EXPECT_NE(CTqViewportSnapShot(pView.get()), first) << "the device grew";

    EXPECT_EQ(CTqViewportSnapShot(), CTqViewportSnapShot(nullptr));
    EXPECT_NE(CTqViewportSnapShot(), first);
}

// Putting a snapshot back gives the view its camera inside the change
// bracket, so listeners hear of it; an empty one changes nothing.
TEST(TqViewportSnapShotTest, ApplyToViewPutsTheCameraBack)
{
    const OdGsViewPtr pView = makeView();
    const CTqViewportSnapShot before(pView.get());
    int heard = 0;
    pView->addChangeListener([&heard](OdGsView*) { ++heard; });
    pView->zoom(3.0);
    pView->dolly(7, -2);

    CTqViewportSnapShot().ApplyToView(pView.get());
    EXPECT_EQ(heard, 0);
    before.ApplyToView(pView.get());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(CTqViewportSnapShot(pView.get()), before);
    EXPECT_TRUE(pView->target().isEqualTo(OdGePoint3d(100, 50, 0)));
    EXPECT_EQ(pView->fieldHeight(), 40.0);
}

// A point is inside when it shows in the view's rectangle, edges included;
// the scale shrinks or grows that rectangle about its centre.
TEST(TqUtilsViewportTest, IsPointInsideViewport)
{
    const OdGsViewPtr pView = makeView();
    struct Row
    {
        const char* why;
        OdGePoint3d point;
        double scale;
        bool bInside;
    };
    const Row rows[] = {
        {"centre", {100, 50, 0}, 1.0, true},
        {"left edge", {70, 50, 0}, 1.0, true},
        {"just right of the right edge", {130.01, 50, 0}, 1.0, false},
        {"above the top", {100, 70.5, 0}, 1.0, false},
        {"far away", {400, 300, 0}, 1.0, false},
        {"height does not matter", {100, 50, 99}, 1.0, true},
        {"outside the middle half", {125, 50, 0}, 0.5, false},
        {"inside the doubled rectangle", {150, 50, 0}, 2.0, true},
        {"no scale", {100, 50, 0}, 0.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(CTqUtils::IsPointInsideViewport(pView.get(), row.point, row.scale), row.bInside);
    }
    EXPECT_FALSE(CTqUtils::IsPointInsideViewport(nullptr, OdGePoint3d(), 1.0));
}
