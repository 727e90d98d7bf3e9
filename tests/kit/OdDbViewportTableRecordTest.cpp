#include "KitWithDxfFolder.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Writes down what the drawing tells its reactors of its objects.
class ChangeLog : public OdDbDatabaseReactor
{
public:
    void objectModified(const OdDbDatabase*, const OdDbObject*) override
    {
        m_heard.push_back("modified");
    }
    void regenRequested(const OdDbDatabase*) override { m_heard.push_back("regen"); }

    std::vector<std::string> m_heard;
};

class ShownView : public KitWithDxfFolder<>
{
protected:
    OdDbViewportTableRecordPtr activeRecord(OdDbDatabase* pDb)
    {
        return OdDbViewportTableRecord::cast(
            pDb->getActiveViewportId().openObject(OdDb::kForWrite).get());
    }

    static QByteArray readText(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static void writeText(const QString& file, const QByteArray& text)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
    }

    void save(OdDbDatabase* pDb, const QString& file)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }
};

} // namespace

// What a view shows is written into its record without an edit: no undo,
// no modified notice, the drawing not modified. A drawing read from a file
// and saved again holds the view shown, not the one its file gave, and
// still the record's groups the kit has no member for.
TEST_F(ShownView, IsNoEditButIsSavedWithTheDrawing)
{
    const OdDbDatabasePtr pDb = m_host.createDatabase();
    save(pDb.get(), path("first.dxf"));
    // Another program's record carries grid settings (76: a grid style).
    QByteArray text = readText(path("first.dxf"));
    const QByteArray marker("AcDbViewportTableRecord\n");
    ASSERT_TRUE(text.contains(marker));
    text.replace(marker, marker + " 76\n     7\n");
    writeText(path("first.dxf"), text);
    const OdDbDatabasePtr pRead = m_host.readFile(OdString(path("first.dxf")));
    OdSmartPtr<ChangeLog> pLog = OdRxObjectImpl<ChangeLog>::createObject();
    pRead->addReactor(pLog.get());
    pRead->clearUndo();
    ASSERT_FALSE(pRead->isModified());

    OdDbViewportTableRecordPtr pRecord = activeRecord(pRead.get());
    ASSERT_FALSE(pRecord.isNull());
    pRecord->setShownView(OdGePoint2d(30, 40), 25, 2.0);
    EXPECT_FALSE(pRead->hasUndo());
    EXPECT_FALSE(pRead->isModified());
    EXPECT_TRUE(pLog->m_heard.empty());

    pRead->requestRegen();
    EXPECT_EQ(pLog->m_heard, std::vector<std::string>{"regen"}) << "a regeneration is no change";
    EXPECT_FALSE(pRead->isModified());
    pRead->removeReactor(pLog.get());

    save(pRead.get(), path("second.dxf"));
    const OdDbDatabasePtr pSaved = m_host.readFile(OdString(path("second.dxf")));
    pRecord = activeRecord(pSaved.get());
    EXPECT_EQ(pRecord->centerPoint(), OdGePoint2d(30, 40));
    EXPECT_DOUBLE_EQ(pRecord->height(), 25);
    EXPECT_DOUBLE_EQ(pRecord->aspectRatio(), 2.0);
    const QList<QByteArray> lines = readText(path("second.dxf")).split('\n');
    const int at = lines.indexOf(" 76");
    ASSERT_GE(at, 0) << "the grid style is kept";
    EXPECT_EQ(lines.value(at + 1).trimmed(), QByteArray("7"));
}

// The record's setters stay an ordinary change: undone by undo, heard by
// the reactors. A shown view of no size is refused and changes nothing.
TEST_F(ShownView, SettersStayAnEditAndNoSizeIsRefused)
{
    const OdDbDatabasePtr pDb = m_host.createDatabase();
    OdDbViewportTableRecordPtr pRecord = activeRecord(pDb.get());
    pRecord->setShownView(OdGePoint2d(1, 2), 10, 1.5);
    pDb->clearUndo();
    pDb->setModified(false);

    pRecord->setHeight(5);
    EXPECT_TRUE(pDb->hasUndo());
    EXPECT_TRUE(pDb->isModified());
    pDb->undo();
    EXPECT_DOUBLE_EQ(pRecord->height(), 10);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double height : {0.0, -1.0, nan}) {
        SCOPED_TRACE(height);
        EXPECT_EQ(codeOf([&] { pRecord->setShownView(OdGePoint2d(7, 7), height, 1.0); }),
                  eInvalidInput);
    }
    EXPECT_EQ(codeOf([&] { pRecord->setShownView(OdGePoint2d(7, 7), 3, 0.0); }), eInvalidInput);
    EXPECT_EQ(pRecord->centerPoint(), OdGePoint2d(1, 2));
    EXPECT_DOUBLE_EQ(pRecord->height(), 10);
}
