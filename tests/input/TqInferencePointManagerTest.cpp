#include "support/TqPointInputFixture.h"

#include "support/TqPrinters.h"

#include <input/TqInferencePointManagerImpl.h>

#include <kernel/TqInferencePointManager.h>

#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputContext.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbSymbolTableIterator.h>
#include <kit/OdGsView.h>

#include <vector>

namespace {

using Manager = CTqInferencePointManagerImpl;

// How many records of the table carry the name: a keeper that adds its
// layer or application again would make two.
int recordsNamed(const OdDbObjectId& tableId, const OdString& name)
{
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.safeOpenObject().get());
    int count = 0;
    for (OdDbSymbolTableIteratorPtr it = pTable->newIterator(); !it->done(); it->step()) {
        if (it->getRecord()->getName().iCompare(name) == 0)
            ++count;
    }
    return count;
}

OdDbLayerTableRecordPtr pointsLayer(OdDbDatabase* pDb, OdDb::OpenMode mode = OdDb::kForRead)
{
    const OdDbSymbolTablePtr pLayers =
        OdDbSymbolTable::cast(pDb->getLayerTableId().safeOpenObject().get());
    return OdDbLayerTableRecord::cast(
        pLayers->getAt(CTqInferencePointManager::TQ_POINTS_LAYER, mode).get());
}

OdDbPointPtr pointOf(const OdDbObjectId& id)
{
    return OdDbPoint::cast(id.openObject().get());
}

std::vector<OdDbObjectId> listOf(const Manager& manager, OdDbDatabase* pDb)
{
    OdArray<OdDbObjectId> ids;
    EXPECT_TRUE(manager.GetEntities(pDb, ids));
    return std::vector<OdDbObjectId>(ids.begin(), ids.end());
}

// One open drawing of a real document, with its input engine as the hit
// test's input-point manager, and a keeper that knows the drawing.
class InferencePoints : public TqPointInputFixture
{
protected:
    void SetUp() override
    {
        TqPointInputFixture::SetUp();
        m_manager.AddDatabase(m_pDb);
        m_pView = OdRxObjectImpl<OdGsView>::createObject();
    }
    void TearDown() override
    {
        m_hub.m_pInferencePointManager = nullptr;
        TqPointInputFixture::TearDown();
    }

    CTqHitTestInfoImpl* HitTest() { return m_pUserIO->GetHitTestInfoImpl(); }
    // The tracking base points the hit test was offered, in order.
    std::vector<OdGePoint3d> Offered()
    {
        return m_pUserIO->GetCurrentInputContext()->GetOsnapPointNodes();
    }
    void ForgetOffered() { m_pUserIO->GetCurrentInputContext()->ClearOsnapPointNodes(); }

    int EntitiesInModel() const
    {
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().safeOpenObject().get());
        int count = 0;
        for (OdDbObjectIteratorPtr it = pModel->newIterator(); !it->done(); it->step())
            ++count;
        return count;
    }

    Manager m_manager;
    OdGsViewPtr m_pView;
};

// Each point is a point entity of the drawing's active block, on the
// keeper's layer, tagged with the keeper's application; the layer and the
// application are made by the first point only.
TEST_F(InferencePoints, TwoPointsMakeTheLayerAndApplicationOnceAndAreListedInOrder)
{
    ASSERT_TRUE(pointsLayer(m_pDb).isNull());
    m_manager.Add(m_pDb, OdGePoint3d(1, 2, 0));
    m_manager.Add(m_pDb, OdGePoint3d(3, 4, 5));

    EXPECT_EQ(recordsNamed(m_pDb->getLayerTableId(), CTqInferencePointManager::TQ_POINTS_LAYER),
              1);
    EXPECT_EQ(recordsNamed(m_pDb->getRegAppTableId(),
                           CTqInferencePointManager::TQ_POINTS_XDATA_APP),
              1);
    const OdDbLayerTableRecordPtr pLayer = pointsLayer(m_pDb);
    ASSERT_FALSE(pLayer.isNull());
    EXPECT_FALSE(pLayer->isFrozen());
    EXPECT_TRUE(pLayer->isLocked());
    EXPECT_FALSE(pLayer->isOff());

    const std::vector<OdDbObjectId> ids = listOf(m_manager, m_pDb);
    ASSERT_EQ(ids.size(), 2u);
    const OdGePoint3d positions[] = {{1, 2, 0}, {3, 4, 5}};
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        const OdDbPointPtr pPoint = pointOf(ids[i]);
        ASSERT_FALSE(pPoint.isNull());
        EXPECT_TRUE(IsNear(pPoint->position(), positions[i]));
        EXPECT_EQ(pPoint->layerId(), pLayer->objectId());
        EXPECT_EQ(pPoint->ownerId(), m_pDb->GetActiveBlockId());
        EXPECT_TRUE(pPoint->isVisible());
        const OdResBufPtr pXData = pPoint->xData(CTqInferencePointManager::TQ_POINTS_XDATA_APP);
        ASSERT_FALSE(pXData.isNull());
        EXPECT_EQ(pXData->restype(), 1001);
        EXPECT_EQ(QString(CTqString(pXData->getString())),
                  QString::fromWCharArray(CTqInferencePointManager::TQ_POINTS_XDATA_APP));
        // The name alone would be the kit's way to remove the data.
        ASSERT_FALSE(pXData->next().isNull());
        EXPECT_EQ(pXData->next()->restype(), 1070);
    }

    // On a sheet the point goes to the sheet, where the user draws now.
    m_pDb->setTILEMODE(false);
    m_manager.Add(m_pDb, OdGePoint3d(6, 6, 0));
    EXPECT_EQ(pointOf(listOf(m_manager, m_pDb).back())->ownerId(), m_pDb->getPaperSpaceId());
}

// The user may freeze, unlock or switch off the layer between points; the
// next point makes it usable for tracking and safe from edits again.
TEST_F(InferencePoints, TheNextPointThawsLocksAndSwitchesOnTheLayer)
{
    struct Row
    {
        const char* why;
        bool bFrozen;
        bool bLocked;
        bool bOff;
    };
    const Row rows[] = {
        {"frozen", true, true, false},
        {"unlocked", false, false, false},
        {"switched off", false, true, true},
        {"all three", true, false, true},
    };
    m_manager.Add(m_pDb, OdGePoint3d(0, 0, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        {
            const OdDbLayerTableRecordPtr pLayer = pointsLayer(m_pDb, OdDb::kForWrite);
            ASSERT_FALSE(pLayer.isNull());
            pLayer->setIsFrozen(row.bFrozen);
            pLayer->setIsLocked(row.bLocked);
            pLayer->setIsOff(row.bOff);
        }
        m_manager.Add(m_pDb, OdGePoint3d(1, 1, 0));
        const OdDbLayerTableRecordPtr pLayer = pointsLayer(m_pDb);
        EXPECT_FALSE(pLayer->isFrozen());
        EXPECT_TRUE(pLayer->isLocked());
        EXPECT_FALSE(pLayer->isOff());
    }
    EXPECT_EQ(listOf(m_manager, m_pDb).size(), 1u + std::size(rows));
}

// Hide and Show switch every point; Show then offers the visible points
// to the document's own hit test, in the order they were placed.
TEST_F(InferencePoints, HideAndShowSwitchVisibilityAndShowOffersThePointsToTheDocument)
{
    m_manager.Add(m_pDb, OdGePoint3d(1, 0, 0));
    m_manager.Add(m_pDb, OdGePoint3d(2, 0, 0));
    const std::vector<OdDbObjectId> ids = listOf(m_manager, m_pDb);

    m_manager.Hide(m_pDb);
    for (const OdDbObjectId& id : ids)
        EXPECT_FALSE(pointOf(id)->isVisible());
    ForgetOffered();
    m_manager.AddTempPoints(m_pDb, m_pView.get(), HitTest());
    EXPECT_TRUE(Offered().empty()) << "hidden points are not offered";

    m_manager.Show(m_pDb, m_pView.get());
    for (const OdDbObjectId& id : ids)
        EXPECT_TRUE(pointOf(id)->isVisible());
    const std::vector<OdGePoint3d> expected{{1, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(Offered(), expected);

    // Without a view there is no coordinate system to track in: the points
    // are shown but none is offered.
    m_manager.Hide(m_pDb);
    ForgetOffered();
    m_manager.Show(m_pDb, nullptr);
    EXPECT_TRUE(pointOf(ids[0])->isVisible());
    EXPECT_TRUE(Offered().empty());
}

// Which points a hit test is offered: only visible points that still exist,
// and none while the tracking aids stay out or no hit test is given.
TEST_F(InferencePoints, OnlyVisibleExistingPointsAreOfferedToAHitTestThatTakesThem)
{
    m_manager.Add(m_pDb, OdGePoint3d(1, 0, 0));
    m_manager.Add(m_pDb, OdGePoint3d(2, 0, 0));
    m_manager.Add(m_pDb, OdGePoint3d(3, 0, 0));
    const std::vector<OdDbObjectId> ids = listOf(m_manager, m_pDb);
    OdDbEntity::cast(ids[0].safeOpenObject(OdDb::kForWrite).get())->setVisibility(false);
    ids[1].safeOpenObject(OdDb::kForWrite)->erase();

    struct Row
    {
        const char* why;
        CTqHitTestInfoImpl::Suppress suppressed;
        bool bSuppress;
        bool bHitTest;
        bool bView;
        std::vector<OdGePoint3d> offered;
    };
    const Row rows[] = {
        {"a free hit test in a view", CTqHitTestInfoImpl::kSuppressPick, false, true, true,
         {{3, 0, 0}}},
        {"a click that must not pick still tracks", CTqHitTestInfoImpl::kSuppressPick, true,
         true, true, {{3, 0, 0}}},
        {"an in-place editor has the cursor", CTqHitTestInfoImpl::kSuppressEditor, true, true,
         true, {}},
        {"a control over the view has the cursor", CTqHitTestInfoImpl::kSuppressOverlay, true,
         true, true, {}},
        {"no hit test", CTqHitTestInfoImpl::kSuppressPick, false, false, true, {}},
        {"no view", CTqHitTestInfoImpl::kSuppressPick, false, true, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ForgetOffered();
        HitTest()->SetSuppressed(row.suppressed, row.bSuppress);
        m_manager.AddTempPoints(m_pDb, row.bView ? m_pView.get() : nullptr,
                                row.bHitTest ? HitTest() : nullptr);
        HitTest()->SetSuppressed(row.suppressed, false);
        EXPECT_EQ(Offered(), row.offered);
    }
}

// Clear erases the points, passing over one already gone, empties the
// list, and clears away the dictionary older drawings kept points in.
TEST_F(InferencePoints, ClearErasesThePointsAndTheOldPointsDictionary)
{
    m_manager.Add(m_pDb, OdGePoint3d(1, 0, 0));
    m_manager.Add(m_pDb, OdGePoint3d(2, 0, 0));
    const std::vector<OdDbObjectId> ids = listOf(m_manager, m_pDb);
    ids[0].safeOpenObject(OdDb::kForWrite)->erase();

    const OdDbDictionaryPtr pRoot = OdDbDictionary::cast(
        m_pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite).get());
    const OdDbDictionaryPtr pOld = OdDbDictionary::createObject();
    const OdDbObjectId oldId = pRoot->setAt(CTqInferencePointManager::TQ_INFERENCE_POINTS,
                                            pOld.get());
    const OdDbObjectId entryId = pOld->setAt(L"P1", OdDbDictionary::createObject().get());

    m_manager.Clear(m_pDb);

    for (const OdDbObjectId& id : ids)
        EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(listOf(m_manager, m_pDb).empty());
    EXPECT_TRUE(oldId.isErased());
    EXPECT_TRUE(entryId.isErased());
    EXPECT_EQ(pOld->numEntries(), 0u);
    EXPECT_TRUE(pRoot->getAt(CTqInferencePointManager::TQ_INFERENCE_POINTS, OdDb::kForRead)
                    .isNull());
}

// A drawing the keeper has no list for is not touched by any operation;
// dropping a list leaves the points in the drawing.
TEST_F(InferencePoints, ADrawingWithoutAListIsLeftAloneAndRemovingOneKeepsThePoints)
{
    m_manager.Add(m_pDb, OdGePoint3d(1, 0, 0));
    const OdDbObjectId kept = listOf(m_manager, m_pDb).front();
    m_manager.AddDatabase(m_pDb);
    EXPECT_EQ(listOf(m_manager, m_pDb).size(), 1u) << "adding a listed drawing keeps its list";

    m_manager.RemoveDatabase(m_pDb);
    OdArray<OdDbObjectId> ids;
    EXPECT_FALSE(m_manager.GetEntities(m_pDb, ids));
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_FALSE(kept.isErased());

    const OdDbDictionaryPtr pRoot = OdDbDictionary::cast(
        m_pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite).get());
    const OdDbObjectId oldId = pRoot->setAt(CTqInferencePointManager::TQ_INFERENCE_POINTS,
                                            OdDbDictionary::createObject().get());
    const int entities = EntitiesInModel();

    m_manager.Add(m_pDb, OdGePoint3d(5, 5, 0));
    m_manager.Hide(m_pDb);
    ForgetOffered();
    m_manager.Show(m_pDb, m_pView.get());
    m_manager.Clear(m_pDb);

    EXPECT_EQ(EntitiesInModel(), entities);
    EXPECT_TRUE(pointOf(kept)->isVisible());
    EXPECT_FALSE(kept.isErased());
    EXPECT_FALSE(oldId.isErased());
    EXPECT_TRUE(Offered().empty());
    EXPECT_FALSE(m_manager.GetEntities(m_pDb, ids));
}

// TT keeps its point in the drawing when the services hand out a keeper;
// the program's services hand out none, so there it adds nothing.
TEST_F(InferencePoints, ATemporaryTrackPointIsKeptOnlyWhenTheServicesHandOutAKeeper)
{
    const int entities = EntitiesInModel();
    auto askWithTT = [this] {
        AnswerAll({"tt", "2,3", "4,4"});
        OdGePoint3d point;
        int code = 0;
        Run([&] {
            code = m_pUserIO->GetPoint(L"Point: ", nullptr, nullptr, point, nullptr, nullptr,
                                       false, nullptr, nullptr);
        });
        EXPECT_EQ(code, 5100);
        EXPECT_TRUE(IsNear(point, OdGePoint3d(4, 4, 0)));
    };

    ASSERT_EQ(m_hub.GetInferencePointManager(), nullptr);
    askWithTT();
    EXPECT_EQ(EntitiesInModel(), entities);
    EXPECT_TRUE(listOf(m_manager, m_pDb).empty());

    m_hub.m_pInferencePointManager = &m_manager;
    askWithTT();
    const std::vector<OdDbObjectId> ids = listOf(m_manager, m_pDb);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(IsNear(pointOf(ids[0])->position(), OdGePoint3d(2, 3, 0)));
    EXPECT_EQ(EntitiesInModel(), entities + 1);
}

} // namespace
