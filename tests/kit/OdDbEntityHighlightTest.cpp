#include "OdRxKitTestSupport.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdDbLine.h>
#include <kit/TqDbExtension.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps every highlight question the kit asks.
class HighlightRecorder : public CTqDbExtension
{
public:
    struct Call
    {
        const OdDbObject* pObject;
        bool bHighlight;
        const OdDbFullSubentPath* pPath;
    };
    int HighlightEntity(const OdDbObject* pObject, bool bHighlight,
                        const OdDbFullSubentPath* pPath) override
    {
        m_calls.push_back({pObject, bHighlight, pPath});
        return 0;
    }
    std::vector<Call> m_calls;
};

class EntityHighlight : public KitWithDrawing<>
{
protected:
    void SetUp() override
    {
        KitWithDrawing::SetUp();
        m_pLine = OdDbLine::createObject();
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(m_pLine.get());
    }
    void TearDown() override
    {
        SetTqDbExtension(nullptr);
        m_pLine.release();
        KitWithDrawing::TearDown();
    }

    OdDbLinePtr m_pLine;
};

TEST_F(EntityHighlight, TheEntityAsksTheInstalledHookWithItselfTheFlagAndThePart)
{
    HighlightRecorder hook;
    SetTqDbExtension(&hook);
    const OdDbEntity* pEntity = m_pLine.get();
    const OdDbFullSubentPath edge(m_pLine->objectId(), OdDbSubentId(OdDb::kEdgeSubentType, 1));

    pEntity->highlight();
    pEntity->highlight(false);
    pEntity->highlight(true, &edge);
    pEntity->unhighlight(&edge);
    pEntity->unhighlight();

    const struct
    {
        bool bHighlight;
        const OdDbFullSubentPath* pPath;
    } expected[] = {{true, nullptr}, {false, nullptr}, {true, &edge}, {false, &edge}, {false, nullptr}};
    ASSERT_EQ(hook.m_calls.size(), std::size(expected));
    for (size_t i = 0; i < hook.m_calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hook.m_calls[i].pObject, pEntity);
        EXPECT_EQ(hook.m_calls[i].bHighlight, expected[i].bHighlight);
        EXPECT_EQ(hook.m_calls[i].pPath, expected[i].pPath);
    }
}

TEST_F(EntityHighlight, WithoutAHookNothingIsAskedAndNothingFails)
{
    HighlightRecorder removed;
    SetTqDbExtension(&removed);
    SetTqDbExtension(nullptr);
    m_pLine->highlight();
    m_pLine->unhighlight();
    EXPECT_TRUE(removed.m_calls.empty()) << "a removed hook is not asked";
}

} // namespace
