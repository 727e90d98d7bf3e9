#include <kit/OdGeExtents2d.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGeMatrix2d.h>
#include <kit/OdGeMatrix3d.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(OdGeExtents3d, InvalidUntilAPointIsAdded)
{
    OdGeExtents3d extents;
    EXPECT_FALSE(extents.isValidExtents());
    EXPECT_FALSE(extents.contains(OdGePoint3d::kOrigin)) << "empty extents hold no origin";

    extents.addExt(OdGeExtents3d());
    EXPECT_FALSE(extents.isValidExtents()) << "adding nothing keeps it invalid";
    extents.transformBy(OdGeMatrix3d::scaling(2.0));
    EXPECT_FALSE(extents.isValidExtents());

    extents.addPoint(OdGePoint3d(5, -1, 2));
    ASSERT_TRUE(extents.isValidExtents());
    EXPECT_EQ(extents.minPoint(), OdGePoint3d(5, -1, 2));
    EXPECT_EQ(extents.maxPoint(), OdGePoint3d(5, -1, 2)) << "one point: a degenerate box";

    extents.addPoint(OdGePoint3d(-3, 4, 2));
    extents.addExt(OdGeExtents3d(OdGePoint3d(0, 0, -6), OdGePoint3d(1, 1, 0)));
    EXPECT_EQ(extents.minPoint(), OdGePoint3d(-3, -1, -6));
    EXPECT_EQ(extents.maxPoint(), OdGePoint3d(5, 4, 2));
    EXPECT_TRUE(extents.contains(OdGePoint3d(5, 4, 2)));
    EXPECT_FALSE(extents.contains(OdGePoint3d(5.001, 4, 2)));
    EXPECT_TRUE(extents.contains(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1))));
    EXPECT_TRUE(extents.isDisjoint(OdGeExtents3d(OdGePoint3d(6, 0, 0), OdGePoint3d(7, 1, 1))));
}

TEST(OdGeExtents3d, TransformKeepsEveryCornerInside)
{
    OdGeExtents3d unit(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
    unit.transformBy(OdGeMatrix3d::rotation(M_PI / 4, OdGeVector3d::kZAxis));
    const double half = std::sqrt(0.5);
    EXPECT_TRUE(unit.isEqualTo(
        OdGeExtents3d(OdGePoint3d(-half, 0, 0), OdGePoint3d(half, 2 * half, 1))));
}

TEST(OdGeExtents2d, InvalidUntilAPointIsAddedAndTransforms)
{
    OdGeExtents2d extents;
    EXPECT_FALSE(extents.isValidExtents());
    extents.addPoint(OdGePoint2d(2, 3));
    extents.addPoint(OdGePoint2d(-1, 1));
    ASSERT_TRUE(extents.isValidExtents());
    EXPECT_EQ(extents.minPoint(), OdGePoint2d(-1, 1));
    EXPECT_EQ(extents.maxPoint(), OdGePoint2d(2, 3));

    extents.transformBy(OdGeMatrix2d::rotation(M_PI));
    EXPECT_EQ(extents.minPoint(), OdGePoint2d(-2, -3));
    EXPECT_EQ(extents.maxPoint(), OdGePoint2d(1, -1));
}
