#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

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
