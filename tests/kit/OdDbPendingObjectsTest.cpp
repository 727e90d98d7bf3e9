#include "KitWithDxfFolder.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbRegAppTableRecord.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdDbTextStyleTableRecord.h>
#include <kit/OdFileBuf.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Entities of a drawing read from DXF are built from their groups when
// first asked for. Whenever that is, the drawing must behave as if they
// had been built by the read itself.

namespace {

std::string text(const OdString& value)
{
    return value.toUtf8();
}

// Tells what a database's reactor hears, one line a notification.
class Heard : public OdDbDatabaseReactor
{
public:
    void objectAppended(const OdDbDatabase*, const OdDbObject*) override { lines.push_back("appended"); }
    void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override { lines.push_back("opened"); }
    void objectModified(const OdDbDatabase*, const OdDbObject*) override { lines.push_back("modified"); }
    void objectErased(const OdDbDatabase*, const OdDbObject*, bool) override { lines.push_back("erased"); }
    std::vector<std::string> lines;
};

OdDbObjectId addRecord(const OdDbObjectId& tableId, OdDbSymbolTableRecordPtr pRecord, const OdChar* name)
{
    pRecord->setName(name);
    return OdDbSymbolTable::cast(tableId.openObject().get())->add(pRecord.get());
}

class PendingObjects : public KitWithDxfFolder<>
{
protected:
    // A drawing of the kinds of entity that wait to be built, on two
    // layers, in model space, on the sheet and in a block, with a text
    // style and a block reference; and a line with extended data, which is
    // built by the read.
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        OdDbDatabasePtr pDb = m_host.createDatabase();
        const OdDbObjectId layerA =
            addRecord(pDb->getLayerTableId(), OdRxObjectImpl<OdDbLayerTableRecord>::createObject(), L"A");
        const OdDbObjectId layerB =
            addRecord(pDb->getLayerTableId(), OdRxObjectImpl<OdDbLayerTableRecord>::createObject(), L"B");
        const OdDbObjectId notes = addRecord(pDb->getTextStyleTableId(),
                                             OdRxObjectImpl<OdDbTextStyleTableRecord>::createObject(), L"NOTES");
        addRecord(pDb->getRegAppTableId(), OdRxObjectImpl<OdDbRegAppTableRecord>::createObject(), L"VQ_APP");
        OdDbBlockTableRecordPtr pMark = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
        const OdDbObjectId markId = addRecord(pDb->getBlockTableId(), pMark, L"MARK");

        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        const OdDbBlockTableRecordPtr pSheet =
            OdDbBlockTableRecord::cast(pDb->getPaperSpaceId().openObject().get());
        auto add = [](const OdDbBlockTableRecordPtr& pBlock, OdDbEntityPtr pEntity, const OdDbObjectId& layerId) {
            pBlock->appendOdDbEntity(pEntity.get());
            pEntity->setLayer(layerId);
            return pEntity->objectId().getHandle();
        };
        OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setStartPoint(OdGePoint3d(1.25, 2.5, 0.0));
        pLine->setEndPoint(OdGePoint3d(10.0 / 3.0, -7.0, 0.5));
        m_line = add(pModel, pLine, layerA);
        OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
        pCircle->setCenter(OdGePoint3d(5.0, 5.0, 0.0));
        pCircle->setRadius(2.0);
        m_circle = add(pModel, pCircle, layerB);
        pCircle->setColorIndex(3);
        OdDbTextPtr pText = OdRxObjectImpl<OdDbText>::createObject();
        pText->setPosition(OdGePoint3d(0.0, 1.0, 0.0));
        pText->setHeight(2.5);
        pText->setTextString(L"label \u00e9");
        m_text = add(pModel, pText, layerA);
        pText->setTextStyle(notes);
        OdDbBlockReferencePtr pInsert = OdRxObjectImpl<OdDbBlockReference>::createObject();
        pInsert->setBlockTableRecord(markId);
        pInsert->setPosition(OdGePoint3d(3.0, 4.0, 0.0));
        m_insert = add(pModel, pInsert, layerB);
        OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
        for (unsigned k = 0; k < 3; ++k)
            pPolyline->addVertexAt(k, OdGePoint2d(k, k * k));
        add(pModel, pPolyline, layerA);
        OdDbArcPtr pArc = OdRxObjectImpl<OdDbArc>::createObject();
        pArc->setRadius(1.5);
        pArc->setEndAngle(2.0);
        m_sheetArc = add(pSheet, pArc, layerA);
        OdDbPointPtr pPoint = OdRxObjectImpl<OdDbPoint>::createObject();
        m_blockPoint = add(pMark, pPoint, layerB);
        OdDbLinePtr pNoted = OdRxObjectImpl<OdDbLine>::createObject();
        m_noted = add(pModel, pNoted, layerA);
        OdResBufPtr pData = OdResBuf::newRb(1001);
        pData->setString(L"VQ_APP");
        OdResBufPtr pValue = OdResBuf::newRb(1000);
        pValue->setString(L"kept");
        pData->setNext(pValue.get());
        pNoted->setXData(pData.get());

        m_file = path("drawing.dxf");
        save(pDb.get(), m_file);
    }

    static void save(OdDbDatabase* pDb, const QString& file)
    {
        OdStreamBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    OdDbDatabasePtr open() { return m_host.readFile(OdString(m_file)); }

    // Every entity of the drawing's blocks, model space and sheet first.
    static std::vector<OdDbObjectId> entitiesOf(OdDbDatabase* pDb)
    {
        std::vector<OdDbObjectId> ids;
        const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
        for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbBlockTableRecordPtr pBlock =
                OdDbBlockTableRecord::cast(pIt->getRecordId().openObject().get());
            ids.insert(ids.end(), pBlock->entityIds().begin(), pBlock->entityIds().end());
        }
        return ids;
    }

    // The text of a file from its ENTITIES section on: the header, which
    // a save writes anew, left out.
    static std::string entitiesAndAfter(const QString& file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        const std::string all = in.readAll().toStdString();
        const std::size_t at = all.find("\nENTITIES\n");
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? std::string() : all.substr(at);
    }

    static OdDbObjectId recordNamed(const OdDbObjectId& tableId, const OdChar* name)
    {
        return OdDbSymbolTable::cast(tableId.openObject().get())->getAt(name);
    }

    QString m_file;
    // The entities' handles; ids of a drawing read are idIn it.
    static OdDbObjectId idIn(OdDbDatabase* pDb, const OdDbHandle& handle) { return OdDbObjectId(handle, pDb); }
    OdDbHandle m_line, m_circle, m_text, m_insert, m_sheetArc, m_blockPoint, m_noted;
};

} // namespace

TEST_F(PendingObjects, EntitiesFirstOpenedAfterTheReadAreWhatTheReadGaveAndSaveAsTheyDid)
{
    // Saved untouched, every entity goes back as read.
    OdDbDatabasePtr pUntouched = open();
    save(pUntouched.get(), path("untouched.dxf"));
    EXPECT_EQ(entitiesAndAfter(path("untouched.dxf")), entitiesAndAfter(m_file));

    // Opened one by one, each is one object that stays, on its own layer
    // and in its own block, and, written from what it was built into,
    // gives the very groups the drawing it was read from wrote.
    OdDbDatabasePtr pDb = open();
    const std::vector<OdDbObjectId> ids = entitiesOf(pDb.get());
    ASSERT_EQ(ids.size(), 8u);
    for (const OdDbObjectId& id : ids) {
        EXPECT_TRUE(id.isValid());
        EXPECT_FALSE(id.isErased());
    }
    for (const OdDbObjectId& id : ids) {
        const OdDbObjectPtr pObject = id.openObject();
        ASSERT_FALSE(pObject.isNull()) << text(id.getHandle().ascii());
        EXPECT_EQ(id.openObject().get(), pObject.get()) << "built once";
        EXPECT_EQ(pObject->objectId(), id);
        EXPECT_FALSE(pObject->isModified());
    }
    EXPECT_EQ(OdDbEntity::cast(idIn(pDb.get(), m_line).safeOpenObject().get())->layer(), OdString(L"A"));
    EXPECT_EQ(OdDbEntity::cast(idIn(pDb.get(), m_circle).safeOpenObject().get())->colorIndex(), 3);
    EXPECT_EQ(OdDbText::cast(idIn(pDb.get(), m_text).safeOpenObject().get())->textString(), OdString(L"label \u00e9"));
    EXPECT_EQ(idIn(pDb.get(), m_sheetArc).safeOpenObject()->ownerId(), pDb->getPaperSpaceId());
    EXPECT_EQ(OdDbBlockReference::cast(idIn(pDb.get(), m_insert).safeOpenObject().get())->blockTableRecord(),
              idIn(pDb.get(), m_blockPoint).safeOpenObject()->ownerId());
    save(pDb.get(), path("opened.dxf"));
    EXPECT_EQ(entitiesAndAfter(path("opened.dxf")), entitiesAndAfter(m_file));

    for (const OdDbObjectId& id : ids)
        id.safeOpenObject()->assertWriteEnabled(false, true);
    save(pDb.get(), path("changed.dxf"));
    EXPECT_EQ(entitiesAndAfter(path("changed.dxf")), entitiesAndAfter(m_file));
}

// Saving a drawing as it was read keeps the extents its file gave, so the
// save builds none of the entities still waiting; once the drawing is
// modified, the save measures it again.
TEST_F(PendingObjects, SavingADrawingAsReadBuildsNothingAndKeepsItsExtents)
{
    OdDbDatabasePtr pDb = open();
    const OdGePoint3d min = pDb->headerValue(L"EXTMIN")->getPoint3d();
    const OdGePoint3d max = pDb->headerValue(L"EXTMAX")->getPoint3d();
    ASSERT_TRUE(OdGeExtents3d(min, max).isValidExtents());
    save(pDb.get(), path("untouched.dxf"));
    for (const OdDbHandle& handle : {m_line, m_circle, m_text, m_insert, m_sheetArc, m_blockPoint})
        EXPECT_FALSE(idIn(pDb.get(), handle).isBuilt()) << text(handle.ascii());
    OdDbDatabasePtr pSaved = m_host.readFile(OdString(path("untouched.dxf")));
    EXPECT_EQ(pSaved->headerValue(L"EXTMIN")->getPoint3d(), min);
    EXPECT_EQ(pSaved->headerValue(L"EXTMAX")->getPoint3d(), max);

    // The circle, of radius 2, moved far out.
    OdDbCircle::cast(idIn(pDb.get(), m_circle).safeOpenObject(OdDb::kForWrite).get())
        ->setCenter(OdGePoint3d(100.0, 50.0, 0.0));
    save(pDb.get(), path("changed.dxf"));
    pSaved = m_host.readFile(OdString(path("changed.dxf")));
    EXPECT_EQ(pSaved->headerValue(L"EXTMAX")->getPoint3d(), OdGePoint3d(102.0, 52.0, 0.5));
}

TEST_F(PendingObjects, EntitiesKeepTheirRecordsWhenTheRecordsAreRenamedOrErasedBeforeTheyAreOpened)
{
    OdDbDatabasePtr pDb = open();
    const OdDbObjectId layerA = recordNamed(pDb->getLayerTableId(), L"A");
    const OdDbObjectId layerB = recordNamed(pDb->getLayerTableId(), L"B");
    const OdDbObjectId notes = recordNamed(pDb->getTextStyleTableId(), L"NOTES");
    const OdDbObjectId mark = recordNamed(pDb->getBlockTableId(), L"MARK");
    ASSERT_FALSE(layerA.isNull() || layerB.isNull() || notes.isNull() || mark.isNull());

    OdDbSymbolTableRecord::cast(layerA.safeOpenObject().get())->setName(L"A renamed");
    OdDbSymbolTableRecord::cast(notes.safeOpenObject().get())->setName(L"NOTES renamed");
    OdDbSymbolTableRecord::cast(mark.safeOpenObject().get())->setName(L"MARK renamed");
    layerB.safeOpenObject()->erase();

    EXPECT_EQ(OdDbEntity::cast(idIn(pDb.get(), m_line).safeOpenObject().get())->layerId(), layerA);
    EXPECT_EQ(OdDbEntity::cast(idIn(pDb.get(), m_circle).safeOpenObject().get())->layerId(), layerB);
    EXPECT_EQ(OdDbText::cast(idIn(pDb.get(), m_text).safeOpenObject().get())->textStyle(), notes);
    EXPECT_EQ(OdDbBlockReference::cast(idIn(pDb.get(), m_insert).safeOpenObject().get())->blockTableRecord(), mark);
    for (const OdChar* old : {L"A", L"B"})
        EXPECT_TRUE(recordNamed(pDb->getLayerTableId(), old).isNull()) << "no layer made for " << text(old);
    EXPECT_TRUE(recordNamed(pDb->getTextStyleTableId(), L"NOTES").isNull());
    EXPECT_TRUE(recordNamed(pDb->getBlockTableId(), L"MARK").isNull());
}

TEST_F(PendingObjects, BuildingAnEntityChangesNothingAndTellsNoOneWhileChangingItDoesBoth)
{
    OdDbDatabasePtr pDb = open();
    OdStaticRxObject<Heard> heard;
    pDb->addReactor(&heard);
    ASSERT_FALSE(pDb->isModified());
    ASSERT_FALSE(pDb->hasUndo());

    for (const OdDbObjectId& id : entitiesOf(pDb.get()))
        id.safeOpenObject();
    EXPECT_TRUE(heard.lines.empty()) << heard.lines.front();
    EXPECT_FALSE(pDb->isModified());
    EXPECT_FALSE(pDb->hasUndo());

    // The first change of an entity built late is undone like any other.
    pDb->startUndoRecord();
    OdDbEntity::cast(idIn(pDb.get(), m_circle).safeOpenObject().get())->setColorIndex(5);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"opened", "modified"}));
    EXPECT_TRUE(pDb->isModified());
    pDb->undo();
    EXPECT_EQ(OdDbEntity::cast(idIn(pDb.get(), m_circle).safeOpenObject().get())->colorIndex(), 3);
    pDb->removeReactor(&heard);
}

// A walk that wants only some kinds of entity tells them without opening
// them: the class of an entity waiting to be built is its own, and asking
// for it builds nothing; the null id, a handle that names nothing and an
// erased object answer as the kit's other questions of an id do.
TEST_F(PendingObjects, AnEntitysClassIsToldWithoutBuildingIt)
{
    OdDbDatabasePtr pDb = open();
    struct Row
    {
        OdDbHandle handle;
        OdRxClass* pClass;
        bool builtByTheRead;
    };
    const Row rows[] = {
        {m_line, OdDbLine::desc(), false},          {m_circle, OdDbCircle::desc(), false},
        {m_text, OdDbText::desc(), false},          {m_insert, OdDbBlockReference::desc(), false},
        {m_sheetArc, OdDbArc::desc(), false},       {m_blockPoint, OdDbPoint::desc(), false},
        {m_noted, OdDbLine::desc(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(text(row.handle.ascii()));
        const OdDbObjectId id = idIn(pDb.get(), row.handle);
        EXPECT_EQ(id.objectClass(), row.pClass);
        EXPECT_EQ(id.isBuilt(), row.builtByTheRead);
    }
    for (const Row& row : rows) {
        const OdDbObjectId id = idIn(pDb.get(), row.handle);
        ASSERT_FALSE(id.openObject().isNull());
        EXPECT_TRUE(id.isBuilt());
        EXPECT_EQ(id.objectClass(), row.pClass) << "the same once built";
    }

    EXPECT_EQ(OdDbObjectId().objectClass(), nullptr);
    EXPECT_FALSE(OdDbObjectId().isBuilt());
    const OdDbObjectId nothing = idIn(pDb.get(), OdDbHandle(0xFFFFFF));
    EXPECT_EQ(nothing.objectClass(), nullptr);
    EXPECT_FALSE(nothing.isBuilt());
    const OdDbObjectId erased = idIn(pDb.get(), m_circle);
    erased.safeOpenObject()->erase();
    EXPECT_EQ(erased.objectClass(), OdDbCircle::desc()) << "erased, it is still there";
}
