#include "KitWithDxfFolder.h"

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbIdMapping.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbLinetypeTableRecord.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxEventReactor.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes each pair the deep clone reports, source first.
class MappingRecorder : public OdRxEventReactor
{
public:
    void endDeepClone(OdDbIdMapping& mapping) override
    {
        ++m_nCalls;
        m_pDest = mapping.destDb();
        for (const OdDbObjectId& id : m_watched) {
            OdDbObjectId clone;
            m_clones.push_back(mapping.compute(id, clone) ? clone : OdDbObjectId());
        }
    }
    std::vector<OdDbObjectId> m_watched;
    std::vector<OdDbObjectId> m_clones;
    OdDbDatabase* m_pDest = nullptr;
    int m_nCalls = 0;
};

// A drawing with a line on layer WALLS (colour 3, linetype DASHED), a
// circle on layer 0 and a reference of block DOOR (a line on WALLS) at
// (100,0).
class Wblock : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        m_pDb = m_host.createDatabase();
        OdDbLinetypeTableRecordPtr pDashed = OdRxObjectImpl<OdDbLinetypeTableRecord>::createObject();
        pDashed->setName(L"DASHED");
        const OdDbObjectId dashedId =
            OdDbSymbolTable::cast(m_pDb->getLinetypeTableId().openObject().get())->add(pDashed.get());
        OdDbLayerTableRecordPtr pWalls = OdRxObjectImpl<OdDbLayerTableRecord>::createObject();
        pWalls->setName(L"WALLS");
        OdDbSymbolTable::cast(m_pDb->getLayerTableId().openObject().get())->add(pWalls.get());
        pWalls->setColorIndex(3);
        pWalls->setLinetypeObjectId(dashedId);
        m_wallsId = pWalls->objectId();

        OdDbBlockTableRecordPtr pDoor = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
        pDoor->setName(L"DOOR");
        OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get())->add(pDoor.get());
        pDoor->appendOdDbEntity(line(0, 0, 1, 0, m_wallsId).get());

        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        m_lineId = pModel->appendOdDbEntity(line(0, 0, 10, 0, m_wallsId).get());
        OdSmartPtr<OdDbCircle> pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
        pCircle->setCenter(OdGePoint3d(30, 0, 0));
        pCircle->setRadius(2);
        m_circleId = pModel->appendOdDbEntity(pCircle.get());
        OdDbBlockReferencePtr pRef = OdRxObjectImpl<OdDbBlockReference>::createObject();
        pRef->setBlockTableRecord(pDoor->objectId());
        pRef->setPosition(OdGePoint3d(100, 0, 0));
        m_refId = pModel->appendOdDbEntity(pRef.get());
    }
    void TearDown() override
    {
        m_pDb.release();
        KitWithDxfFolder::TearDown();
    }

    OdSmartPtr<OdDbLine> line(double x1, double y1, double x2, double y2, const OdDbObjectId& layerId)
    {
        OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setStartPoint(OdGePoint3d(x1, y1, 0));
        pLine->setEndPoint(OdGePoint3d(x2, y2, 0));
        pLine->setLayer(layerId);
        return pLine;
    }

    static std::vector<OdDbObjectId> modelSpace(OdDbDatabase* pDb)
    {
        std::vector<OdDbObjectId> ids;
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        for (OdDbObjectIteratorPtr pIt = pModel->newIterator(); !pIt->done(); pIt->step())
            ids.push_back(pIt->objectId());
        return ids;
    }

    OdDbObjectIdArray ids(std::initializer_list<OdDbObjectId> list)
    {
        OdDbObjectIdArray array;
        for (const OdDbObjectId& id : list)
            array.push_back(id);
        return array;
    }

    OdDbDatabasePtr m_pDb;
    OdDbObjectId m_wallsId, m_lineId, m_circleId, m_refId;
};

} // namespace

// The copies come in the order asked, each with its layer, that layer's
// linetype and the block it shows copied by name into the new drawing,
// which has the base point as INSBASE; the event reactors hear which copy
// is whose; the source drawing keeps its entities.
TEST_F(Wblock, CopiesEntitiesWithWhatTheyUse)
{
    OdStaticRxObject<MappingRecorder> recorder;
    recorder.m_watched = {m_refId, m_lineId, m_circleId};
    odrxEvent()->addReactor(&recorder);
    const OdDbDatabasePtr pOut = m_pDb->wblock(ids({m_refId, m_lineId}), OdGePoint3d(1, 2, 3));
    odrxEvent()->removeReactor(&recorder);

    ASSERT_FALSE(pOut.isNull());
    EXPECT_TRUE(pOut->headerValue(OdString(L"INSBASE"))->getPoint3d().isEqualTo(OdGePoint3d(1, 2, 3)));
    const std::vector<OdDbObjectId> copies = modelSpace(pOut.get());
    ASSERT_EQ(copies.size(), 2u);

    const OdDbBlockReferencePtr pRef = OdDbBlockReference::cast(copies[0].openObject().get());
    ASSERT_FALSE(pRef.isNull());
    EXPECT_EQ(pRef->blockTableRecord().database(), pOut.get());
    EXPECT_EQ(OdDbSymbolTableRecord::nameOf(pRef->blockTableRecord()), OdString(L"DOOR"));
    const OdDbBlockTableRecordPtr pDoor = OdDbBlockTableRecord::cast(pRef->blockTableRecord().openObject().get());
    ASSERT_EQ(pDoor->entityIds().size(), 1u);
    EXPECT_EQ(OdDbEntity::cast(pDoor->entityIds()[0].openObject().get())->layerId().database(), pOut.get());

    const OdSmartPtr<OdDbLine> pLine = OdDbLine::cast(copies[1].openObject().get());
    ASSERT_FALSE(pLine.isNull());
    EXPECT_TRUE(pLine->endPoint().isEqualTo(OdGePoint3d(10, 0, 0)));
    ASSERT_EQ(pLine->layerId().database(), pOut.get());
    const OdDbLayerTableRecordPtr pWalls = OdDbLayerTableRecord::cast(pLine->layerId().openObject().get());
    EXPECT_EQ(pWalls->getName(), OdString(L"WALLS"));
    EXPECT_EQ(pWalls->colorIndex(), 3);
    EXPECT_EQ(pWalls->linetypeObjectId().database(), pOut.get());
    EXPECT_EQ(OdDbSymbolTableRecord::nameOf(pWalls->linetypeObjectId()), OdString(L"DASHED"));

    EXPECT_EQ(recorder.m_nCalls, 1);
    EXPECT_EQ(recorder.m_pDest, pOut.get());
    EXPECT_EQ(recorder.m_clones, (std::vector<OdDbObjectId>{copies[0], copies[1], OdDbObjectId()}));

    EXPECT_EQ(modelSpace(m_pDb.get()).size(), 3u);
    EXPECT_EQ(OdDbEntity::cast(m_lineId.openObject().get())->layerId(), m_wallsId);
}

// What cannot be written out refuses the whole call before anything is
// made: a proxy entity (eWriteBlockFailed), an object of another drawing
// or one that is no entity (eInvalidInput). No reactor hears of it.
TEST_F(Wblock, RefusesWhatItCannotCopy)
{
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
    const OdDbObjectId proxyId = pModel->appendOdDbEntity(OdDbProxyEntity::createObject().get());
    const OdDbDatabasePtr pOther = m_host.createDatabase();

    struct Row
    {
        const char* why;
        OdDbObjectId id;
        OdResult expected;
    };
    const Row rows[] = {
        {"proxy entity", proxyId, eWriteBlockFailed},
        {"another drawing's entity", pOther->getLayerZeroId(), eInvalidInput},
        {"no entity", m_wallsId, eInvalidInput},
    };
    OdStaticRxObject<MappingRecorder> recorder;
    odrxEvent()->addReactor(&recorder);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        try {
            m_pDb->wblock(ids({m_lineId, row.id}), OdGePoint3d());
            ADD_FAILURE() << "no error";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), row.expected);
        }
    }
    odrxEvent()->removeReactor(&recorder);
    EXPECT_EQ(recorder.m_nCalls, 0);
}
