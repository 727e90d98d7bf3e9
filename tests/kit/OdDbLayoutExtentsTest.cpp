#include "KitWithDxfFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>

#include <gtest/gtest.h>

namespace {

bool isSetUp(const OdDbLayout* pLayout)
{
    const OdGePoint3d low = pLayout->getEXTMIN();
    const OdGePoint3d high = pLayout->getEXTMAX();
    return high.x >= low.x && high.y >= low.y && high.z >= low.z;
}

// A new metric drawing (Model, Layout1, Layout2) whose undo history starts
// after it is made, and a folder for its files.
class LayoutExtentsTest : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        m_pDb = m_host.createDatabase(true, OdDb::kMetric);
        m_pDb->startUndoRecord();
        m_pDb->clearUndo();
    }
    void TearDown() override
    {
        m_pDb.release();
        KitWithDxfFolder::TearDown();
    }

    static OdDbLayoutPtr layout(OdDbDatabase* pDb, const OdChar* name,
                                OdDb::OpenMode mode = OdDb::kForRead)
    {
        return OdDbLayout::cast(pDb->findLayoutNamed(name).openObject(mode).get());
    }
    void undo()
    {
        m_pDb->startUndoRecord();
        m_pDb->undo();
    }
    QString save(OdDbDatabase* pDb, const char* name)
    {
        const QString file = path(name);
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
        return file;
    }

    OdDbDatabasePtr m_pDb;
};

// A new drawing opens on its model layout, so that one is set up, with the
// model limits; the sheets nobody looked at yet are not.
TEST_F(LayoutExtentsTest, ANewDrawingHasOnlyItsModelLayoutSetUp)
{
    const OdDbLayoutPtr pModel = layout(m_pDb.get(), L"Model");
    ASSERT_FALSE(pModel.isNull());
    EXPECT_EQ(pModel->getEXTMIN(), OdGePoint3d(0, 0, 0));
    EXPECT_EQ(pModel->getEXTMAX(), OdGePoint3d(420, 297, 0));
    for (const OdChar* sheet : {L"Layout1", L"Layout2"}) {
        const OdDbLayoutPtr pSheet = layout(m_pDb.get(), sheet);
        ASSERT_FALSE(pSheet.isNull());
        EXPECT_FALSE(isSetUp(pSheet.get())) << OdString(sheet).toUtf8();
    }
    EXPECT_FALSE(m_pDb->isModified()) << "setting up is part of making the drawing";
}

// The first switch to a sheet gives it the paper limits; one already set up
// keeps its own extents on later switches; undoing the first switch leaves
// the sheet as never set up.
TEST_F(LayoutExtentsTest, ASheetIsSetUpTheFirstTimeItBecomesCurrent)
{
    const OdDbObjectId sheetId = m_pDb->findLayoutNamed(L"Layout1");
    const OdDbObjectId modelId = m_pDb->findLayoutNamed(L"Model");
    OdResBufPtr pLimit = OdResBuf::newRb(OdResBuf::kRtPoint2d);
    pLimit->setPoint2d(OdGePoint2d(-10, -5));   // the wrong way round on purpose
    m_pDb->setHeaderValue(L"PLIMMAX", pLimit.get());
    pLimit->setPoint2d(OdGePoint2d(30, 20));
    m_pDb->setHeaderValue(L"PLIMMIN", pLimit.get());
    m_pDb->startUndoRecord();

    m_pDb->setCurrentLayout(sheetId);
    EXPECT_EQ(layout(m_pDb.get(), L"Layout1")->getEXTMIN(), OdGePoint3d(-10, -5, 0));
    EXPECT_EQ(layout(m_pDb.get(), L"Layout1")->getEXTMAX(), OdGePoint3d(30, 20, 0));
    EXPECT_FALSE(isSetUp(layout(m_pDb.get(), L"Layout2").get())) << "only the sheet shown";

    undo();
    EXPECT_EQ(m_pDb->currentLayoutId(), modelId);
    EXPECT_FALSE(isSetUp(layout(m_pDb.get(), L"Layout1").get()));

    m_pDb->setCurrentLayout(sheetId);
    layout(m_pDb.get(), L"Layout1", OdDb::kForWrite)->setEXTMAX(OdGePoint3d(500, 400, 1));
    m_pDb->setCurrentLayout(modelId);
    m_pDb->setCurrentLayout(sheetId);
    EXPECT_EQ(layout(m_pDb.get(), L"Layout1")->getEXTMIN(), OdGePoint3d(-10, -5, 0));
    EXPECT_EQ(layout(m_pDb.get(), L"Layout1")->getEXTMAX(), OdGePoint3d(500, 400, 1));
}

// The extents travel with the layout's recorded state, so undo of a change
// of them gives the old ones back.
TEST_F(LayoutExtentsTest, UndoRestoresChangedExtents)
{
    m_pDb->startUndoRecord();
    const OdDbLayoutPtr pModel = layout(m_pDb.get(), L"Model", OdDb::kForWrite);
    pModel->setEXTMIN(OdGePoint3d(1, 2, 3));
    pModel->setEXTMAX(OdGePoint3d(4, 5, 6));
    undo();
    EXPECT_EQ(layout(m_pDb.get(), L"Model")->getEXTMIN(), OdGePoint3d(0, 0, 0));
    EXPECT_EQ(layout(m_pDb.get(), L"Model")->getEXTMAX(), OdGePoint3d(420, 297, 0));
}

// Through a DXF file a set-up layout keeps its extents and a never set-up
// one stays never set up; a file whose layouts carry no extents reads as
// layouts never set up.
TEST_F(LayoutExtentsTest, ExtentsGoThroughDxfFiles)
{
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Layout1"));
    const OdDbLayoutPtr pSheet = layout(m_pDb.get(), L"Layout1", OdDb::kForWrite);
    pSheet->setEXTMIN(OdGePoint3d(-1.5, 2.25, 0));
    pSheet->setEXTMAX(OdGePoint3d(300.125, 200, 0));
    const QString file = save(m_pDb.get(), "extents.dxf");

    const OdDbDatabasePtr pRead = m_host.readFile(OdString(file));
    EXPECT_EQ(layout(pRead.get(), L"Layout1")->getEXTMIN(), OdGePoint3d(-1.5, 2.25, 0));
    EXPECT_EQ(layout(pRead.get(), L"Layout1")->getEXTMAX(), OdGePoint3d(300.125, 200, 0));
    EXPECT_EQ(layout(pRead.get(), L"Model")->getEXTMAX(), OdGePoint3d(420, 297, 0));
    EXPECT_FALSE(isSetUp(layout(pRead.get(), L"Layout2").get()));

    // The same file with the extents groups of every layout taken out.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    QByteArray stripped;
    QByteArray type;
    int dropped = 0;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        if (code == 0)
            type = lines[i + 1].trimmed();
        if (type == "LAYOUT" && (code % 10 == 4 || code % 10 == 5) && code >= 14 && code <= 35) {
            ++dropped;
            continue;
        }
        stripped += lines[i] + '\n' + lines[i + 1] + '\n';
    }
    ASSERT_EQ(dropped, 3 * 6) << "x, y and z of both corners of three layouts";
    const QString bare = path("bare.dxf");
    QFile out(bare);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(stripped);
    out.close();
    const OdDbDatabasePtr pBare = m_host.readFile(OdString(bare));
    for (const OdChar* name : {L"Model", L"Layout1", L"Layout2"})
        EXPECT_FALSE(isSetUp(layout(pBare.get(), name).get())) << OdString(name).toUtf8();
}

} // namespace
