#include <kit/OdGeContext.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector2d.h>
#include <kit/OdGeVector3d.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Changes the process-wide tolerance for one test and puts it back, so a
// failing test cannot loosen every test after it.
class GlobalTolerance : public ::testing::Test
{
protected:
    void TearDown() override { OdGeContext::gTol = m_saved; }
    OdGeTol m_saved = OdGeContext::gTol;
};

} // namespace

TEST_F(GlobalTolerance, PointsAndVectorsCompareWithinTheTolerance)
{
    struct Case
    {
        const char* why;
        double offset;
        bool equal;
    };
    const Case cases[] = {
        {"identical", 0.0, true},
        {"well inside 1e-10", 0.4e-10, true},
        {"just outside 1e-10", 1.5e-10, false},
        {"plainly apart", 1e-6, false},
    };
    const OdGePoint3d base(1.0, -2.0, 3.0);
    const OdGeVector3d baseVector(1.0, -2.0, 3.0);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        // Spread over two axes: the distance, not one coordinate, decides.
        const OdGeVector3d delta = OdGeVector3d(0.6, 0.0, 0.8) * row.offset;
        EXPECT_EQ(base == base + delta, row.equal);
        EXPECT_EQ(base != base + delta, !row.equal);
        EXPECT_EQ(baseVector == baseVector + delta, row.equal);
        EXPECT_EQ(OdGePoint2d(1.0, 2.0) == OdGePoint2d(1.0 + row.offset * 0.6,
                                                      2.0 + row.offset * 0.8),
                  row.equal);
        EXPECT_EQ(OdGeVector2d(1.0, 2.0).isEqualTo(OdGeVector2d(1.0, 2.0 + row.offset)),
                  row.equal);
    }

    const OdGePoint3d apart = base + OdGeVector3d(1e-6, 0.0, 0.0);
    EXPECT_TRUE(base.isEqualTo(apart, OdGeTol(1e-5, 1e-10))) << "an explicit tolerance";
    OdGeContext::gTol.setEqualPoint(1e-5);
    EXPECT_TRUE(base == apart) << "== follows the global tolerance";
    EXPECT_FALSE(baseVector == apart.asVector()) << "vectors use their own tolerance";
}

TEST(OdGeVector3d, AnglesAndProducts)
{
    const OdGeVector3d x = OdGeVector3d::kXAxis;
    const OdGeVector3d y = OdGeVector3d::kYAxis;
    const OdGeVector3d z = OdGeVector3d::kZAxis;
    EXPECT_EQ(x.crossProduct(y), z);
    EXPECT_EQ(y.crossProduct(x), -z);
    EXPECT_DOUBLE_EQ(OdGeVector3d(1, 2, 3).dotProduct(OdGeVector3d(4, -5, 6)), 12.0);

    struct Case
    {
        OdGeVector3d to;
        double unsignedAngle;
        double aboutZ;
    };
    const Case cases[] = {
        {y, M_PI / 2, M_PI / 2},
        {-y, M_PI / 2, 3 * M_PI / 2},
        {-x, M_PI, M_PI},
        {x * 5.0, 0.0, 0.0},
        {OdGeVector3d(1.0, 1e-9, 0.0), 1e-9, 1e-9},   // a tiny angle stays exact
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.to.x << "," << row.to.y << "," << row.to.z);
        EXPECT_NEAR(x.angleTo(row.to), row.unsignedAngle, 1e-15);
        EXPECT_NEAR(x.angleTo(row.to, z), row.aboutZ, 1e-15);
    }

    EXPECT_DOUBLE_EQ(OdGeVector3d(3, 4, 0).length(), 5.0);
    EXPECT_EQ(OdGeVector3d(0, 0, -7).normal(), -z);
    EXPECT_EQ(OdGeVector3d::kIdentity.normal(), OdGeVector3d::kIdentity)
        << "a zero vector has no direction to normalise to";
    EXPECT_TRUE(OdGeVector3d(0, 0, 2).isParallelTo(-z));
    EXPECT_FALSE(OdGeVector3d(0, 0, 2).isCodirectionalTo(-z));
}

TEST(OdGePoint3d, TransformsMovePointsButNotVectors)
{
    const OdGeMatrix3d move = OdGeMatrix3d::translation(OdGeVector3d(10, 20, 30));
    OdGePoint3d point(1, 2, 3);
    OdGeVector3d vector(1, 2, 3);
    EXPECT_EQ(point.transformBy(move), OdGePoint3d(11, 22, 33));
    EXPECT_EQ(vector.transformBy(move), OdGeVector3d(1, 2, 3));

    const OdGePoint3d center(5, 5, 0);
    OdGePoint3d onCircle(6, 5, 7);
    onCircle.rotateBy(M_PI / 2, OdGeVector3d::kZAxis, center);
    EXPECT_EQ(onCircle, OdGePoint3d(5, 6, 7));
    EXPECT_DOUBLE_EQ(OdGePoint3d(1, 1, 1).distanceTo(OdGePoint3d(4, 5, 1)), 5.0);
    EXPECT_EQ((OdGePoint3d(0, 0, 0) + OdGePoint3d(2, 4, 6)) / 2.0, OdGePoint3d(1, 2, 3));
}
