#include "KitWithDxfFolder.h"

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>

#include <gtest/gtest.h>

namespace {

class DatabaseExtents : public KitWithDxfFolder<>
{
protected:
    OdDbDatabasePtr read(const QString& file) { return m_host.readFile(OdString(file)); }

    void save(OdDbDatabase* pDb, const QString& file)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    static OdDbObjectId addLine(const OdDbObjectId& spaceId, const OdGePoint3d& from, const OdGePoint3d& to)
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(from);
        pLine->setEndPoint(to);
        return OdDbBlockTableRecord::cast(spaceId.openObject(OdDb::kForWrite).get())->appendOdDbEntity(pLine.get());
    }

    // The pair of header points a file holds, as the kit reads them back.
    void expectPair(OdDbDatabase* pDb, const OdChar* minName, const OdChar* maxName, const OdGePoint3d& min,
                    const OdGePoint3d& max, const char* what)
    {
        EXPECT_TRUE(pDb->headerValue(minName)->getPoint3d().isEqualTo(min))
            << what << " " << OdString(minName).toUtf8();
        EXPECT_TRUE(pDb->headerValue(maxName)->getPoint3d().isEqualTo(max))
            << what << " " << OdString(maxName).toUtf8();
    }
};

const OdGePoint3d kNoMin(1e20, 1e20, 1e20);
const OdGePoint3d kNoMax(-1e20, -1e20, -1e20);

// A saved file holds the extents of what it holds at the time of saving.
TEST_F(DatabaseExtents, ASavedFileHoldsTheExtentsOfItsEntities)
{
    const OdDbDatabasePtr pDb = m_host.createDatabase();
    save(pDb.get(), path("empty.dxf"));
    OdDbDatabasePtr pRead = read(path("empty.dxf"));
    expectPair(pRead.get(), L"EXTMIN", L"EXTMAX", kNoMin, kNoMax, "empty");
    expectPair(pRead.get(), L"PEXTMIN", L"PEXTMAX", kNoMin, kNoMax, "empty");

    addLine(pDb->getModelSpaceId(), {0, 0, 0}, {10, 5, 0});
    const OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter({20, 20, 1});
    pCircle->setRadius(5.0);
    const OdDbObjectId circleId =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pCircle.get());
    addLine(pDb->getPaperSpaceId(), {1, 2, 0}, {200, 100, 0});
    save(pDb.get(), path("added.dxf"));
    pRead = read(path("added.dxf"));
    expectPair(pRead.get(), L"EXTMIN", L"EXTMAX", {0, 0, 0}, {25, 25, 1}, "added");
    expectPair(pRead.get(), L"PEXTMIN", L"PEXTMAX", {1, 2, 0}, {200, 100, 0}, "added");

    circleId.openObject(OdDb::kForWrite)->erase();
    save(pDb.get(), path("erased.dxf"));
    pRead = read(path("erased.dxf"));
    expectPair(pRead.get(), L"EXTMIN", L"EXTMAX", {0, 0, 0}, {10, 5, 0}, "erased");
}

// Measuring is no edit: a drawing just read stays unmodified, with nothing
// to undo, when its recorded extents are brought up to date.
TEST_F(DatabaseExtents, MeasuringIsNoChangeOfTheDrawing)
{
    // The file records no extents; it holds a line from (10,20) to
    // (110,70) and a circle of radius 25 at (50,40).
    const OdDbDatabasePtr pDb = read(QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/kit/fixtures/layoutless/no-layouts.dxf"));
    ASSERT_FALSE(pDb.isNull());
    expectPair(pDb.get(), L"EXTMIN", L"EXTMAX", kNoMin, kNoMax, "as read");
    ASSERT_FALSE(pDb->isModified());
    ASSERT_FALSE(pDb->hasUndo());

    pDb->updateExt();
    expectPair(pDb.get(), L"EXTMIN", L"EXTMAX", {10, 15, 0}, {110, 70, 0}, "measured");
    expectPair(pDb.get(), L"PEXTMIN", L"PEXTMAX", kNoMin, kNoMax, "measured");
    EXPECT_FALSE(pDb->isModified());
    EXPECT_FALSE(pDb->hasUndo());
}

// A file may give a reference a zero normal, which means the plane of z:
// the reference measures in that plane, and the drawing saves.
TEST_F(DatabaseExtents, AReferenceWithAZeroNormalMeasuresAndSaves)
{
    QFile out(path("zero-normal.dxf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("0\nSECTION\n2\nBLOCKS\n"
              "0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n3\nB\n"
              "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n2\n21\n1\n31\n0\n"
              "0\nENDBLK\n8\n0\n0\nENDSEC\n"
              "0\nSECTION\n2\nENTITIES\n"
              "0\nINSERT\n8\n0\n2\nB\n10\n10\n20\n20\n30\n0\n210\n0\n220\n0\n230\n0\n"
              "0\nENDSEC\n0\nEOF\n");
    out.close();
    const OdDbDatabasePtr pDb = read(path("zero-normal.dxf"));
    ASSERT_FALSE(pDb.isNull());
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    ASSERT_EQ(pModel->entityIds().size(), 1u);
    const OdDbBlockReferencePtr pReference =
        OdDbBlockReference::cast(pModel->entityIds().front().openObject().get());
    ASSERT_FALSE(pReference.isNull());
    EXPECT_TRUE(pReference->normal().isZeroLength());

    OdGeExtents3d extents;
    ASSERT_EQ(pReference->getGeomExtents(extents), eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo({10, 20, 0}));
    EXPECT_TRUE(extents.maxPoint().isEqualTo({12, 21, 0}));

    ASSERT_NO_THROW(save(pDb.get(), path("saved.dxf")));
    const OdDbDatabasePtr pSaved = read(path("saved.dxf"));
    expectPair(pSaved.get(), L"EXTMIN", L"EXTMAX", {10, 20, 0}, {12, 21, 0}, "saved");
}

} // namespace
