#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string text(const OdString& value)
{
    return value.toUtf8();
}

// What the fixture script names and writes in each language.
struct Names
{
    const OdChar* layer;
    const OdChar* block;
    const OdChar* text;
};
const Names kCyrillic{L"Стены", L"Дверь", L"Первый этаж"};
const Names kJapanese{L"壁", L"扉", L"一階の平面図"};
const Names kMixed{L"Стены", L"扉", L"Café 一階"};

class DxfCodePage : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        makeFixtures("make_codepage_fixtures.py");
    }

    QByteArray bytesOf(const QString& file) const
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }

    void write(OdDbDatabase* pDb, const QString& file, OdDb::DwgVersion version)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, version, false, 16);
    }

    // compare_dxf.py's lines for a save of original; every one must match.
    void expectSameThroughEzdxf(const QString& original, const QString& saved)
    {
        QString output;
        const int exitCode = TqRunDxfScript("compare_dxf.py", {original, saved}, &output);
        SCOPED_TRACE(output.toStdString());
        ASSERT_GE(exitCode, 0);
        EXPECT_TRUE(output.contains(QStringLiteral("audit_errors=0")));
        const QRegularExpression line(QStringLiteral("^(\\w+)=(\\d+)/(\\d+)(.*)$"),
                                      QRegularExpression::MultilineOption);
        int lines = 0;
        for (auto it = line.globalMatch(output); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            ++lines;
            EXPECT_EQ(match.captured(2), match.captured(3)) << match.captured(1).toStdString();
            EXPECT_TRUE(match.captured(4).trimmed().isEmpty()) << match.captured(0).toStdString();
        }
        EXPECT_GE(lines, 14);
    }

    // The drawing holds the layer, the text and inserts that find the block
    // of the fixture's name.
    void expectNamesAndReferences(OdDbDatabase* pDb, const Names& names)
    {
        const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
        EXPECT_FALSE(pLayers->getAt(names.layer).isNull()) << text(names.layer);
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        int inserts = 0;
        bool textFound = false;
        for (const OdDbObjectId& id : pModel->entityIds()) {
            const OdDbObjectPtr pObject = id.openObject();
            if (const OdDbBlockReferencePtr pInsert = OdDbBlockReference::cast(pObject.get()); !pInsert.isNull()) {
                ++inserts;
                const OdDbBlockTableRecordPtr pBlock =
                    OdDbBlockTableRecord::cast(pInsert->blockTableRecord().openObject().get());
                ASSERT_FALSE(pBlock.isNull()) << "an insert without its block";
                EXPECT_EQ(text(pBlock->getName()), text(names.block));
                EXPECT_FALSE(pBlock->entityIds().empty());
            }
            if (const OdDbTextPtr pText = OdDbText::cast(pObject.get()); !pText.isNull())
                textFound = textFound || pText->textString() == OdString(names.text);
        }
        EXPECT_EQ(inserts, 2);
        EXPECT_TRUE(textFound) << text(names.text);
    }
};

TEST_F(DxfCodePage, DrawingsInTheirCodePagesOpenAndSaveInTheirVersionAndAcrossToUtf8AndBack)
{
    struct Row
    {
        const char* fixture;
        OdDb::DwgVersion version;
        OdDb::SaveType type;
        const Names* names;
        OdCodePageId codePage;      // $DWGCODEPAGE of the saves
    };
    const Row kRows[] = {
        {"cyrillic_r2000", OdDb::kDHL_1015, OdDb::kDxf, &kCyrillic, CP_ANSI_1251},
        {"cyrillic_r2000", OdDb::kDHL_1015, OdDb::kDxb, &kCyrillic, CP_ANSI_1251},
        {"cyrillic_r2000", OdDb::kDHL_CURRENT, OdDb::kDxf, &kCyrillic, CP_ANSI_1251},
        {"japanese_r2000", OdDb::kDHL_1015, OdDb::kDxf, &kJapanese, CP_ANSI_932},
        {"japanese_r2000", OdDb::kDHL_CURRENT, OdDb::kDxf, &kJapanese, CP_ANSI_932},
        {"cyrillic_r2018", OdDb::kDHL_CURRENT, OdDb::kDxf, &kCyrillic, CP_ANSI_1251},
        {"cyrillic_r2018", OdDb::kDHL_1015, OdDb::kDxf, &kCyrillic, CP_ANSI_1251},
        // Into UTF-8 the escapes become the characters.
        {"escapes_r2000", OdDb::kDHL_CURRENT, OdDb::kDxf, &kMixed, CP_ANSI_1252},
    };
    int n = 0;
    for (const Row& row : kRows) {
        const QString input = path(QString::fromUtf8(row.fixture) + ".dxf");
        const QString stem = QString::fromUtf8(row.fixture) + QString::number(++n);
        SCOPED_TRACE(stem.toStdString() + (row.version == OdDb::kDHL_1015 ? " saved as R2000" : " saved as R2018")
                     + (row.type == OdDb::kDxb ? " binary" : ""));
        const OdDbDatabasePtr pDb = m_host.readFile(OdString(input));
        expectNamesAndReferences(pDb.get(), *row.names);

        const DxfRoundTrip roundTrip{false, row.type, row.version};
        const QString plain = path(stem + "_plain.dxf");
        const QString changed = path(stem + "_changed.dxf");
        ASSERT_EQ(roundTrip.run(m_host, input, plain, changed), "");
        expectSameThroughEzdxf(input, plain);
        expectSameThroughEzdxf(input, changed);
        for (const QString& saved : {plain, changed}) {
            const OdDbDatabasePtr pAgain = m_host.readFile(OdString(saved));
            expectNamesAndReferences(pAgain.get(), *row.names);
            EXPECT_EQ(pAgain->headerValue(L"DWGCODEPAGE")->getInt16(), row.codePage);
        }
    }
}

TEST_F(DxfCodePage, WhatTheCodePageCannotHoldIsSavedAsEscapesAndReadBack)
{
    const OdDbDatabasePtr pDb = m_host.readFile(OdString(path("escapes_r2000.dxf")));
    expectNamesAndReferences(pDb.get(), kMixed);
    // A character past U+FFFF, given after the read.
    const OdChar kSmile[] = {L'S', L'm', L'i', L'l', L'e', L' ', static_cast<OdChar>(0x1F600), 0};
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds()) {
        if (OdDbTextPtr pText = OdDbText::cast(id.openObject(OdDb::kForWrite).get()); !pText.isNull())
            pText->setTextString(kSmile);
    }
    write(pDb.get(), path("saved.dxf"), OdDb::kDHL_1015);

    const QByteArray bytes = bytesOf(path("saved.dxf"));
    EXPECT_TRUE(bytes.contains("\n\\U+0421\\U+0442\\U+0435\\U+043D\\U+044B")) << "the layer's name";
    EXPECT_TRUE(bytes.contains("\n\\U+6249\n")) << "the block's name";
    EXPECT_TRUE(bytes.contains("Smile \\U+D83D\\U+DE00")) << "the two UTF-16 halves";
    EXPECT_TRUE(bytes.contains("ANSI_1252"));
    EXPECT_FALSE(bytes.contains("\xD0\xA1")) << "no UTF-8 in an ANSI_1252 file";

    const OdDbDatabasePtr pAgain = m_host.readFile(OdString(path("saved.dxf")));
    expectNamesAndReferences(pAgain.get(), Names{kMixed.layer, kMixed.block, kSmile});
}

TEST_F(DxfCodePage, OldFilesOfUtf8TextLabelledAnsi1252ReadAsUtf8AndSaveInTheirCodePage)
{
    const OdDbDatabasePtr pDb = m_host.readFile(OdString(path("utf8_r2000.dxf")));
    expectNamesAndReferences(pDb.get(), kMixed);
    EXPECT_EQ(pDb->headerValue(L"DWGCODEPAGE")->getInt16(), CP_ANSI_1252);

    // Saved as what the label says: ANSI_1252 bytes, escapes for the rest,
    // the unmodelled entities' text too.
    write(pDb.get(), path("saved.dxf"), OdDb::kDHL_1015);
    const QByteArray bytes = bytesOf(path("saved.dxf"));
    EXPECT_TRUE(bytes.contains("Caf\xE9 \\U+4E00\\U+968E"));
    EXPECT_FALSE(bytes.contains("\xC3\xA9")) << "no UTF-8 left";
    const OdDbDatabasePtr pAgain = m_host.readFile(OdString(path("saved.dxf")));
    expectNamesAndReferences(pAgain.get(), kMixed);
}

} // namespace
