#include "TqSelectionDrawing.h"

#include <renderbase/TqKeptExtents.h>

#include <kit/OdDbLine.h>

#include <functional>
#include <vector>

namespace {

// Extents told apart by a number: how often they were worked out.
class KeptExtents : public SelectionDrawing
{
protected:
    int Ask(CTqKeptExtents& kept, OdDbDatabase* pDatabase)
    {
        return static_cast<int>(kept.Get(pDatabase, [this] {
                                         ++m_nComputed;
                                         return OdGeExtents2d(OdGePoint2d(0, 0),
                                                              OdGePoint2d(m_nComputed, 1));
                                     })
                                    .maxPoint()
                                    .x);
    }

    int m_nComputed = 0;
};

} // namespace

// Kept while the drawing stays as it is; any change of any object makes
// the next question work them out again.
TEST_F(KeptExtents, AreKeptUntilTheDrawingChanges)
{
    CTqKeptExtents kept;
    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool bComputes;
    };
    const std::vector<Step> steps = {
        {"the first question", [] {}, true},
        {"nothing changed", [] {}, false},
        {"an object only read", [this] { m_ids.at("L").openObject(); }, false},
        {"an entity added",
         [this] {
             OdDbLinePtr pLine = OdDbLine::createObject();
             pLine->setEndPoint(OdGePoint3d(500, 0, 0));
             Add(pLine.get());
         },
         true},
        {"an entity moved",
         [this] {
             OdDbLinePtr pLine = OdDbLine::cast(m_ids.at("L").openObject(OdDb::kForWrite).get());
             pLine->setEndPoint(OdGePoint3d(-500, 0, 0));
         },
         true},
        {"an entity erased", [this] { m_ids.at("C").openObject(OdDb::kForWrite)->erase(); }, true},
        {"an entity in a block changed",
         [this] { m_ids.at("N").openObject(OdDb::kForWrite)->erase(); }, true},
        {"nothing since", [] {}, false},
    };
    int expected = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        if (step.bComputes)
            ++expected;
        EXPECT_EQ(Ask(kept, m_pDb.get()), expected);
        EXPECT_EQ(m_nComputed, expected);
    }

    // Another drawing is asked of afresh; without one nothing is kept.
    OdDbDatabasePtr pOther = m_host.createDatabase();
    EXPECT_EQ(Ask(kept, pOther.get()), expected + 1);
    EXPECT_EQ(Ask(kept, nullptr), expected + 2);
    EXPECT_EQ(Ask(kept, nullptr), expected + 3);
}
