#include "KitWithDxfFolder.h"

#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdStreamBuf.h>
#include <kit/OdWrFileBuf.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Takes what it is given, in the pieces it is given, and refuses once it
// would hold more than its limit, as a full disk does.
class PieceCountingStream : public OdStreamBuf
{
public:
    OdUInt64 tell() override { return m_nTaken; }
    OdUInt64 seek(OdInt64, OdDb::FilerSeekType) override { return m_nTaken; }
    OdUInt64 length() override { return m_nTaken; }
    OdUInt8 getByte() override { throw OdError(eNotApplicable); }
    void putByte(OdUInt8 value) override { putBytes(&value, 1); }
    void putBytes(const void*, OdUInt32 count) override
    {
        if (m_nTaken + count > m_nLimit)
            throw OdError(eFileWriteError, OdString(L"the disk is full"));
        m_nTaken += count;
        m_nLargest = std::max<OdUInt64>(m_nLargest, count);
        ++m_nPieces;
    }

    OdUInt64 m_nLimit = ~OdUInt64(0);
    OdUInt64 m_nTaken = 0;
    OdUInt64 m_nLargest = 0;
    int m_nPieces = 0;
};

class AbortLog : public OdEditorReactor
{
public:
    void abortSave(OdDbDatabase*) override { ++m_nAborts; }
    int m_nAborts = 0;
};

class DxfWriter : public KitWithDxfFolder<>
{
protected:
    // A drawing the kit made, not read from a file: written group by group.
    OdDbDatabasePtr makeLines(int count)
    {
        OdDbDatabasePtr pDb = m_host.createDatabase(true);
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        for (int i = 0; i < count; ++i) {
            OdDbLinePtr pLine = OdDbLine::createObject();
            pLine->setStartPoint(OdGePoint3d(i * 0.1, i / 3.0, 0.0));
            pLine->setEndPoint(OdGePoint3d(i + 0.5, 1e-7 * i, 2.0));
            pModel->appendOdDbEntity(pLine.get());
        }
        return pDb;
    }

    void writeFile(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes(const char* name)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The file read (recovered when asked) and saved again, as bytes.
    QByteArray resaved(const char* in, const char* out, bool recover)
    {
        OdDbDatabasePtr pDb;
        if (recover) {
            const OdFileBufPtr pIn = OdRxObjectImpl<OdFileBuf>::createObject();
            EXPECT_TRUE(pIn->open(OdString(path(in)), Oda::kFileRead, Oda::kShareDenyNo,
                                  Oda::kOpenExisting));
            OdDbAuditInfo audit;
            pDb = m_host.recoverFile(pIn.get(), &audit);
        } else {
            pDb = m_host.readFile(OdString(path(in)));
        }
        OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(path(out)));
        pDb->writeFile(pOut.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
        pOut.release();
        return readBytes(out);
    }
};

} // namespace

// A file leaves in pieces no larger than the writer's buffer as it is made;
// a stream that refuses midway fails the save, which the editor hears of.
TEST_F(DxfWriter, AFileGoesOutInPiecesAndAStreamFailingMidwayAbortsTheSave)
{
    OdDbDatabasePtr pDb = makeLines(20000);
    OdStaticRxObject<PieceCountingStream> whole;
    pDb->writeFile(&whole, OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    ASSERT_GT(whole.m_nTaken, OdUInt64(1) << 20);
    EXPECT_LE(whole.m_nLargest, OdUInt64(256) * 1024) << "the file was held whole";
    EXPECT_GT(whole.m_nPieces, 4);

    OdEditorImplPtr pEditor = odedEditor();
    ASSERT_FALSE(pEditor.isNull());
    OdStaticRxObject<AbortLog> log;
    pEditor->addReactor(&log);
    for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
        SCOPED_TRACE(type == OdDb::kDxf ? "ASCII" : "binary");
        OdStaticRxObject<PieceCountingStream> failing;
        failing.m_nLimit = 600 * 1024;
        log.m_nAborts = 0;
        EXPECT_THROW(pDb->writeFile(&failing, type, OdDb::kDHL_CURRENT, false, 16), OdError);
        EXPECT_EQ(log.m_nAborts, 1);
        EXPECT_GT(failing.m_nTaken, OdUInt64(0)) << "nothing went out before the failure";
    }
    pEditor->removeReactor(&log);
}

// Groups written as read are copied as their bytes stand only where that
// gives what writing them group by group does: the same file with CR LF
// line ends, which is never copied, must save to the very same bytes.
TEST_F(DxfWriter, CopyingGroupsAsReadGivesTheBytesWrittenGroupByGroup)
{
    OdDbDatabasePtr pDb = makeLines(50);
    {
        const OdDbBlockTableRecordPtr pPaper =
            OdDbBlockTableRecord::cast(pDb->getPaperSpaceId().openObject().get());
        OdDbCirclePtr pCircle = OdDbCircle::createObject();
        pCircle->setRadius(2.5);
        pPaper->appendOdDbEntity(pCircle.get());
    }
    OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(path("made.dxf")));
    pDb->writeFile(pOut.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    pOut.release();
    const QByteArray made = readBytes("made.dxf");
    ASSERT_TRUE(made.contains(" 60\n0\n100\nAcDbLine\n"));
    ASSERT_TRUE(made.contains(" 40\n2.5\n"));

    struct Row
    {
        const char* why;
        QByteArray bytes;
        bool recover;
    };
    QByteArray unterminated = made;
    unterminated.chop(1);
    QByteArray moved = made;
    moved.replace(moved.indexOf(" 60\n0\n100\nAcDbLine\n"), 19, "100\nAcDbLine\n 60\n0\n");
    QByteArray damaged = made;
    damaged.replace(damaged.indexOf("AcDbLine\n 39\n0.0\n"), 18, "AcDbLine\n 39\nbroken\n");
    QByteArray zeroed = made;
    zeroed.replace("\n 10\n", "\n010\n");
    const Row rows[] = {
        {"as the kit wrote it", made, false},
        {"the last line without its line end", unterminated, false},
        {"a common group after the entity's own marker, put back in its part", moved, false},
        {"a file recovered from a number group that holds no number", damaged, true},
        {"codes written with a leading zero", zeroed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        writeFile("lf.dxf", row.bytes);
        QByteArray crlf = row.bytes;
        crlf.replace("\n", "\r\n");
        writeFile("crlf.dxf", crlf);
        const QByteArray copied = resaved("lf.dxf", "lf-out.dxf", row.recover);
        const QByteArray grouped = resaved("crlf.dxf", "crlf-out.dxf", row.recover);
        ASSERT_FALSE(grouped.isEmpty());
        EXPECT_EQ(copied.toStdString(), grouped.toStdString());
    }
}

// A real is written with the fewest digits that read back as the same
// number, and keeps a decimal point (or an exponent) so that it reads as a
// real; whole numbers take a quicker way to the same text.
TEST_F(DxfWriter, RealsAreWrittenInTheirShortestFormWithAPoint)
{
    const struct
    {
        double value;
        const char* text;
    } rows[] = {
        {0.0, "0.0"},         {-0.0, "-0.0"},        {1.0, "1.0"},
        {-1.0, "-1.0"},       {9999.0, "9999.0"},    {-9999.0, "-9999.0"},
        {10000.0, "10000.0"}, {100000.0, "1e+05"},   {1e15, "1e+15"},
        {0.5, "0.5"},         {123.456, "123.456"},  {0.1 + 0.2, "0.30000000000000004"},
        {9.0, "9.0"},         {10.0, "10.0"},        {-5.0, "-5.0"},
        {12345678.25, "12345678.25"},                {123456789.25, "123456789.25"},
        {0.0625, "0.0625"},   {-1234.5678901234567, "-1234.5678901234567"},
    };
    OdDbDatabasePtr pDb = makeLines(0);
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (const auto& row : rows) {
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(row.value, 7.25, 0.0));
        pModel->appendOdDbEntity(pLine.get());
    }
    OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(path("reals.dxf")));
    pDb->writeFile(pOut.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    pOut.release();
    const QByteArray written = readBytes("reals.dxf");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_TRUE(written.contains(QByteArray(" 10\n") + row.text + "\n 20\n7.25\n"));
    }
}

// Short values are copied in pieces of fixed size that overlap: a name of
// any length comes out whole, each group on its own line.
TEST_F(DxfWriter, NamesOfEveryLengthAreWrittenWhole)
{
    OdDbDatabasePtr pDb = makeLines(0);
    const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    const int kLongest = 80;
    for (int length = 1; length <= kLongest; ++length) {
        OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        QString name;
        for (int i = 0; i < length; ++i)
            name += QChar('a' + (length + i) % 26);
        pLayer->setName(OdString(name));
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(length, 0.0, 0.0));
        pLine->setLayer(pLayers->add(pLayer.get()));
        pModel->appendOdDbEntity(pLine.get());
    }
    OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(path("names.dxf")));
    pDb->writeFile(pOut.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    pOut.release();

    const QList<QByteArray> lines = readBytes("names.dxf").split('\n');
    int lineCount = 0;
    bool inLine = false;
    QByteArray layerName;
    for (int at = 0; at + 1 < lines.size(); at += 2) {
        const int code = lines[at].trimmed().toInt();
        if (code == 0) {
            inLine = lines[at + 1] == "LINE";
        } else if (code == 8) {
            layerName = lines[at + 1];
        } else if (code == 10 && inLine) {
            const int length = static_cast<int>(lines[at + 1].toDouble());
            QByteArray expected;
            for (int i = 0; i < length; ++i)
                expected += static_cast<char>('a' + (length + i) % 26);
            EXPECT_EQ(layerName, expected) << "the name of " << length << " letters";
            ++lineCount;
            layerName.clear();
        }
    }
    EXPECT_EQ(lineCount, kLongest);
}

// The writer keeps the names of the layers it met last by bits of their
// handles: with more layers than places, each entity must still name its
// own; a name holding a line break keeps its group on one line.
TEST_F(DxfWriter, EachEntityNamesItsOwnLayerWhateverLayersCameBefore)
{
    OdDbDatabasePtr pDb = makeLines(0);
    const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    const int kLayers = 80;
    std::vector<OdDbObjectId> layerIds;
    for (int i = 0; i < kLayers; ++i) {
        OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(i == 7 ? OdString(L"two\nlines") : OdString(QStringLiteral("L%1").arg(i)));
        layerIds.push_back(pLayers->add(pLayer.get()));
    }
    // Layers in an order that revisits each place of the writer's memory.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < kLayers; ++i) {
            const int layer = (i * 37 + pass) % kLayers;
            OdDbLinePtr pLine = OdDbLine::createObject();
            pLine->setStartPoint(OdGePoint3d(layer, pass, 0.0));
            pLine->setLayer(layerIds[static_cast<std::size_t>(layer)]);
            pModel->appendOdDbEntity(pLine.get());
        }
    }
    OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(path("layers.dxf")));
    pDb->writeFile(pOut.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    pOut.release();

    const QList<QByteArray> lines = readBytes("layers.dxf").split('\n');
    int lineCount = 0;
    bool inLine = false;
    QByteArray layerName;
    for (int at = 0; at + 1 < lines.size(); at += 2) {
        const int code = lines[at].trimmed().toInt();
        const QByteArray& value = lines[at + 1];
        if (code == 0) {
            inLine = value == "LINE";
            layerName.clear();
        } else if (code == 8) {
            layerName = value;
        } else if (code == 10 && inLine) {
            const int layer = static_cast<int>(value.toDouble());
            const QByteArray expected = layer == 7 ? QByteArray("two lines") : "L" + QByteArray::number(layer);
            EXPECT_EQ(layerName, expected) << "the line at x = " << layer;
            ++lineCount;
            layerName.clear();
        }
    }
    EXPECT_EQ(lineCount, 3 * kLayers);
}
