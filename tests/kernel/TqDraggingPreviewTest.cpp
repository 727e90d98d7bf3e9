#include "support/TqTestKitSession.h"

#include <kernel/TqModule.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdError.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

namespace {

// Two lines in model space, the second erased.
class DraggingPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        m_line = pModel->appendOdDbEntity(line(0.0).get());
        m_erased = pModel->appendOdDbEntity(line(5.0).get());
        m_erased.openObject(OdDb::kForWrite)->erase();
    }
    void TearDown() override
    {
        m_pDb.release();
        m_kit.Stop();
    }

    static OdSmartPtr<OdDbLine> line(double y)
    {
        OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setStartPoint(OdGePoint3d(0.0, y, 0.0));
        pLine->setEndPoint(OdGePoint3d(10.0, y, 0.0));
        return pLine;
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdDbObjectId m_line;
    OdDbObjectId m_erased;
};

} // namespace

// Only entities that open are held; each placement moves the entity as it
// was copied, so two placements do not add up, and the drawing's entity
// never moves.
TEST_F(DraggingPreview, PlacesCopiesFromWhereTheyStarted)
{
    const OdSmartPtr<CTqDraggingPreview> pPreview = CTqDraggingPreview::Create(
        {m_erased, OdDbObjectId(), m_pDb->getLayerZeroId(), m_line}, 1);
    ASSERT_EQ(pPreview->GetCount(), 1u);
    EXPECT_EQ(pPreview->GetEntity(m_erased), nullptr);

    const OdGeMatrix3d shift = OdGeMatrix3d::translation(OdGeVector3d(3.0, 4.0, 0.0));
    ASSERT_TRUE(pPreview->Place(m_line, shift));
    ASSERT_TRUE(pPreview->Place(m_line, shift));
    const OdSmartPtr<OdDbLine> pPlaced = OdDbLine::cast(pPreview->GetEntity(m_line));
    ASSERT_FALSE(pPlaced.isNull());
    EXPECT_TRUE(pPlaced->startPoint().isEqualTo(OdGePoint3d(3.0, 4.0, 0.0)));
    EXPECT_EQ(pPreview->GetEntityAt(0), pPlaced.get());
    EXPECT_FALSE(pPreview->Place(m_erased, shift));

    const OdSmartPtr<OdDbLine> pSource = OdDbLine::cast(m_line.openObject().get());
    EXPECT_TRUE(pSource->startPoint().isEqualTo(OdGePoint3d(0.0, 0.0, 0.0)));

    EXPECT_THROW(CTqDraggingPreview::Create({m_line}, 2), OdError);
}
