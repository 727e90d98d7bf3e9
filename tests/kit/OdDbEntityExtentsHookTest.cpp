#include "support/TqPrinters.h"

#include <kit/OdDbCircle.h>
#include <kit/OdDbLine.h>
#include <kit/OdGiFastExtCalc.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/TqDbExtension.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A host that keeps every extents question it is asked and answers the way
// the host's rule for other entities does: by drawing the entity.
class RecordingHost : public CTqDbExtension
{
public:
    struct Question
    {
        const OdDbEntity* pEntity;
        bool bFirst;
        bool bCache;
    };

    using CTqDbExtension::getGeomExtents;
    OdResult getGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bFirst, bool bCache) override
    {
        m_questions.push_back({pEntity, bFirst, bCache});
        OdGiFastExtCalc calculator;
        calculator.draw(pEntity);
        calculator.getExtents(extents);
        return extents.isValidExtents() ? eOk : eInvalidExtents;
    }

    std::vector<Question> m_questions;
};

// Installs a host for one test and removes it whatever the test does.
class InstalledHost
{
public:
    explicit InstalledHost(CTqDbExtension* pHost) { SetTqDbExtension(pHost); }
    ~InstalledHost() { SetTqDbExtension(nullptr); }
};

OdDbCirclePtr unitCircle()
{
    OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
    pCircle->setCenter(OdGePoint3d(1, 2, 0));
    pCircle->setRadius(1.0);
    return pCircle;
}

} // namespace

TEST(EntityExtentsHook, AnEntityAsksTheInstalledHostOnceAndItsOwnMeasureNever)
{
    RecordingHost host;
    const OdDbCirclePtr pCircle = unitCircle();
    const OdGeExtents3d expected(OdGePoint3d(0, 1, 0), OdGePoint3d(2, 3, 0));
    {
        InstalledHost installed(&host);
        OdGeExtents3d extents;
        // The host draws the circle, which measures it with the kit's own
        // measure: asking the host again from there would never end.
        ASSERT_EQ(eOk, pCircle->getGeomExtents(extents));
        EXPECT_TRUE(extents.isEqualTo(expected));
        ASSERT_EQ(1u, host.m_questions.size());
        EXPECT_EQ(pCircle.get(), host.m_questions[0].pEntity);
        EXPECT_FALSE(host.m_questions[0].bFirst) << "the exact box is asked for";
        EXPECT_TRUE(host.m_questions[0].bCache) << "kept boxes may answer";

        ASSERT_EQ(eOk, pCircle->ownGeomExtents(extents));
        EXPECT_EQ(1u, host.m_questions.size());
    }
    // Without a host the kit measures.
    OdGeExtents3d extents;
    ASSERT_EQ(eOk, pCircle->getGeomExtents(extents));
    EXPECT_TRUE(extents.isEqualTo(expected));
    EXPECT_EQ(1u, host.m_questions.size());
}

TEST(EntityExtentsHook, TheHostsAnswerStandsUnlessItHasNoneAndTheBaseHostGivesTheKitsOwn)
{
    // A host's answer comes back as it is, except "no answer this way",
    // after which the kit measures.
    class FixedResultHost : public CTqDbExtension
    {
    public:
        explicit FixedResultHost(OdResult result) : m_result(result) {}
        using CTqDbExtension::getGeomExtents;
        OdResult getGeomExtents(const OdDbEntity*, OdGeExtents3d&, bool, bool) override { return m_result; }
        OdResult m_result;
    };
    const OdDbCirclePtr pCircle = unitCircle();
    const OdGeExtents3d own(OdGePoint3d(0, 1, 0), OdGePoint3d(2, 3, 0));
    OdGeExtents3d extents;
    for (const OdResult result : {eNullExtents, eInvalidExtents}) {
        FixedResultHost host(result);
        InstalledHost installed(&host);
        EXPECT_EQ(result, pCircle->getGeomExtents(extents));
    }
    {
        FixedResultHost host(eNotApplicable);
        InstalledHost installed(&host);
        ASSERT_EQ(eOk, pCircle->getGeomExtents(extents));
        EXPECT_TRUE(extents.isEqualTo(own));
    }
    {
        class PlainHost : public CTqDbExtension
        {
        };
        PlainHost host;
        InstalledHost installed(&host);
        ASSERT_EQ(eOk, pCircle->getGeomExtents(extents));
        EXPECT_TRUE(extents.isEqualTo(own));
    }
}
