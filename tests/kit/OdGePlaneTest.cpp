#include <kit/OdError.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePlane.h>

#include <gtest/gtest.h>

#include <cmath>

// A plane given by its normal takes the axes drawings give that normal, so
// angles measured in it agree with the planeToWorld mapping; given axes are
// kept as they are.
TEST(OdGePlane, ItsCoordinateSystemFollowsTheNormalOrTheGivenAxes)
{
    const double c = std::cos(M_PI / 6);
    const double s = std::sin(M_PI / 6);
    const OdGeVector3d tilted(0, -s, c);   // the XY plane turned 30 degrees about X
    const OdGePlane byNormal(OdGePoint3d(1, 2, 3), tilted);
    OdGePoint3d origin;
    OdGeVector3d xAxis;
    OdGeVector3d yAxis;
    byNormal.getCoordSystem(origin, xAxis, yAxis);
    EXPECT_EQ(origin, OdGePoint3d(1, 2, 3));
    EXPECT_EQ(xAxis, OdGeMatrix3d::arbitraryAxis(tilted));
    EXPECT_EQ(yAxis, OdGeVector3d(0, c, s));
    EXPECT_EQ(byNormal.normal(), tilted);
    OdGeVector3d mapped = OdGeVector3d::kYAxis;
    EXPECT_EQ(mapped.transformBy(OdGeMatrix3d::planeToWorld(tilted)), yAxis);

    const OdGePlane byAxes(OdGePoint3d::kOrigin, OdGeVector3d(2, 0, 0), OdGeVector3d(0, 0, 3));
    byAxes.getCoordSystem(origin, xAxis, yAxis);
    EXPECT_EQ(xAxis, OdGeVector3d(2, 0, 0)) << "axes are not normalised";
    EXPECT_EQ(yAxis, OdGeVector3d(0, 0, 3));
    EXPECT_EQ(byAxes.normal(), OdGeVector3d(0, -1, 0));

    const OdGePlane world;
    EXPECT_EQ(world.normal(), OdGeVector3d::kZAxis);
}

TEST(OdGePlane, ANormalOrAxesThatSpanNoPlaneAreRefused)
{
    EXPECT_THROW(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kIdentity), OdError);
    EXPECT_THROW(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d(1, 1, 0), OdGeVector3d(2, 2, 0)),
                 OdError);
    OdGePlane kept(OdGePoint3d(5, 5, 5), OdGeVector3d::kXAxis);
    EXPECT_THROW(kept.set(OdGePoint3d::kOrigin, OdGeVector3d::kIdentity), OdError);
    EXPECT_EQ(kept.pointOnPlane(), OdGePoint3d(5, 5, 5)) << "a refused set changes nothing";
}
