#include "TqHostAppServicesFixture.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"

#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <settings/TqFileLocationVariables.h>

#include <kit/OdDbAttribute.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbProxyObject.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbTableStyle.h>
#include <kit/OdDbText.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {


// The kit started with the program's services; drawings are made in
// memory, written to DXF in a temporary folder and opened through the host
// services' readFile, as the open command does.
class OpenRepairs : public HostAppServices
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        HostAppServices::SetUp();
    }

    void TearDown() override
    {
        HostAppServices::TearDown();
        if (HasFailure())
            m_dir.setAutoRemove(false);
    }

    // A drawing with the kit's default contents and nothing repaired.
    static OdDbDatabasePtr BareDrawing()
    {
        OdDbDatabasePtr pDb = OdRxObjectImpl<OdDbDatabase>::createObject();
        pDb->initialize();
        return pDb;
    }

    QString Write(OdDbDatabase* pDb, const char* name)
    {
        const QString path = m_dir.filePath(QString::fromUtf8(name));
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        return path;
    }

    OdDbDatabasePtr Open(const QString& path)
    {
        OdDbDatabasePtr pDb = m_pHost->readFile(OdString(path));
        EXPECT_FALSE(pDb.isNull()) << path.toStdString();
        EXPECT_TRUE(m_hub.m_boxes.empty()) << m_hub.m_boxes.front().toStdString();
        return pDb;
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static OdDbDictionaryPtr TableStyles(OdDbDatabase* pDb)
    {
        const OdDbDictionaryPtr pRoot =
            OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
        return OdDbDictionary::cast(pRoot->getAt(L"ACAD_TABLESTYLE").openObject().get());
    }

    static OdString CurrentTableStyle(OdDbDatabase* pDb)
    {
        return pDb->headerValue(L"CTABLESTYLE")->getString();
    }

    static void SetText(OdDbDatabase* pDb, const OdChar* name, const OdString& value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
        pValue->setString(value);
        pDb->setHeaderValue(name, pValue.get());
    }

    static OdDbBlockTableRecordPtr Block(const OdDbObjectId& id)
    {
        return OdDbBlockTableRecord::cast(id.openObject().get());
    }

    QTemporaryDir m_dir;
};

OdDbTextPtr MakeText(const OdString& text, OdInt16 horizontal, OdInt16 vertical,
                     const OdGePoint3d& alignmentPoint)
{
    OdDbTextPtr pText = OdDbText::createObject();
    pText->setTextString(text);
    pText->setHeight(1.0);
    pText->setHorizontalMode(horizontal);
    pText->setVerticalMode(vertical);
    // Another program may write the alignment point into both places.
    pText->setPosition(alignmentPoint);
    pText->setAlignmentPoint(alignmentPoint);
    return pText;
}

// The width the kit estimates for a text of n glyphs, height 1, factor 1.
double EstimatedWidth(int glyphs)
{
    return glyphs * 0.8;
}

} // namespace

// Texts that name an alignment point are placed from it after a DXF read,
// attributes of block references too; texts of anonymous blocks, aligned
// and fit texts are left as written, and the drawing does not count as
// changed or hold anything to undo.
TEST_F(OpenRepairs, DxfTextsArePlacedFromTheirAlignmentPoints)
{
    struct Row
    {
        const char* why;
        OdInt16 horizontal;
        OdInt16 vertical;
        OdGePoint3d expected;   // the position after opening, for "ABCD" at (10, 5)
    };
    const double w = EstimatedWidth(4);
    const Row rows[] = {
        {"centre on the base line", 1, 0, OdGePoint3d(10.0 - w / 2.0, 5.0, 0.0)},
        {"right on the base line", 2, 0, OdGePoint3d(10.0 - w, 5.0, 0.0)},
        {"middle: centred both ways", 4, 0, OdGePoint3d(10.0 - w / 2.0, 4.5, 0.0)},
        {"top centre: the vertical mode survives the file", 1, 3,
         OdGePoint3d(10.0 - w / 2.0, 4.0, 0.0)},
        {"bottom left: above the descent", 0, 1, OdGePoint3d(10.0, 5.0 + 1.0 / 3.0, 0.0)},
        {"aligned: both points are the writer's", 3, 0, OdGePoint3d(10.0, 5.0, 0.0)},
    };
    OdDbDatabasePtr pDb = BareDrawing();
    OdDbBlockTableRecordPtr pModel = Block(pDb->getModelSpaceId());
    std::vector<OdDbObjectId> ids;
    for (const Row& row : rows)
        ids.push_back(pModel->appendOdDbEntity(
            MakeText(L"ABCD", row.horizontal, row.vertical, OdGePoint3d(10.0, 5.0, 0.0)).get()));
    // Left on the base line: the alignment point follows the position.
    OdDbTextPtr pLeft = MakeText(L"AB", 0, 0, OdGePoint3d(1.0, 2.0, 0.0));
    pLeft->setAlignmentPoint(OdGePoint3d(7.0, 7.0, 0.0));
    const OdDbObjectId leftId = pModel->appendOdDbEntity(pLeft.get());

    // An attribute of a reference, centred; "%%d" is one glyph.
    const OdDbObjectId doorId = [&] {
        OdDbBlockTableRecordPtr pDoor = OdDbBlockTableRecord::createObject();
        pDoor->setName(L"DOOR");
        return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pDoor.get());
    }();
    OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(doorId);
    pModel->appendOdDbEntity(pReference.get());
    OdDbAttributePtr pAttribute = OdDbAttribute::createObject();
    pAttribute->setTag(L"ANGLE");
    pAttribute->setTextString(L"90%%d");
    pAttribute->setHeight(1.0);
    pAttribute->setHorizontalMode(1);
    pAttribute->setAlignmentPoint(OdGePoint3d(0.0, 0.0, 0.0));
    pReference->appendAttribute(pAttribute.get());

    // A centred text of an anonymous block (a dimension's picture) stays.
    OdDbBlockTableRecordPtr pAnonymous = OdDbBlockTableRecord::createObject();
    pAnonymous->setName(L"*D1");
    pAnonymous->setFlags(1);
    OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pAnonymous.get());
    const OdDbObjectId anonymousTextId = pAnonymous->appendOdDbEntity(
        MakeText(L"ABCD", 1, 0, OdGePoint3d(3.0, 3.0, 0.0)).get());

    const OdDbDatabasePtr pOpened = Open(Write(pDb.get(), "texts.dxf"));
    ASSERT_FALSE(pOpened.isNull());
    auto textOf = [&pOpened](const OdDbObjectId& id) {
        return OdDbText::cast(OdDbObjectId(id.getHandle(), pOpened.get()).openObject().get());
    };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(rows[i].why);
        const OdDbTextPtr pText = textOf(ids[i]);
        ASSERT_FALSE(pText.isNull());
        EXPECT_EQ(pText->verticalMode(), rows[i].vertical);
        EXPECT_TRUE(pText->position().isEqualTo(rows[i].expected))
            << pText->position().x << ", " << pText->position().y;
        EXPECT_TRUE(pText->alignmentPoint().isEqualTo(OdGePoint3d(10.0, 5.0, 0.0)));
    }
    EXPECT_TRUE(textOf(leftId)->alignmentPoint().isEqualTo(OdGePoint3d(1.0, 2.0, 0.0)));
    EXPECT_TRUE(textOf(anonymousTextId)->position().isEqualTo(OdGePoint3d(3.0, 3.0, 0.0)));

    const OdDbBlockReferencePtr pOpenedReference = OdDbBlockReference::cast(
        OdDbObjectId(pReference->objectId().getHandle(), pOpened.get()).openObject().get());
    ASSERT_FALSE(pOpenedReference.isNull());
    OdDbObjectIteratorPtr pAttributes = pOpenedReference->attributeIterator();
    ASSERT_FALSE(pAttributes->done());
    const OdDbAttributePtr pOpenedAttribute = OdDbAttribute::cast(pAttributes->entity().get());
    EXPECT_TRUE(pOpenedAttribute->position().isEqualTo(
        OdGePoint3d(-EstimatedWidth(3) / 2.0, 0.0, 0.0)));

    EXPECT_FALSE(pOpened->hasUndo());
    EXPECT_FALSE(pOpened->isUndoRecordingDisabled());
}

// The repair touches only what it moves: a text or attribute whose points
// already agree is not changed, and the entities that are no texts are not
// even built (the read leaves most of them to be built when first opened).
TEST_F(OpenRepairs, OnlyTheTextsThatDisagreeAreChangedAndNothingElseIsOpened)
{
    OdDbDatabasePtr pDb = BareDrawing();
    OdDbBlockTableRecordPtr pModel = Block(pDb->getModelSpaceId());
    const double w = EstimatedWidth(4);
    struct Row
    {
        const char* why;
        OdInt16 horizontal;
        OdGePoint3d position;       // as written; the alignment point is (10, 5)
        bool changes;
    };
    const Row rows[] = {
        {"centred, position at the alignment point", 1, OdGePoint3d(10.0, 5.0, 0.0), true},
        {"centred, already placed", 1, OdGePoint3d(10.0 - w / 2.0, 5.0, 0.0), false},
        {"right, already placed", 2, OdGePoint3d(10.0 - w, 5.0, 0.0), false},
        {"left, the alignment point elsewhere", 0, OdGePoint3d(1.0, 2.0, 0.0), true},
        {"left, both points the same", 0, OdGePoint3d(10.0, 5.0, 0.0), false},
        {"fit: the writer's points", 5, OdGePoint3d(1.0, 2.0, 0.0), false},
    };
    std::vector<OdDbObjectId> textIds;
    for (const Row& row : rows) {
        OdDbTextPtr pText = MakeText(L"ABCD", row.horizontal, 0, OdGePoint3d(10.0, 5.0, 0.0));
        pText->setPosition(row.position);
        textIds.push_back(pModel->appendOdDbEntity(pText.get()));
    }
    std::vector<OdDbObjectId> otherIds;
    for (int i = 0; i < 3; ++i) {
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(i + 1.0, 0.0, 0.0));
        otherIds.push_back(pModel->appendOdDbEntity(pLine.get()));
    }
    const OdDbObjectId doorId = [&] {
        OdDbBlockTableRecordPtr pDoor = OdDbBlockTableRecord::createObject();
        pDoor->setName(L"DOOR");
        return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pDoor.get());
    }();
    OdDbBlockReferencePtr pBare = OdDbBlockReference::createObject();
    pBare->setBlockTableRecord(doorId);
    otherIds.push_back(pModel->appendOdDbEntity(pBare.get()));
    // A reference with one attribute to move and one placed already.
    OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(doorId);
    pModel->appendOdDbEntity(pReference.get());
    std::vector<OdDbObjectId> attributeIds;
    for (const double x : {0.0, -w / 2.0}) {
        OdDbAttributePtr pAttribute = OdDbAttribute::createObject();
        pAttribute->setTag(x == 0.0 ? L"MOVES" : L"STAYS");
        pAttribute->setTextString(L"ABCD");
        pAttribute->setHeight(1.0);
        pAttribute->setHorizontalMode(1);
        pAttribute->setAlignmentPoint(OdGePoint3d(0.0, 0.0, 0.0));
        pAttribute->setPosition(OdGePoint3d(x, 0.0, 0.0));
        attributeIds.push_back(pReference->appendAttribute(pAttribute.get()));
    }

    const OdDbDatabasePtr pOpened = Open(Write(pDb.get(), "some-texts.dxf"));
    ASSERT_FALSE(pOpened.isNull());
    auto opened = [&pOpened](const OdDbObjectId& id) { return OdDbObjectId(id.getHandle(), pOpened.get()); };
    for (const OdDbObjectId& id : otherIds) {
        SCOPED_TRACE(opened(id).getHandle().ascii().toUtf8());
        EXPECT_TRUE(opened(id).isValid());
        EXPECT_FALSE(opened(id).isBuilt()) << "no text: not opened";
    }
    for (std::size_t i = 0; i < textIds.size(); ++i) {
        SCOPED_TRACE(rows[i].why);
        const OdDbTextPtr pText = OdDbText::cast(opened(textIds[i]).openObject().get());
        ASSERT_FALSE(pText.isNull());
        EXPECT_EQ(pText->isModified(), rows[i].changes);
        EXPECT_FALSE(pText->needsAlignmentAdjustment());
    }
    for (std::size_t i = 0; i < attributeIds.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "the attribute that moves" : "the attribute placed already");
        const OdDbAttributePtr pAttribute = OdDbAttribute::cast(opened(attributeIds[i]).openObject().get());
        ASSERT_FALSE(pAttribute.isNull());
        EXPECT_EQ(pAttribute->isModified(), i == 0);
        EXPECT_TRUE(pAttribute->position().isEqualTo(OdGePoint3d(-w / 2.0, 0.0, 0.0)));
    }
    EXPECT_FALSE(pOpened->isModified());
    EXPECT_FALSE(pOpened->hasUndo());
}

// The one "*ACTIVE" record of model space covers the window again.
TEST_F(OpenRepairs, TheSingleActiveModelViewportCoversTheWindowAgain)
{
    OdDbDatabasePtr pDb = BareDrawing();
    OdDbViewportTableRecordPtr pActive =
        OdDbViewportTableRecord::cast(pDb->getActiveViewportId().openObject().get());
    ASSERT_FALSE(pActive.isNull());
    pActive->setLowerLeftCorner(OdGePoint2d(0.0, 0.1));
    pActive->setUpperRightCorner(OdGePoint2d(1.0, 1.0));
    pActive->setRenderMode(3);
    {
        const OdDbDatabasePtr pOpened = Open(Write(pDb.get(), "one.dxf"));
        ASSERT_FALSE(pOpened.isNull());
        const OdDbViewportTableRecordPtr pFixed =
            OdDbViewportTableRecord::cast(pOpened->getActiveViewportId().openObject().get());
        EXPECT_TRUE(pFixed->lowerLeftCorner().isEqualTo(OdGePoint2d(0.0, 0.0)));
        EXPECT_TRUE(pFixed->upperRightCorner().isEqualTo(OdGePoint2d(1.0, 1.0)));
        EXPECT_EQ(pFixed->renderMode(), 0);
    }

    // Corners that cover the window leave the record as the file has it.
    pActive->setLowerLeftCorner(OdGePoint2d(0.0, 0.0));
    const OdDbDatabasePtr pKept = Open(Write(pDb.get(), "whole.dxf"));
    ASSERT_FALSE(pKept.isNull());
    EXPECT_EQ(OdDbViewportTableRecord::cast(pKept->getActiveViewportId().openObject().get())
                  ->renderMode(),
              3);
}

// A sheet opened current shows the whole model in its first floating
// viewport; the sheet's own view is not touched, and a drawing without
// recorded extents keeps its view.
TEST_F(OpenRepairs, TheFirstFloatingViewportOfTheCurrentSheetShowsTheModelExtents)
{
    OdDbDatabasePtr pDb = BareDrawing();
    const OdDbObjectId layoutId = pDb->findLayoutNamed(L"Layout1");
    ASSERT_FALSE(layoutId.isNull());
    pDb->setCurrentLayout(layoutId);
    // What a file says of a sheet being current.
    OdResBufPtr pTiled = OdResBuf::newRb(OdResBuf::kRtInt16);
    pTiled->setInt16(0);
    pDb->setHeaderValue(L"TILEMODE", pTiled.get());
    OdDbBlockTableRecordPtr pSheet =
        Block(OdDbLayout::cast(layoutId.openObject().get())->getBlockTableRecordId());
    OdDbViewportPtr pOverall = OdDbViewport::createObject();
    pOverall->setNumber(1);
    pOverall->setStatus(1);
    pOverall->setWidth(12.0);
    pOverall->setHeight(9.0);
    const OdDbObjectId overallId = pSheet->appendOdDbEntity(pOverall.get());
    OdDbViewportPtr pFloating = OdDbViewport::createObject();
    pFloating->setNumber(2);
    pFloating->setStatus(2);
    pFloating->setCenterPoint(OdGePoint3d(5.0, 4.0, 0.0));
    pFloating->setWidth(8.0);
    pFloating->setHeight(6.0);
    pFloating->setViewHeight(3.0);
    const OdDbObjectId floatingId = pSheet->appendOdDbEntity(pFloating.get());

    {
        const OdDbDatabasePtr pOpened = Open(Write(pDb.get(), "no-extents.dxf"));
        ASSERT_FALSE(pOpened.isNull());
        const OdDbViewportPtr pKept = OdDbViewport::cast(
            OdDbObjectId(floatingId.getHandle(), pOpened.get()).openObject().get());
        ASSERT_FALSE(pKept.isNull());
        EXPECT_DOUBLE_EQ(pKept->viewHeight(), 3.0);
    }

    // A save records the extents of model space: here (0,0) to (100,50).
    OdDbLinePtr pDiagonal = OdDbLine::createObject();
    pDiagonal->setEndPoint(OdGePoint3d(100.0, 50.0, 0.0));
    Block(pDb->getModelSpaceId())->appendOdDbEntity(pDiagonal.get());
    const OdDbDatabasePtr pOpened = Open(Write(pDb.get(), "sheet.dxf"));
    ASSERT_FALSE(pOpened.isNull());
    ASSERT_EQ(pOpened->layoutName(pOpened->currentLayoutId()), OdString(L"Layout1"));
    const OdDbViewportPtr pZoomed = OdDbViewport::cast(
        OdDbObjectId(floatingId.getHandle(), pOpened.get()).openObject().get());
    ASSERT_FALSE(pZoomed.isNull());
    EXPECT_TRUE(pZoomed->viewCenter().isEqualTo(OdGePoint2d(50.0, 25.0)));
    // 100 wide in a window of 8 by 6 needs a height of 75; plus the margin.
    EXPECT_NEAR(pZoomed->viewHeight(), 75.0 * 1.02, 1e-9);
    const OdDbViewportPtr pSheetView = OdDbViewport::cast(
        OdDbObjectId(overallId.getHandle(), pOpened.get()).openObject().get());
    EXPECT_DOUBLE_EQ(pSheetView->viewHeight(), 1.0);
}

// New drawings and drawings read without a usable current table style get
// "Standard"; a style the file holds is used as it is and written back
// unchanged.
TEST_F(OpenRepairs, EveryDrawingGetsStandardAsItsCurrentTableStyleOnce)
{
    // A new drawing with default contents: a new style, nothing to undo,
    // nothing changed; without default contents nothing is added.
    const OdDbDatabasePtr pNew = m_pHost->createDatabase(true);
    ASSERT_FALSE(TableStyles(pNew.get()).isNull());
    EXPECT_EQ(TableStyles(pNew.get())->numEntries(), 1u);
    const OdDbTableStylePtr pStyle =
        OdDbTableStyle::cast(TableStyles(pNew.get())->getAt(L"Standard").openObject().get());
    ASSERT_FALSE(pStyle.isNull());
    EXPECT_DOUBLE_EQ(pStyle->textHeight(OdDbTableStyle::kTitleRow), 0.25);
    EXPECT_EQ(pStyle->textStyle(OdDbTableStyle::kDataRow), pNew->getTextStyleStandardId());
    EXPECT_EQ(CurrentTableStyle(pNew.get()), OdString(L"Standard"));
    EXPECT_FALSE(pNew->hasUndo());
    EXPECT_FALSE(pNew->isModified());
    EXPECT_TRUE(TableStyles(m_pHost->createDatabase(false).get()).isNull());
    const OdDbDatabasePtr pMetric = m_pHost->createDatabase(true, OdDb::kMetric);
    const OdDbTableStylePtr pMetricStyle = OdDbTableStyle::cast(
        TableStyles(pMetric.get())->getAt(L"Standard").openObject().get());
    EXPECT_DOUBLE_EQ(pMetricStyle->textHeight(OdDbTableStyle::kTitleRow), 6.0);

    // Files without table styles, or naming one they lack.
    struct Row
    {
        const char* why;
        const OdChar* current;
    };
    const Row rows[] = {{"no current name", L""}, {"a name the file lacks", L"Fancy"},
                        {"the default name but no style", L"Standard"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        OdDbDatabasePtr pBare = BareDrawing();
        SetText(pBare.get(), L"CTABLESTYLE", row.current);
        const OdDbDatabasePtr pOpened = Open(Write(pBare.get(), "bare.dxf"));
        ASSERT_FALSE(pOpened.isNull());
        EXPECT_EQ(CurrentTableStyle(pOpened.get()), OdString(L"Standard"));
        ASSERT_FALSE(TableStyles(pOpened.get()).isNull());
        EXPECT_EQ(TableStyles(pOpened.get())->numEntries(), 1u);
    }

    // A file that holds "Standard" (kept as read) keeps exactly that one,
    // and a second round trip writes the same file again.
    const QString first = Write(pNew.get(), "styled.dxf");
    const OdDbDatabasePtr pOpened = Open(first);
    ASSERT_FALSE(pOpened.isNull());
    ASSERT_FALSE(TableStyles(pOpened.get()).isNull());
    EXPECT_EQ(TableStyles(pOpened.get())->numEntries(), 1u);
    EXPECT_FALSE(OdDbProxyObject::cast(
                     TableStyles(pOpened.get())->getAt(L"Standard").openObject().get())
                     .isNull());
    const QString second = Write(pOpened.get(), "styled-again.dxf");
    EXPECT_EQ(Bytes(second), Bytes(first));
}
