#include "KitWithDxfFolder.h"
#include "ObjectGroupsText.h"
#include "OdRxKitTestSupport.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb2dVertex.h>
#include <kit/OdDbAttribute.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbOwnedEntities.h>
#include <kit/OdDbRegAppTableRecord.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ObjectCopy : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        m_pDb = m_host.createDatabase();
        m_pModelSpace = space(m_pDb.get());
    }
    void TearDown() override
    {
        m_pModelSpace.release();
        m_pDb.release();
        KitWithDxfFolder::TearDown();
    }

    static OdDbBlockTableRecordPtr space(OdDbDatabase* pDb)
    {
        return OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    }

    OdDbObjectId addRecord(const OdDbObjectId& tableId, OdDbSymbolTableRecord* pRecord, const OdChar* name)
    {
        pRecord->setName(name);
        return OdDbSymbolTable::cast(tableId.openObject().get())->add(pRecord);
    }

    template <class T>
    static OdSmartPtr<T> copyOf(const OdDbObject* pObject)
    {
        return T::cast(pObject->clone().get());
    }

    void write(OdDbDatabase* pDb, const QString& file)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    // A 2D polyline of three vertices in model space.
    OdDb2dPolylinePtr polyline()
    {
        const OdDb2dPolylinePtr pPolyline = OdDb2dPolyline::createObject();
        m_pModelSpace->appendOdDbEntity(pPolyline.get());
        pPolyline->setElevation(1.5);
        pPolyline->setDefaultStartWidth(0.25);
        for (int i = 0; i < 3; ++i) {
            const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
            pVertex->setPosition(OdGePoint3d(i * 2.0, i % 2, 0));
            pVertex->setBulge(i == 0 ? 0.5 : 0.0);
            pPolyline->appendVertex(pVertex.get());
        }
        return pPolyline;
    }

    // A reference to a block "TAG" with two attributes.
    OdDbBlockReferencePtr reference()
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        const OdDbObjectId blockId = addRecord(m_pDb->getBlockTableId(), pBlock.get(), L"TAG");
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint({2, 1, 0});
        pBlock->appendOdDbEntity(pLine.get());
        const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
        pReference->setBlockTableRecord(blockId);
        m_pModelSpace->appendOdDbEntity(pReference.get());
        pReference->setPosition({10, 5, 0});
        for (const OdChar* tag : {L"NAME", L"SIZE"}) {
            const OdDbAttributePtr pAttribute = OdDbAttribute::createObject();
            pAttribute->setTag(tag);
            pAttribute->setTextString(OdString(tag) + L" value");
            pAttribute->setPosition({10, tag[0] == L'N' ? 4.0 : 3.0, 0});
            pReference->appendAttribute(pAttribute.get());
        }
        return pReference;
    }

    static std::vector<OdDbEntityPtr> ownedOf(const OdDbObject* pOwner)
    {
        return pOwner->ownedEntities()->entities();
    }

    OdDbDatabasePtr m_pDb;
    OdDbBlockTableRecordPtr m_pModelSpace;
};

} // namespace

// A copy is a new object of the same class outside any drawing, with every
// property, its geometry and its extended data; reactors and the extension
// dictionary are the source's own, and stay with it.
TEST_F(ObjectCopy, AClonedEntityHasTheSourcesPropertiesAndDataButNoIdentity)
{
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    const OdDbObjectId layerId = addRecord(m_pDb->getLayerTableId(), pLayer.get(), L"Walls");
    const OdDbRegAppTableRecordPtr pApp = OdRxObjectImpl<OdDbRegAppTableRecord>::createObject();
    addRecord(m_pDb->getRegAppTableId(), pApp.get(), L"VQ_APP");
    const OdDbCirclePtr pOther = OdDbCircle::createObject();
    m_pModelSpace->appendOdDbEntity(pOther.get());

    const OdDbLinePtr pLine = OdDbLine::createObject();
    m_pModelSpace->appendOdDbEntity(pLine.get());
    pLine->setStartPoint({1, 2, 3});
    pLine->setEndPoint({4, 5, 6});
    pLine->setThickness(0.5);
    pLine->setLayer(layerId);
    pLine->setLinetype(L"Continuous");
    pLine->setColorIndex(3);
    pLine->setTrueColor(0x102030);
    pLine->setTransparency(0x02000040);
    pLine->setLineWeight(OdDb::kLnWt050);
    pLine->setLinetypeScale(2.5);
    pLine->setVisibility(false);
    OdResBufPtr pXData = OdResBuf::newRb(1001);
    pXData->setString(L"VQ_APP");
    pXData->setNext(OdResBuf::newRb(1000).get());
    pXData->next()->setString(L"kept");
    pLine->setXData(pXData.get());
    pLine->addPersistentReactor(pOther->objectId());

    const OdDbLinePtr pCopy = copyOf<OdDbLine>(pLine.get());
    ASSERT_FALSE(pCopy.isNull());
    EXPECT_NE(pCopy.get(), pLine.get());
    EXPECT_TRUE(pCopy->objectId().isNull());
    EXPECT_TRUE(pCopy->ownerId().isNull());
    EXPECT_EQ(pCopy->database(), nullptr);
    EXPECT_TRUE(pCopy->getPersistentReactors().empty());
    EXPECT_EQ(pCopy->layerId(), layerId);
    EXPECT_EQ(pCopy->linetypeId(), pLine->linetypeId());
    EXPECT_EQ(pCopy->colorIndex(), 3);
    EXPECT_EQ(pCopy->trueColor(), 0x102030u);
    EXPECT_EQ(pCopy->transparency(), 0x02000040u);
    EXPECT_EQ(pCopy->lineWeight(), OdDb::kLnWt050);
    EXPECT_EQ(pCopy->linetypeScale(), 2.5);
    EXPECT_FALSE(pCopy->isVisible());
    EXPECT_EQ(pCopy->endPoint(), OdGePoint3d(4, 5, 6));
    EXPECT_EQ(pCopy->thickness(), 0.5);
    ASSERT_FALSE(pCopy->xData(L"VQ_APP").isNull());
    EXPECT_EQ(pCopy->xData(L"VQ_APP")->next()->getString(), OdString(L"kept"));

    // Appended, it gets a handle of its own and files as the source does,
    // but for the reactor.
    m_pModelSpace->appendOdDbEntity(pCopy.get());
    EXPECT_NE(pCopy->objectId(), pLine->objectId());
    EXPECT_EQ(pCopy->ownerId(), m_pModelSpace->objectId());
    pLine->removePersistentReactor(pOther->objectId());
    EXPECT_EQ(TqObjectGroupsText(pCopy.get(), m_pDb.get()), TqObjectGroupsText(pLine.get(), m_pDb.get()));
}

// Every kind the kit reads from other writers' files copies to the same
// groups, what it owns included; the copy shares no owned object with its
// source and carries no extension dictionary.
TEST_F(ObjectCopy, EveryKindOfOtherWritersFilesCopiesToTheSameGroups)
{
    makeFixtures("make_entity_fixtures.py", {QStringLiteral("make")});
    makeFixtures("make_annotation_fixtures.py");
    makeFixtures("make_reference_fixtures.py");
    int nCopied = 0;
    int nOwned = 0;
    for (const char* file : {"entities_r2018.dxf", "hatches_r2013.dxf", "dimensions_r2013.dxf",
                             "polylines_r2013.dxf", "references.dxf"}) {
        SCOPED_TRACE(file);
        const OdDbDatabasePtr pDb = m_host.readFile(OdString(path(file)));
        ASSERT_FALSE(pDb.isNull());
        for (const OdDbObjectId& id : space(pDb.get())->entityIds()) {
            const OdDbEntityPtr pSource = OdDbEntity::cast(id.openObject().get());
            SCOPED_TRACE(pSource->isA()->name().toUtf8() + " " + id.getHandle().ascii().toUtf8());
            const OdDbEntityPtr pCopy = copyOf<OdDbEntity>(pSource.get());
            ASSERT_FALSE(pCopy.isNull());
            EXPECT_EQ(pCopy->isA(), pSource->isA());
            EXPECT_TRUE(pCopy->objectId().isNull());
            EXPECT_TRUE(pCopy->extensionDictionary().isNull());
            EXPECT_EQ(TqObjectGroupsText(pCopy.get(), pDb.get()), TqObjectGroupsText(pSource.get(), pDb.get()));
            ++nCopied;
            if (!pSource->ownedEntities())
                continue;
            const std::vector<OdDbEntityPtr> sourceOwned = ownedOf(pSource.get());
            const std::vector<OdDbEntityPtr> copyOwned = ownedOf(pCopy.get());
            ASSERT_EQ(copyOwned.size(), sourceOwned.size());
            for (std::size_t i = 0; i < copyOwned.size(); ++i) {
                EXPECT_NE(copyOwned[i].get(), sourceOwned[i].get());
                EXPECT_TRUE(copyOwned[i]->objectId().isNull());
                EXPECT_EQ(TqObjectGroupsText(copyOwned[i].get(), pDb.get()), TqObjectGroupsText(sourceOwned[i].get(), pDb.get()));
                ++nOwned;
            }
        }
    }
    EXPECT_GT(nCopied, 30);
    EXPECT_GT(nOwned, 20) << "vertices, face records and attributes";
}

// Copies of a polyline with vertices and of a block reference with
// attributes, appended to model space, own new vertices and attributes:
// changing either side leaves the other, and the file keeps both.
TEST_F(ObjectCopy, CopiesOfComplexEntitiesOwnTheirPartsAndSaveToDxf)
{
    const OdDb2dPolylinePtr pPolyline = polyline();
    const OdDbBlockReferencePtr pReference = reference();
    const OdDb2dPolylinePtr pPolylineCopy = copyOf<OdDb2dPolyline>(pPolyline.get());
    const OdDbBlockReferencePtr pReferenceCopy = copyOf<OdDbBlockReference>(pReference.get());
    EXPECT_EQ(ownedOf(pPolylineCopy.get()).size(), 3u);
    EXPECT_EQ(ownedOf(pReferenceCopy.get()).size(), 2u);
    m_pModelSpace->appendOdDbEntity(pPolylineCopy.get());
    m_pModelSpace->appendOdDbEntity(pReferenceCopy.get());

    for (const auto& [pSource, pCopy] : {std::make_pair(OdDbEntityPtr(pPolyline), OdDbEntityPtr(pPolylineCopy)),
                                         std::make_pair(OdDbEntityPtr(pReference), OdDbEntityPtr(pReferenceCopy))}) {
        SCOPED_TRACE(pSource->isA()->name().toUtf8());
        const OdDbOwnedEntities& sourceOwned = *pSource->ownedEntities();
        const OdDbOwnedEntities& copyOwned = *pCopy->ownedEntities();
        ASSERT_EQ(copyOwned.count(), sourceOwned.count());
        EXPECT_TRUE(copyOwned.held().empty()) << "appended with their owner";
        EXPECT_FALSE(copyOwned.sequenceEndId().isNull());
        EXPECT_NE(copyOwned.sequenceEndId(), sourceOwned.sequenceEndId());
        for (std::size_t i = 0; i < copyOwned.count(); ++i) {
            EXPECT_NE(copyOwned.ids()[i], sourceOwned.ids()[i]);
            const OdDbObjectPtr pPart = copyOwned.ids()[i].openObject();
            EXPECT_EQ(pPart->ownerId(), pCopy->objectId());
            EXPECT_EQ(TqObjectGroupsText(pPart.get(), m_pDb.get()),
                      TqObjectGroupsText(sourceOwned.ids()[i].openObject().get(), m_pDb.get()));
        }
        EXPECT_EQ(TqObjectGroupsText(pCopy.get(), m_pDb.get()), TqObjectGroupsText(pSource.get(), m_pDb.get()));
    }

    const auto vertex = [](const OdDb2dPolyline* pOwner, int index) {
        return OdDb2dVertex::cast(pOwner->ownedEntities()->ids()[index].openObject(OdDb::kForWrite).get());
    };
    const auto attribute = [](const OdDbBlockReference* pOwner, int index) {
        return OdDbAttribute::cast(pOwner->ownedEntities()->ids()[index].openObject(OdDb::kForWrite).get());
    };
    vertex(pPolylineCopy.get(), 1)->setPosition({7, 7, 0});
    vertex(pPolyline.get(), 2)->setBulge(-0.25);
    attribute(pReferenceCopy.get(), 0)->setTextString(L"changed in the copy");
    pReference->setPosition({-3, -3, 0});
    EXPECT_EQ(vertex(pPolyline.get(), 1)->position(), OdGePoint3d(2, 1, 0));
    EXPECT_EQ(vertex(pPolylineCopy.get(), 2)->bulge(), 0.0);
    EXPECT_EQ(attribute(pReference.get(), 0)->textString(), OdString(L"NAME value"));
    EXPECT_EQ(pReferenceCopy->position(), OdGePoint3d(10, 5, 0));

    const QString file = path("copies.dxf");
    write(m_pDb.get(), file);
    const OdDbDatabasePtr pRead = m_host.readFile(OdString(file));
    ASSERT_FALSE(pRead.isNull());
    for (const OdDbEntity* pEntity : {static_cast<const OdDbEntity*>(pPolyline.get()),
                                      static_cast<const OdDbEntity*>(pPolylineCopy.get()),
                                      static_cast<const OdDbEntity*>(pReference.get()),
                                      static_cast<const OdDbEntity*>(pReferenceCopy.get())}) {
        SCOPED_TRACE(pEntity->objectId().getHandle().ascii().toUtf8());
        const OdDbEntityPtr pBack =
            OdDbEntity::cast(OdDbObjectId(pEntity->objectId().getHandle(), pRead.get()).openObject().get());
        ASSERT_FALSE(pBack.isNull());
        EXPECT_EQ(TqObjectGroupsText(pBack.get(), pRead.get()), TqObjectGroupsText(pEntity, m_pDb.get()));
        const OdDbOwnedEntities& written = *pEntity->ownedEntities();
        const OdDbOwnedEntities& read = *pBack->ownedEntities();
        ASSERT_EQ(read.count(), written.count());
        for (std::size_t i = 0; i < read.count(); ++i) {
            EXPECT_EQ(read.ids()[i].getHandle(), written.ids()[i].getHandle());
            EXPECT_EQ(TqObjectGroupsText(read.ids()[i].openObject().get(), pRead.get()),
                      TqObjectGroupsText(written.ids()[i].openObject().get(), m_pDb.get()));
        }
    }
}

// Appending a copy is one change with what it owns: undo takes all of it
// away, redo brings it back.
TEST_F(ObjectCopy, UndoingTheAppendOfACopyRemovesItWithItsParts)
{
    const OdDbBlockReferencePtr pReference = reference();
    m_pDb->startUndoRecord();
    const OdDbBlockReferencePtr pCopy = copyOf<OdDbBlockReference>(pReference.get());
    m_pModelSpace->appendOdDbEntity(pCopy.get());
    const std::vector<OdDbObjectId> parts = pCopy->ownedEntities()->ids();
    ASSERT_EQ(parts.size(), 2u);
    const std::size_t count = m_pModelSpace->entityIds().size();

    m_pDb->undo();
    EXPECT_TRUE(pCopy->isErased());
    for (const OdDbObjectId& id : parts)
        EXPECT_TRUE(id.isErased());
    EXPECT_FALSE(pReference->isErased());
    m_pDb->redo();
    EXPECT_FALSE(pCopy->isErased());
    for (const OdDbObjectId& id : parts)
        EXPECT_FALSE(id.isErased());
    EXPECT_EQ(m_pModelSpace->entityIds().size(), count);
}

// What a copy cannot honestly be is refused, naming the fault: another
// class's state, a target already in a drawing, an object that owns others
// the copy would have to share.
TEST_F(ObjectCopy, CopiesThatCannotBeHonestAreRefused)
{
    const OdDbLinePtr pLine = OdDbLine::createObject();
    m_pModelSpace->appendOdDbEntity(pLine.get());
    const OdDbCirclePtr pCircle = OdDbCircle::createObject();
    EXPECT_EQ(codeOf([&] { pCircle->copyFrom(pLine.get()); }), eNotThatKindOfClass);
    const OdDbLinePtr pInDrawing = OdDbLine::createObject();
    m_pModelSpace->appendOdDbEntity(pInDrawing.get());
    pLine->setThickness(3.0);
    EXPECT_EQ(codeOf([&] { pInDrawing->copyFrom(pLine.get()); }), eNotApplicable);
    EXPECT_EQ(pInDrawing->thickness(), 0.0);

    EXPECT_EQ(codeOf([&] { m_pModelSpace->clone(); }), eNotApplicable);
    EXPECT_EQ(codeOf([&] { m_pDb->getNamedObjectsDictionaryId().openObject()->clone(); }), eNotApplicable);
    const OdDbDictionaryPtr pEmpty = OdDbDictionary::createObject();
    EXPECT_EQ(codeOf([&] { pEmpty->clone(); }), eOk) << "owns nothing yet";
}
