#include <kit/OdAbstractViewPE.h>
#include <kit/OdError.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

OdGsViewPtr makeView()
{
    OdGsViewPtr pView = OdRxObjectImpl<OdGsView>::createObject();
    pView->onSize(300, 200);
    pView->setView(OdGePoint3d(100, 50, 0), 40);
    return pView;
}

} // namespace

// The view's own coordinates put the target at the origin in drawing units.
TEST(OdGsViewChangeTest, ViewingMatrixCentresOnTheTarget)
{
    const OdGsViewPtr pView = makeView();
    OdGePoint3d point(130, 40, 0);
    point.transformBy(pView->viewingMatrix());
    EXPECT_TRUE(point.isEqualTo(OdGePoint3d(30, -10, 0)));
}

// Listeners hear once, when the outermost bracket closes; a removed one no
// more; an end without a begin tells nobody.
TEST(OdGsViewChangeTest, ListenersHearWhenTheOutermostBracketCloses)
{
    const OdGsViewPtr pView = makeView();
    std::vector<double> heard;
    const int key = pView->addChangeListener([&heard](OdGsView* p) {
        heard.push_back(p->fieldHeight());
    });
    pView->endViewChange();
    EXPECT_TRUE(heard.empty());

    pView->beginViewChange();
    pView->beginViewChange();
    pView->setView(pView->target(), 10);
    pView->endViewChange();
    EXPECT_TRUE(heard.empty()) << "still inside the outer bracket";
    EXPECT_TRUE(pView->isChanging());
    pView->endViewChange();
    EXPECT_EQ(heard, std::vector<double>({10.0}));
    EXPECT_FALSE(pView->isChanging());

    pView->removeChangeListener(key);
    pView->beginViewChange();
    pView->endViewChange();
    EXPECT_EQ(heard.size(), 1U);
}

// A graphics view is fitted to a box in its own coordinates: the box's
// centre becomes the target and the box fills the view's shape divided by
// the factor; a point only centres; bad input is refused.
TEST(OdGsViewChangeTest, ZoomExtentsFitsABoxInViewCoordinates)
{
    const OdSmartPtr<OdAbstractViewPE> pZoom = OdRxObjectImpl<OdAbstractViewPE>::createObject();
    struct Row
    {
        const char* why;
        OdGeExtents3d box;
        double factor;
        OdGePoint3d target;
        double field;
    };
    const Row rows[] = {
        {"tall box", OdGeExtents3d(OdGePoint3d(200, 100, 0), OdGePoint3d(210, 120, 0)), 2.0,
         OdGePoint3d(305, 160, 0), 40.0},
        {"wide box: width over the aspect 1.5", OdGeExtents3d(OdGePoint3d(-30, -1, 0),
                                                                OdGePoint3d(30, 1, 0)),
         2.0, OdGePoint3d(100, 50, 0), 80.0},
        {"a point only centres", OdGeExtents3d(OdGePoint3d(5, 5, 0), OdGePoint3d(5, 5, 0)), 2.0,
         OdGePoint3d(105, 55, 0), 40.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdGsViewPtr pView = makeView();
        pZoom->zoomExtents(pView.get(), &row.box, row.factor);
        EXPECT_TRUE(pView->target().isEqualTo(row.target));
        EXPECT_DOUBLE_EQ(pView->fieldHeight(), row.field);
    }
    const OdGsViewPtr pView = makeView();
    const OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0));
    EXPECT_THROW(pZoom->zoomExtents(pView.get(), &box, 0.0), OdError);
    EXPECT_THROW(pZoom->zoomExtents(pView.get(), nullptr, 2.0), OdError);
    const OdGeExtents3d empty;
    EXPECT_THROW(pZoom->zoomExtents(pView.get(), &empty, 2.0), OdError);
    EXPECT_TRUE(pView->target().isEqualTo(OdGePoint3d(100, 50, 0))) << "refused: unchanged";
}
