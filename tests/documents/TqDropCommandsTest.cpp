#include "support/TqBuiltInCommandsFixture.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <kernel/TqIncrementalTimer.h>
#include <kernel/TqIncrementalTimerManager.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdDbRasterImageDef.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// The commands a file dropped on a drawing sends, and the timing counters
// the window's key asks for, run as the window sends them: each word one
// string of a raw chain into the document.
class TqDropCommandsTest : public TqBuiltInCommandsFixture
{
protected:
    static OdDbDictionaryPtr ImageDictionary(OdDbDatabase* pDb)
    {
        const OdDbDictionaryPtr pRoot = OdDbDictionary::cast(
            pDb->getNamedObjectsDictionaryId().safeOpenObject().get());
        return OdDbDictionary::cast(pRoot->getAt(L"ACAD_IMAGE_DICT", OdDb::kForRead).get());
    }

    static OdDbObjectId BlockId(OdDbDatabase* pDb, const QString& name)
    {
        return OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject().get())
            ->getAt(OdString(name));
    }

    QString WriteImage(const char* name, int width, int height)
    {
        const QString path = Path(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }

    QString WriteText(const char* name, const QByteArray& content)
    {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
        return path;
    }

    // A drawing file with one line, from (1, 2) to (3, 4), on layer Walls.
    QString WriteDrawingWithLine(const char* name)
    {
        CTqDocumentImpl* pSource = NewDrawing();
        EXPECT_NE(pSource, nullptr);
        OdDbDatabase* pDb = DatabaseOf(pSource);
        const OdDbLayerTableRecordPtr pLayer = OdRxObjectImpl<OdDbLayerTableRecord>::createObject();
        pLayer->setName(L"Walls");
        const OdDbObjectId layerId =
            OdDbSymbolTable::cast(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite).get())
                ->add(pLayer.get());
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setDatabaseDefaults(pDb);
        pLine->setStartPoint(OdGePoint3d(1.0, 2.0, 0.0));
        pLine->setEndPoint(OdGePoint3d(3.0, 4.0, 0.0));
        pLine->setLayer(layerId);
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pLine.get());
        const QString path = Path(name);
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        return path;
    }
};

} // namespace

// A dropped picture becomes an image entity at the origin, one unit per
// pixel, whose definition keeps the file's absolute path and pixel size;
// a second one of the same name gets a definition of its own.
TEST_F(TqDropCommandsTest, EditImageAttachesThePictureAtTheOrigin)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    const QString path = WriteImage("site plan.png", 3, 2);
    TakeLines();

    SendWords(pDocument, {"_EDITIMAGE", "_Attach", path});
    SendWords(pDocument, {"_EDITIMAGE", "attach", path});
    EXPECT_EQ(TakeLines(), QStringList());

    const std::vector<OdDbEntityPtr> entities = ModelEntities(pDb);
    ASSERT_EQ(entities.size(), 2u);
    const OdDbDictionaryPtr pImages = ImageDictionary(pDb);
    ASSERT_FALSE(pImages.isNull());
    EXPECT_EQ(pImages->numEntries(), 2u);
    EXPECT_TRUE(pImages->has(OdString(L"site plan")));
    EXPECT_TRUE(pImages->has(OdString(L"site plan2")));

    const OdDbRasterImagePtr pImage = OdDbRasterImage::cast(entities.front().get());
    ASSERT_FALSE(pImage.isNull());
    OdGePoint3dArray frame;
    pImage->getVertices(frame);
    const std::vector<OdGePoint3d> expected = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    ASSERT_EQ(frame.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(frame[static_cast<unsigned>(i)].isEqualTo(expected[i])) << i;
    const OdDbRasterImageDefPtr pDefinition =
        OdDbRasterImageDef::cast(pImage->imageDefId().openObject().get());
    ASSERT_FALSE(pDefinition.isNull());
    EXPECT_EQ(pDefinition->sourceFileName().toQString(), path);
    EXPECT_EQ(pDefinition->size().x, 3.0);
    EXPECT_EQ(pDefinition->size().y, 2.0);
    EXPECT_NE(OdDbRasterImage::cast(entities.back().get())->imageDefId(), pImage->imageDefId());
}

// What cannot be attached is said once, and the drawing keeps no image,
// no definition and no dictionary made on the way.
TEST_F(TqDropCommandsTest, EditImageRefusesWhatItCannotAttachAndAddsNothing)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    const QString missing = Path("gone.png");
    const QString notAnImage = WriteText("notes.png", "no picture here\n");
    const QString picture = WriteImage("ok.png", 2, 2);
    TakeLines();

    struct Row
    {
        const char* why;
        QStringList words;
        QString said;
    };
    const Row rows[] = {
        {"a missing file", {"_EDITIMAGE", "_Attach", missing},
         "The image file \"" + missing + "\" was not found; no image was attached."},
        {"a file that is no image", {"_EDITIMAGE", "_Attach", notAnImage},
         "\"" + notAnImage + "\" is no image that can be read; no image was attached."},
        {"an option the command does not have", {"_EDITIMAGE", "_Detach", picture},
         "Unknown option \"_Detach\"; no image was attached."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SendWords(pDocument, row.words);
        const QStringList said = TakeLines();
        EXPECT_TRUE(said.contains(row.said)) << said.join('|').toStdString();
        EXPECT_TRUE(ModelEntities(pDb).empty());
        EXPECT_TRUE(ImageDictionary(pDb).isNull());
    }
}

// DGN underlays are refused by name; the path is taken as the command's
// answer, not run as a command, and the drawing stays as it was.
TEST_F(TqDropCommandsTest, AttachDgnIsRefusedNamingDgn)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    const QString path = WriteText("survey.dgn", "not read\n");
    const bool bModifiedBefore = pDb->isModified();
    TakeLines();

    SendWords(pDocument, {"_-ATTACHDGN", path});
    const QStringList said = TakeLines();
    EXPECT_TRUE(said.contains("DGN underlays cannot be attached; \"" + path + "\" was not attached."))
        << said.join('|').toStdString();
    EXPECT_TRUE(ModelEntities(pDb).empty());
    EXPECT_EQ(pDb->isModified(), bModifiedBefore);
}

// A dropped drawing becomes a block named after its file, holding its
// model space with the layers it uses, referenced at the origin; a second
// drop of the same name inserts that block again and says so.
TEST_F(TqDropCommandsTest, InsertBlockInsertsTheDrawingAsABlockAtTheOrigin)
{
    const QString path = WriteDrawingWithLine("plan.DXF");
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    TakeLines();

    SendWords(pDocument, {"_-INSERTBLOCK", path});
    EXPECT_EQ(TakeLines(), QStringList());

    const OdDbObjectId blockId = BlockId(pDb, "plan");
    ASSERT_FALSE(blockId.isNull());
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(blockId.safeOpenObject().get());
    ASSERT_EQ(pBlock->entityIds().size(), 1u);
    const OdDbLinePtr pLine = OdDbLine::cast(pBlock->entityIds().front().openObject().get());
    ASSERT_FALSE(pLine.isNull());
    EXPECT_TRUE(pLine->startPoint().isEqualTo(OdGePoint3d(1.0, 2.0, 0.0)));
    EXPECT_TRUE(pLine->endPoint().isEqualTo(OdGePoint3d(3.0, 4.0, 0.0)));
    EXPECT_EQ(pLine->database(), pDb);
    EXPECT_EQ(OdDbSymbolTableRecord::nameOf(pLine->layerId()).toQString(), "Walls");

    std::vector<OdDbEntityPtr> entities = ModelEntities(pDb);
    ASSERT_EQ(entities.size(), 1u);
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(entities.front().get());
    ASSERT_FALSE(pReference.isNull());
    EXPECT_EQ(pReference->blockTableRecord(), blockId);
    EXPECT_TRUE(pReference->position().isEqualTo(OdGePoint3d(0.0, 0.0, 0.0)));

    SendWords(pDocument, {"_-INSERTBLOCK", path});
    EXPECT_EQ(TakeLines(),
              QStringList{"The drawing has a block \"plan\" already; that block was inserted."});
    entities = ModelEntities(pDb);
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(OdDbBlockReference::cast(entities.back().get())->blockTableRecord(), blockId);
}

// A file that cannot become a block is refused with the reason, and the
// drawing gets neither a block nor a reference.
TEST_F(TqDropCommandsTest, InsertBlockRefusesWhatItCannotReadAndChangesNothing)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    const QString missing = Path("gone.dxf");
    const QString damaged = WriteText("damaged.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n");
    const QString badName = WriteDrawingWithLine("a;b.dxf");
    TakeLines();

    struct Row
    {
        const char* why;
        QString path;
        QString block;
        QString saidStart;
    };
    const Row rows[] = {
        {"a missing file", missing, "gone",
         "The file \"" + missing + "\" was not found; nothing was inserted."},
        {"a file the reader refuses", damaged, "damaged",
         "\"" + damaged + "\" could not be read; nothing was inserted."},
        {"a base name no block can have", badName, "a;b",
         "\"a;b\" cannot name a block; nothing was inserted."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SendWords(pDocument, {"_-INSERTBLOCK", row.path});
        const QStringList said = TakeLines();
        EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                                [&row](const QString& line) { return line.startsWith(row.saidStart); }))
            << said.join('|').toStdString();
        EXPECT_TRUE(ModelEntities(pDb).empty());
        EXPECT_TRUE(BlockId(pDb, row.block).isNull());
    }
}

// The counters: one line per timer that completed a scope; with none, a
// line that says so; a wrong option shows nothing.
TEST_F(TqDropCommandsTest, StatisticsShowsTheTimersCountersOneLineEach)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqIncrementalTimerManager::resetAll();
    TakeLines();

    SendWords(pDocument, {"_STATISTICS", "_COUNTERS", "_SHOW"});
    EXPECT_EQ(TakeLines(), QStringList{"No timer has counted anything yet."});

    for (const char* name : {"drop.alpha", "drop.beta"}) {
        CTqIncrementalTimer* pTimer = CTqIncrementalTimerManager::getTimer(name, true, true);
        ASSERT_TRUE(pTimer->Begin());
        pTimer->End(2000000);
    }
    SendWords(pDocument, {"_STATISTICS", "_COUNTERS", "_SHOW"});
    const QStringList said = TakeLines();
    ASSERT_EQ(said.size(), 2) << said.join('|').toStdString();
    EXPECT_TRUE(said[0].startsWith("drop.alpha: 1 x, total 0.002000 s")) << said[0].toStdString();
    EXPECT_TRUE(said[1].startsWith("drop.beta: 1 x, total 0.002000 s")) << said[1].toStdString();

    struct Row
    {
        const char* why;
        QStringList words;
        QString said;
    };
    const Row rows[] = {
        {"not the counters", {"_STATISTICS", "_TIMES"},
         "Unknown option \"_TIMES\"; nothing is shown."},
        {"not to show", {"_STATISTICS", "_COUNTERS", "_HIDE"},
         "Unknown option \"_HIDE\"; nothing is shown."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SendWords(pDocument, row.words);
        EXPECT_EQ(TakeLines(), QStringList{row.said});
    }
    CTqIncrementalTimerManager::resetAll();
}
