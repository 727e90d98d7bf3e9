#include <kit/OdError.h>
#include <kit/OdGeMatrix2d.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePlane.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(OdGeMatrix3d, InverseUndoesACompositeTransform)
{
    const OdGeMatrix3d transform =
        OdGeMatrix3d::translation(OdGeVector3d(3, -4, 12))
        * OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3), OdGePoint3d(1, 1, 1))
        * OdGeMatrix3d::scaling(2.5, OdGePoint3d(-2, 0, 5));
    const OdGeMatrix3d inverse = transform.inverse();
    EXPECT_TRUE((transform * inverse).isEqualTo(OdGeMatrix3d::kIdentity));
    EXPECT_TRUE((inverse * transform).isEqualTo(OdGeMatrix3d::kIdentity));

    const OdGePoint3d original(7, -8, 9);
    OdGePoint3d point = original;
    point.transformBy(transform);
    EXPECT_NE(point, original);
    EXPECT_EQ(point.transformBy(inverse), original);
    EXPECT_FALSE(transform.isSingular());
}

TEST(OdGeMatrix3d, ASingularMatrixHasNoInverse)
{
    OdGeMatrix3d flat = OdGeMatrix3d::scaling(2.0);
    flat(2, 2) = 0.0;                       // projects onto the xy plane
    EXPECT_TRUE(flat.isSingular());

    OdGeMatrix3d untouched = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
    EXPECT_FALSE(flat.inverse(untouched));
    EXPECT_EQ(untouched.translation(), OdGeVector3d(1, 2, 3)) << "result left alone";
    EXPECT_THROW(flat.inverse(), OdError);
    EXPECT_THROW(OdGeMatrix3d::rotation(1.0, OdGeVector3d::kIdentity), OdError);
}

TEST(OdGeMatrix3d, PlaneAxesFollowTheArbitraryAxisRule)
{
    const double nearZ = 0.01;              // below 1/64: still "near z"
    const double offZ = 0.02;               // above 1/64
    struct Case
    {
        const char* why;
        OdGeVector3d normal;
        OdGeVector3d xAxis;
    };
    const Case cases[] = {
        {"world z", OdGeVector3d(0, 0, 1), OdGeVector3d(1, 0, 0)},
        {"negative z flips x", OdGeVector3d(0, 0, -1), OdGeVector3d(-1, 0, 0)},
        {"unnormalised z", OdGeVector3d(0, 0, 42), OdGeVector3d(1, 0, 0)},
        {"world x", OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0)},
        {"world y", OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0)},
        {"diagonal", OdGeVector3d(1, 1, 1), OdGeVector3d(-1, 1, 0).normal()},
        {"tilted within 1/64 uses world y",
         OdGeVector3d(nearZ, 0, 1), OdGeVector3d(1, 0, -nearZ).normal()},
        {"tilted beyond 1/64 uses world z", OdGeVector3d(offZ, 0, 1), OdGeVector3d(0, 1, 0)},
        {"both components must be small",
         OdGeVector3d(0.01, 0.02, 1), OdGeVector3d(-0.02, 0.01, 0).normal()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        const OdGeVector3d n = row.normal.normal();
        const OdGeTol tight(1e-12, 1e-12);
        EXPECT_TRUE(OdGeMatrix3d::arbitraryAxis(row.normal).isEqualTo(row.xAxis, tight));

        const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(row.normal);
        OdGePoint3d origin;
        OdGeVector3d xAxis, yAxis, zAxis;
        toWorld.getCoordSystem(origin, xAxis, yAxis, zAxis);
        EXPECT_EQ(origin, OdGePoint3d::kOrigin);
        EXPECT_EQ(xAxis, row.xAxis.normal());
        EXPECT_EQ(zAxis, n);
        EXPECT_EQ(yAxis, n.crossProduct(row.xAxis.normal())) << "right-handed";

        const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(row.normal);
        EXPECT_TRUE((toPlane * toWorld).isEqualTo(OdGeMatrix3d::kIdentity));
        OdGeVector3d normalInPlane = row.normal;
        EXPECT_EQ(normalInPlane.transformBy(toPlane).normal(), OdGeVector3d::kZAxis);
    }
    EXPECT_THROW(OdGeMatrix3d::planeToWorld(OdGeVector3d::kIdentity), OdError);
}

TEST(OdGeMatrix2d, InverseUndoesARotationAboutAPoint)
{
    const OdGeMatrix2d turn = OdGeMatrix2d::rotation(M_PI / 2, OdGePoint2d(1, 1))
                              * OdGeMatrix2d::scaling(3.0);
    OdGePoint2d point(2, 1);
    point.transformBy(turn);
    EXPECT_EQ(point, OdGePoint2d(-1, 6));
    EXPECT_EQ(point.transformBy(turn.inverse()), OdGePoint2d(2, 1));
    EXPECT_THROW(OdGeMatrix2d::scaling(0.0).inverse(), OdError);
}

// A mirror keeps the plane's points and sends the rest across at the same
// distance; twice it is the identity. It keeps shapes, as turns and one
// scale do; a stretch or a perspective does not.
TEST(OdGeMatrix3d, MirroringAndTheMapsThatKeepShapes)
{
    const OdGePlane plane(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 1, 0));
    const OdGeMatrix3d mirror = OdGeMatrix3d::mirroring(plane);
    EXPECT_EQ(OdGePoint3d(1, 2, 3).transformBy(mirror), OdGePoint3d(1, 2, 3));
    EXPECT_EQ(OdGePoint3d(0, 3, 7).transformBy(mirror), OdGePoint3d(0, 3, 7)) << "on the plane";
    EXPECT_EQ(OdGePoint3d(2, 3, 0).transformBy(mirror), OdGePoint3d(0, 1, 0));
    EXPECT_TRUE((mirror * mirror).isEqualTo(OdGeMatrix3d::kIdentity));
    EXPECT_LT(mirror.det(), 0.0);

    const OdGeMatrix3d turned = OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3), OdGePoint3d(4, 5, 6))
                                * OdGeMatrix3d::scaling(2.5, OdGePoint3d(1, 0, 0)) * mirror;
    EXPECT_TRUE(turned.isUniScaledOrtho());
    EXPECT_NEAR(turned.scale(), 2.5, 1e-12);
    EXPECT_TRUE(OdGeMatrix3d::scaling(1e-6).isUniScaledOrtho()) << "relative to the scale";
    OdGeMatrix3d stretch;
    stretch(0, 0) = 2.0;
    EXPECT_FALSE(stretch.isUniScaledOrtho());
    EXPECT_DOUBLE_EQ(stretch.scale(), 2.0);
    OdGeMatrix3d sheared;
    sheared(0, 1) = 0.1;
    EXPECT_FALSE(sheared.isUniScaledOrtho());
    OdGeMatrix3d perspective;
    perspective(3, 2) = 0.5;
    EXPECT_FALSE(perspective.isUniScaledOrtho());
    EXPECT_FALSE(OdGeMatrix3d::scaling(0.0).isUniScaledOrtho());
}
