#include "OdRxKitTestSupport.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbViewport.h>
#include <kit/OdGeBoundBlock3d.h>
#include <kit/OdGsView.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

OdGePoint3d transformed(OdGePoint3d point, const OdGeMatrix3d& matrix)
{
    return point.transformBy(matrix);
}

::testing::AssertionResult Near(const OdGePoint3d& actual, const OdGePoint3d& expected)
{
    if (actual.distanceTo(expected) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

OdGsViewPtr makeView(const OdGePoint3d& target, double field, int width, int height)
{
    OdGsViewPtr pView = OdRxObjectImpl<OdGsView>::createObject();
    pView->onSize(width, height);
    pView->setView(target, field);
    return pView;
}

} // namespace

// The device shows the target at its centre, y grows downwards on the
// device and upwards in the drawing, and the field height spans the
// device's height; every point maps there and back unchanged.
TEST(OdGsViewTest, MapsDrawingToDeviceAndBack)
{
    struct Row { const char* why; OdGePoint3d target; double field; int width; int height; };
    const Row rows[] = {
        {"square device at the origin", {0, 0, 0}, 10, 100, 100},
        {"wide device off the origin", {250, -40, 0}, 80, 640, 480},
        {"tall device, tiny field", {-3, 7, 0}, 0.01, 120, 900},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdGsViewPtr pView = makeView(row.target, row.field, row.width, row.height);
        const double unitsPerPixel = row.field / row.height;
        EXPECT_DOUBLE_EQ(pView->unitsPerPixel(), unitsPerPixel);
        const OdGeMatrix3d toDevice = pView->worldToDeviceMatrix();
        EXPECT_TRUE(Near(transformed(row.target, toDevice),
                         OdGePoint3d(row.width / 2.0, row.height / 2.0, 0)));
        EXPECT_TRUE(Near(transformed(OdGePoint3d(0, 0, 0), pView->deviceToWorldMatrix()),
                         OdGePoint3d(row.target.x - row.width / 2.0 * unitsPerPixel,
                                     row.target.y + row.height / 2.0 * unitsPerPixel, 0)))
            << "the top left pixel";
        for (const OdGePoint3d& point : {OdGePoint3d(1, 2, 0), OdGePoint3d(-500, 33.5, 0),
                                         OdGePoint3d(row.target.x, row.target.y + 1, 0)}) {
            const OdGePoint3d device = transformed(point, toDevice);
            EXPECT_TRUE(Near(transformed(device, pView->deviceToWorldMatrix()), point));
            EXPECT_LT(device.y, transformed(OdGePoint3d(point.x, point.y - 1, 0), toDevice).y)
                << "higher in the drawing is higher on the screen";
        }
    }
}

TEST(OdGsViewTest, ZoomAndDollyMoveTheCamera)
{
    const OdGsViewPtr pView = makeView(OdGePoint3d(10, 20, 0), 40, 200, 100);
    pView->zoom(2.0);
    EXPECT_DOUBLE_EQ(pView->fieldHeight(), 20.0) << "twice as large, half the field";
    EXPECT_EQ(pView->target(), OdGePoint3d(10, 20, 0)) << "about the centre";
    pView->zoom(0.0);
    pView->zoom(-3.0);
    EXPECT_DOUBLE_EQ(pView->fieldHeight(), 20.0) << "factors not above zero are ignored";
    pView->dolly(-4, 2.5);
    EXPECT_EQ(pView->target(), OdGePoint3d(6, 22.5, 0));
    pView->setView(OdGePoint3d(1, 1, 0), -5);
    EXPECT_DOUBLE_EQ(pView->fieldHeight(), 20.0) << "a field not above zero is ignored";
    pView->onSize(0, -7);
    EXPECT_EQ(pView->deviceWidth(), 1);
    EXPECT_EQ(pView->deviceHeight(), 1);
}

// Zoom extents shows the whole rectangle, centred, filling the device in
// the direction that limits it, with a small margin.
TEST(OdGsViewTest, ZoomExtentsShowsTheRectangleWhole)
{
    struct Row
    {
        const char* why;
        OdGePoint3d min;
        OdGePoint3d max;
        int width;
        int height;
        bool byHeight;
    };
    const Row rows[] = {
        {"wide drawing on a square device", {0, 0, 0}, {100, 10, 0}, 300, 300, false},
        {"tall drawing on a wide device", {-5, -50, 0}, {5, 50, 0}, 800, 400, true},
        {"corners given the wrong way round", {20, 30, 0}, {-20, -30, 0}, 400, 400, true},
        {"a horizontal line", {0, 7, 0}, {60, 7, 0}, 200, 100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdGsViewPtr pView = makeView(OdGePoint3d(999, 999, 0), 1, row.width, row.height);
        pView->zoomExtents(row.min, row.max);
        EXPECT_TRUE(Near(pView->target(), OdGePoint3d((row.min.x + row.max.x) / 2,
                                                      (row.min.y + row.max.y) / 2, 0)));
        const OdGeMatrix3d toDevice = pView->worldToDeviceMatrix();
        const OdGePoint3d a = transformed(row.min, toDevice);
        const OdGePoint3d b = transformed(row.max, toDevice);
        for (const OdGePoint3d& corner : {a, b}) {
            EXPECT_GE(corner.x, 0.0);
            EXPECT_LE(corner.x, row.width);
            EXPECT_GE(corner.y, 0.0);
            EXPECT_LE(corner.y, row.height);
        }
        const double filled = row.byHeight ? std::fabs(a.y - b.y) / row.height
                                           : std::fabs(a.x - b.x) / row.width;
        EXPECT_GT(filled, 0.85);
        EXPECT_LT(filled, 1.0) << "a margin is left";
    }

    const OdGsViewPtr pView = makeView(OdGePoint3d(0, 0, 0), 12, 100, 100);
    pView->zoomExtents(OdGePoint3d(3, 4, 0), OdGePoint3d(3, 4, 0));
    EXPECT_EQ(pView->target(), OdGePoint3d(3, 4, 0)) << "a single point: centred";
    EXPECT_DOUBLE_EQ(pView->fieldHeight(), 12.0) << "and the field kept";
}

// The camera as a whole: a plan view with the drawing's y up, the field as
// wide as the device's shape makes it, and eye coordinates with the target
// at the origin and the camera's position on the positive z axis.
TEST(OdGsViewCameraTest, ReadsAsAPlanCameraAboveTheTarget)
{
    struct Row { const char* why; OdGePoint3d target; double field; int width; int height; double fieldWidth; };
    const Row rows[] = {
        {"square device", {0, 0, 0}, 10, 100, 100, 10},
        {"wide device off the origin", {250, -40, 3}, 80, 640, 480, 80.0 * 640 / 480},
        {"tall device", {-3, 7, 0}, 9, 300, 900, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdGsViewPtr pView = makeView(row.target, row.field, row.width, row.height);
        EXPECT_DOUBLE_EQ(pView->fieldWidth(), row.fieldWidth);
        EXPECT_EQ(pView->upVector(), OdGeVector3d::kYAxis);
        EXPECT_FALSE(pView->isPerspective());
        const OdGePoint3d position = pView->position();
        EXPECT_TRUE(Near(position, row.target + OdGeVector3d::kZAxis));
        OdGePoint3d eyeTarget = row.target;
        OdGePoint3d eyePosition = position;
        OdGePoint3d eyeRightUp(row.target.x + 2, row.target.y + 5, row.target.z);
        const OdGeMatrix3d toEye = pView->viewingMatrix();
        EXPECT_TRUE(Near(eyeTarget.transformBy(toEye), OdGePoint3d(0, 0, 0)));
        EXPECT_TRUE(Near(eyePosition.transformBy(toEye), OdGePoint3d(0, 0, 1)))
            << "z towards the viewer";
        EXPECT_TRUE(Near(eyeRightUp.transformBy(toEye), OdGePoint3d(2, 5, 0)))
            << "x to the right, y up";
    }
}

// What a pan does: the camera read off, moved by a drawing vector and set
// back. The view moves and keeps its field exactly, even on a device whose
// shape makes the field width a rounded number.
TEST(OdGsViewCameraTest, SettingTheCameraItReadsMovesItAndKeepsItsField)
{
    const OdGsViewPtr pView = makeView(OdGePoint3d(10, 20, 0), 7.3, 333, 777);
    const double fieldHeight = pView->fieldHeight();
    const OdGeVector3d move(-2.5, 4, 0);
    ASSERT_TRUE(pView->setView(pView->position() - move, pView->target() - move, pView->upVector(),
                               pView->fieldWidth(), pView->fieldHeight(),
                               pView->isPerspective() ? OdGsView::kPerspective : OdGsView::kParallel));
    EXPECT_TRUE(Near(pView->target(), OdGePoint3d(12.5, 16, 0)));
    EXPECT_TRUE(Near(pView->position(), OdGePoint3d(12.5, 16, 1)));
    EXPECT_EQ(pView->fieldHeight(), fieldHeight) << "not a bit larger from the width's rounding";

    ASSERT_TRUE(pView->setView(OdGePoint3d(1, 2, 53), OdGePoint3d(1, 2, 3), OdGeVector3d(0, 8, 0),
                               333.0, 1.0));
    EXPECT_TRUE(Near(pView->position(), OdGePoint3d(1, 2, 53))) << "the distance is kept";
    EXPECT_DOUBLE_EQ(pView->fieldHeight(), 777.0) << "a field too wide for the device grows the height";
    EXPECT_DOUBLE_EQ(pView->fieldWidth(), 333.0);
}

// Only a plan camera can be set; anything else leaves the camera alone.
TEST(OdGsViewCameraTest, RefusesWhatIsNoPlanCameraAndKeepsTheOldOne)
{
    struct Row { const char* why; OdGePoint3d position; OdGePoint3d target; OdGeVector3d up; double fw; double fh; OdGsView::Projection projection; };
    const OdGePoint3d target(5, 5, 0);
    const OdGePoint3d above(5, 5, 10);
    const OdGeVector3d up = OdGeVector3d::kYAxis;
    const Row rows[] = {
        {"perspective", above, target, up, 4, 4, OdGsView::kPerspective},
        {"below the target", OdGePoint3d(5, 5, -10), target, up, 4, 4, OdGsView::kParallel},
        {"at the target", target, target, up, 4, 4, OdGsView::kParallel},
        {"beside the target", OdGePoint3d(6, 5, 10), target, up, 4, 4, OdGsView::kParallel},
        {"twisted", above, target, OdGeVector3d(0.1, 1, 0), 4, 4, OdGsView::kParallel},
        {"upside down", above, target, OdGeVector3d(0, -1, 0), 4, 4, OdGsView::kParallel},
        {"no up vector", above, target, OdGeVector3d(0, 0, 0), 4, 4, OdGsView::kParallel},
        {"no field width", above, target, up, 0, 4, OdGsView::kParallel},
        {"negative field height", above, target, up, 4, -4, OdGsView::kParallel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdGsViewPtr pView = makeView(OdGePoint3d(1, 2, 0), 30, 200, 100);
        EXPECT_FALSE(pView->setView(row.position, row.target, row.up, row.fw, row.fh, row.projection));
        EXPECT_EQ(pView->target(), OdGePoint3d(1, 2, 0));
        EXPECT_EQ(pView->position(), OdGePoint3d(1, 2, 1));
        EXPECT_EQ(pView->fieldHeight(), 30.0);
    }
}

namespace {

// A drawing with a line in model space and another in paper space, each
// space's extents measured, and a paper viewport to show the paper.
class OdGsViewExtentsTest : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        m_pDb = m_host.createDatabase();
        addLine(m_pDb->getModelSpaceId(), {-10, 4, 0}, {30, 24, 2});
        addLine(m_pDb->getPaperSpaceId(), {100, 100, 0}, {110, 120, 0});
        const OdDbViewportPtr pViewport = OdDbViewport::createObject();
        pViewport->setCenterPoint(OdGePoint3d(105, 110, 0));
        pViewport->setWidth(2);
        pViewport->setHeight(2);
        m_paperViewportId = spaceOf(m_pDb->getPaperSpaceId())->appendOdDbEntity(pViewport.get());
        m_pDb->updateExt();
    }
    void TearDown() override
    {
        m_pDb = OdDbDatabasePtr();
        KitStarted::TearDown();
    }

    static OdDbBlockTableRecord* spaceOf(const OdDbObjectId& spaceId)
    {
        return OdDbBlockTableRecord::cast(spaceId.openObject(OdDb::kForWrite).get());
    }
    static void addLine(const OdDbObjectId& spaceId, const OdGePoint3d& from, const OdGePoint3d& to)
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(from);
        pLine->setEndPoint(to);
        spaceOf(spaceId)->appendOdDbEntity(pLine.get());
    }
    OdGsViewPtr viewOf(const OdDbObjectId& viewportId, const OdGePoint3d& target)
    {
        OdGsViewPtr pView = makeView(target, 10, 100, 100);
        OdGsClientViewInfo info;
        info.viewportObjectId = viewportId;
        pView->setClientViewInfo(info);
        return pView;
    }
    OdGePoint3d header(const OdChar* name) const { return m_pDb->headerValue(name)->getPoint3d(); }

    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdDbObjectId m_paperViewportId;
};

} // namespace

// The extents come from the space the view shows and are in eye
// coordinates: moved by the target, the box's own size kept.
TEST_F(OdGsViewExtentsTest, AreTheRecordedExtentsOfTheViewsSpaceInEyeCoordinates)
{
    const OdGePoint3d target(10, 10, 0);
    OdGeBoundBlock3d extents;
    ASSERT_TRUE(viewOf(m_pDb->getActiveViewportId(), target)->viewExtents(extents));
    EXPECT_TRUE(Near(extents.minPoint(), OdGePoint3d(-20, -6, 0)));
    EXPECT_TRUE(Near(extents.maxPoint(), OdGePoint3d(20, 14, 2)));
    EXPECT_TRUE(Near(extents.center(), OdGePoint3d(0, 4, 1)));

    ASSERT_TRUE(viewOf(m_paperViewportId, target)->viewExtents(extents));
    EXPECT_TRUE(Near(extents.minPoint(), header(L"PEXTMIN") - target.asVector()));
    EXPECT_TRUE(Near(extents.maxPoint(), header(L"PEXTMAX") - target.asVector()));
    EXPECT_GE(extents.maxPoint().y, 110.0) << "the paper's, not the model's";
}

TEST_F(OdGsViewExtentsTest, AreMissingForAViewOfNoDrawingOrOfAnEmptySpace)
{
    const OdGeBoundBlock3d untouched(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
    OdGeBoundBlock3d extents = untouched;
    EXPECT_FALSE(makeView(OdGePoint3d(0, 0, 0), 10, 100, 100)->viewExtents(extents));

    const OdDbDatabasePtr pEmpty = m_host.createDatabase();
    pEmpty->updateExt();
    EXPECT_FALSE(viewOf(pEmpty->getActiveViewportId(), OdGePoint3d(0, 0, 0))->viewExtents(extents));
    EXPECT_EQ(extents.minPoint(), untouched.minPoint());
    EXPECT_EQ(extents.maxPoint(), untouched.maxPoint());
}
