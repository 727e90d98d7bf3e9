#include "support/TqDatabaseFixture.h"
#include "support/TqPrinters.h"

#include "services/TqRasterImageExplodeOverrule.h"

#include <kit/OdDbLine.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdRxOverrule.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The overrule registered on the raster-image class as the hub registers
// it, so that the kit's explode of an entity goes through it.
class RasterImageExplode : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        OdRxOverrule::setIsOverruling(true);
        OdRxOverrule::addOverrule(OdDbRasterImage::desc(), &m_overrule, false);
    }

    void TearDown() override
    {
        OdRxOverrule::removeOverrule(OdDbRasterImage::desc(), &m_overrule);
        TqDatabaseFixture::TearDown();
    }

    static OdDbRasterImagePtr Image(const std::vector<OdGePoint3d>& vertices)
    {
        OdGePoint3dArray points;
        for (const OdGePoint3d& point : vertices)
            points.push_back(point);
        const OdDbRasterImagePtr pImage = OdDbRasterImage::createObject();
        pImage->setVertices(points);
        return pImage;
    }

    OdStaticRxObject<CTqRasterImageExplodeOverrule> m_overrule;
};

TEST_F(RasterImageExplode, AClosedFrameGivesOneNewLinePerSideBehindWhatTheSetHeld)
{
    const OdGePoint3d a(0, 0, 0), b(4, 0, 0), c(4, 3, 0), d(0, 3, 1);
    const OdDbRasterImagePtr pImage = Image({a, b, c, d, a});
    const OdDbLinePtr pBefore = OdDbLine::createObject();
    std::vector<OdRxObjectPtr> entities{pBefore};

    ASSERT_EQ(pImage->explode(entities), eOk);

    ASSERT_EQ(entities.size(), 5u);
    EXPECT_EQ(entities[0].get(), pBefore.get()) << "what the set held stays in front";
    const OdGePoint3d ends[][2] = {{a, b}, {b, c}, {c, d}, {d, a}};
    const OdDbLinePtr pFresh = OdDbLine::createObject();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const OdDbLinePtr pLine = OdDbLine::cast(entities[i + 1].get());
        ASSERT_FALSE(pLine.isNull());
        EXPECT_EQ(pLine->startPoint(), ends[i][0]);
        EXPECT_EQ(pLine->endPoint(), ends[i][1]);
        // Only the points are set: the rest is a new line's.
        EXPECT_EQ(pLine->normal(), pFresh->normal());
        EXPECT_EQ(pLine->thickness(), pFresh->thickness());
        EXPECT_TRUE(pLine->layerId().isNull());
        EXPECT_TRUE(pLine->objectId().isNull()) << "not in a drawing";
    }
}

TEST_F(RasterImageExplode, FewerThanTwoVerticesAreNotApplicableAndAddNothing)
{
    const std::vector<std::vector<OdGePoint3d>> cases = {{}, {OdGePoint3d(1, 2, 3)}};
    for (const std::vector<OdGePoint3d>& vertices : cases) {
        SCOPED_TRACE(vertices.size());
        const OdDbLinePtr pBefore = OdDbLine::createObject();
        std::vector<OdRxObjectPtr> entities{pBefore};
        EXPECT_EQ(Image(vertices)->explode(entities), eNotApplicable);
        ASSERT_EQ(entities.size(), 1u);
        EXPECT_EQ(entities[0].get(), pBefore.get());
    }
    // Two vertices are one side.
    std::vector<OdRxObjectPtr> entities;
    EXPECT_EQ(Image({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)})->explode(entities), eOk);
    EXPECT_EQ(entities.size(), 1u);
}

TEST_F(RasterImageExplode, OtherEntitiesAreLeftToTheKit)
{
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setEndPoint(OdGePoint3d(1, 1, 0));
    EXPECT_FALSE(m_overrule.isApplicable(pLine.get()));
    EXPECT_FALSE(m_overrule.isApplicable(nullptr));
    EXPECT_TRUE(m_overrule.isApplicable(Image({}).get()));

    std::vector<OdRxObjectPtr> entities;
    EXPECT_EQ(pLine->explode(entities), eNotApplicable);
    EXPECT_TRUE(entities.empty());
}

} // namespace
