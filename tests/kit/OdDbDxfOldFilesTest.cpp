// DXF files as older and simpler programs write them: R12 files (no
// subclass markers, no block records, no OBJECTS section), files with only
// an ENTITIES section or a minimal HEADER, and files whose entities put
// their common groups after their own subclass marker.

#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbAttributeDefinition.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbProxyObject.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbSymbolTableIterator.h>
#include <kit/OdDbText.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

QString handWritten(const char* name)
{
    return QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/kit/fixtures/old/") + QString::fromUtf8(name);
}

// compare_dxf.py's "<property>=<matched>/<total>" lines, by property.
QMap<QString, QString> mismatchesIn(const QString& output)
{
    QMap<QString, QString> out;
    const QRegularExpression line(QStringLiteral("^(\\w+)=(\\d+)/(\\d+)(.*)$"),
                                  QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(2) != match.captured(3) || !match.captured(4).trimmed().isEmpty())
            out.insert(match.captured(1), match.captured(0));
    }
    return out;
}

// What a saved file holds that the comparison does not tell: from its
// groups, whether every object has a handle and an owner, no record or
// entity a handle, layer, colour or sheet group twice, whether $HANDSEED
// is past every handle, and the kinds in the OBJECTS section; through
// ezdxf, its version, blocks, record names, layouts and attributes.
const char* const kDescribe = R"(
import sys, ezdxf
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
pairs = [(int(lines[i]), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
objects, drawn, section, seed, in_objects = [], [], None, 0, set()
for i, (code, value) in enumerate(pairs):
    if code == 9 and value == "$HANDSEED":
        seed = int(pairs[i + 1][1], 16)
    if code == 2 and pairs[i - 1] == (0, "SECTION"):
        section = value
    elif code == 0 and section in ("TABLES", "BLOCKS", "ENTITIES", "OBJECTS") \
            and value not in ("SECTION", "ENDSEC", "ENDTAB", "EOF"):
        objects.append([])
        if section == "OBJECTS":
            in_objects.add(value)
        else:
            drawn.append(objects[-1])
    elif code == 0:
        section = None if value == "ENDSEC" else section
    elif objects and section:
        objects[-1].append((code, value))
handles = [int(v, 16) for o in objects for c, v in o if c in (5, 105)]
print("without_handle=%d" % sum(1 for o in objects if not any(c in (5, 105) for c, v in o)))
print("without_owner=%d" % sum(1 for o in objects if not any(c == 330 for c, v in o)))
print("groups_twice=%d" % sum(1 for o in drawn for code in (5, 8, 62, 67)
                              if sum(1 for c, v in o if c == code) > 1))
print("seed_past_handles=%d" % (seed > max(handles)))
print("objects_section=" + ",".join(sorted(in_objects)))
doc = ezdxf.readfile(sys.argv[1])
print("version=" + doc.dxfversion)
print("blocks=" + ",".join(sorted(b.name for b in doc.blocks)))
print("layers=" + ",".join(sorted(l.dxf.name for l in doc.layers)))
print("linetypes=" + ",".join(sorted(l.dxf.name for l in doc.linetypes)))
print("styles=" + ",".join(sorted(s.dxf.name for s in doc.styles)))
print("layouts=" + ",".join(sorted(doc.layout_names())))
print("attributes=" + ",".join(sorted(
    ["%s=%s" % (a.dxf.tag, a.dxf.text) for i in doc.modelspace().query("INSERT") for a in i.attribs]
    + ["%s?" % d.dxf.tag for b in doc.blocks for d in b.query("ATTDEF")])))
)";

std::map<std::string, std::string> describe(const QString& file)
{
    QString output;
    const int exitCode =
        TqRunPython({QStringLiteral("-c"), QString::fromUtf8(kDescribe), file}, &output);
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    std::map<std::string, std::string> out;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int at = line.indexOf(QLatin1Char('='));
        if (at > 0)
            out[line.left(at).toStdString()] = line.mid(at + 1).trimmed().toStdString();
    }
    return out;
}

class DxfOldFile : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        makeFixtures("make_old_fixtures.py");
    }

    void write(OdDbDatabase* pDb, const QString& file,
               OdDb::DwgVersion version = OdDb::kDHL_CURRENT)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, version, false, 16);
    }

    QByteArray bytesOf(const QString& file) const
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }
};

struct OldFile
{
    const char* file;
    bool generated;             // by make_old_fixtures.py, else hand-written
    // Properties whose comparison may differ, and why; empty: none.
    std::set<QString> mayDiffer;
    std::set<QString> mayDifferChanged;
};

const OldFile kOldFiles[] = {
    {"r12.dxf", true, {}, {}},
    {"misplaced.dxf", true, {}, {}},
    // Their LINE names a linetype no table defines: ezdxf reads it as
    // BYLAYER, the kit makes the record and keeps the name.
    {"entities_only.dxf", false, {QStringLiteral("linetype")}, {QStringLiteral("linetype")}},
    {"minimal_header.dxf", false, {QStringLiteral("linetype")}, {QStringLiteral("linetype")}},
};

TEST_F(DxfOldFile, SavesKeepWhatAUserSeesAndPassTheAudit)
{
    for (const OldFile& row : kOldFiles) {
        SCOPED_TRACE(row.file);
        const QString input = row.generated ? path(row.file) : handWritten(row.file);
        const QString plain = path("plain.dxf");
        const QString changed = path("changed.dxf");
        ASSERT_EQ(DxfRoundTrip{}.run(m_host, input, plain, changed), "");
        for (const auto& [saved, mayDiffer] : {std::make_pair(plain, row.mayDiffer),
                                               std::make_pair(changed, row.mayDifferChanged)}) {
            SCOPED_TRACE(saved == plain ? "saved as read" : "saved after every entity changed");
            QString output;
            TqRunDxfScript("compare_dxf.py", {input, saved}, &output);
            EXPECT_TRUE(output.contains(QStringLiteral("audit_errors=0"))) << output.toStdString();
            const QMap<QString, QString> mismatches = mismatchesIn(output);
            for (auto it = mismatches.begin(); it != mismatches.end(); ++it) {
                EXPECT_TRUE(mayDiffer.count(it.key())) << it.value().toStdString() << "\n"
                                                       << output.toStdString();
            }
        }
    }
}

TEST_F(DxfOldFile, FilesWithoutMarkersAreReadIntoTheKitsModel)
{
    for (const char* file : {"r12.dxf", "entities_only.dxf", "minimal_header.dxf"}) {
        SCOPED_TRACE(file);
        const QString input = std::string(file) == "r12.dxf" ? path(file) : handWritten(file);
        OdDbDatabasePtr pDb = m_host.readFile(OdString(input));
        // Only kinds the kit does not model are held as read.
        std::set<std::string> kept;
        int entities = 0;
        const OdDbSymbolTablePtr pBlocks =
            OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
        std::set<std::string> blockNames;
        for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbBlockTableRecordPtr pBlock =
                OdDbBlockTableRecord::cast(pIt->getRecordId().openObject().get());
            blockNames.insert(pBlock->getName().toUtf8());
            for (const OdDbObjectId& id : pBlock->entityIds()) {
                ++entities;
                if (auto* pProxy = dynamic_cast<const OdDbProxyEntity*>(id.openObject().get()))
                    kept.insert(pProxy->originalDxfName().toUtf8());
            }
        }
        EXPECT_GE(entities, 3);
        for (const std::string& name : kept)
            EXPECT_EQ(name, "TRACE") << "held as read";
        // The model and the sheet are the drawing's own blocks, not blocks
        // of their old names.
        EXPECT_EQ(blockNames.count("$Model_Space"), 0u);
        EXPECT_EQ(blockNames.count("*Model_Space"), 1u);

        const OdDbSymbolTablePtr pLayers =
            OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
        const OdDbSymbolTablePtr pLinetypes =
            OdDbSymbolTable::cast(pDb->getLinetypeTableId().openObject().get());
        const OdDbSymbolTablePtr pStyles =
            OdDbSymbolTable::cast(pDb->getTextStyleTableId().openObject().get());
        EXPECT_FALSE(pLayers->getAt(L"Walls").isNull());
        EXPECT_FALSE(pLinetypes->getAt(L"DASHED").isNull());
        EXPECT_FALSE(pStyles->getAt(L"Narrow").isNull());
    }
}

TEST_F(DxfOldFile, AFileWithoutMarkersSavesAsAValidFileOfTheVersionAsked)
{
    const struct
    {
        const char* file;
        OdDb::DwgVersion version;
        const char* acadver;
        const char* layers;
        const char* attributes;     // an insert's "tag=value", a definition's "tag?"
    } rows[] = {
        {"r12.dxf", OdDb::kDHL_1015, "AC1015", "Doors,Walls", "TAG=D1,TAG?"},
        {"r12.dxf", OdDb::kDHL_CURRENT, "AC1032", "Doors,Walls", "TAG=D1,TAG?"},
        {"entities_only.dxf", OdDb::kDHL_1018, "AC1018", "Notes,Walls", ""},
        {"minimal_header.dxf", OdDb::kDHL_CURRENT, "AC1032", "Marks,Notes,Outline,Walls", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " as " + row.acadver);
        const QString input =
            std::string(row.file) == "r12.dxf" ? path(row.file) : handWritten(row.file);
        OdDbDatabasePtr pDb = m_host.readFile(OdString(input));
        const QString saved = path("saved.dxf");
        write(pDb.get(), saved, row.version);
        auto seen = describe(saved);
        EXPECT_EQ(seen["version"], row.acadver);
        EXPECT_EQ(seen["without_handle"], "0");
        EXPECT_EQ(seen["without_owner"], "0");
        EXPECT_EQ(seen["groups_twice"], "0");
        EXPECT_EQ(seen["seed_past_handles"], "1");
        for (const QString& layer : QString::fromUtf8(row.layers).split(QLatin1Char(','))) {
            EXPECT_NE(seen["layers"].find(layer.toStdString()), std::string::npos)
                << layer.toStdString() << " not in " << seen["layers"];
        }
        EXPECT_EQ(seen["layouts"], "Layout1,Model");
        EXPECT_EQ(seen["objects_section"], "DICTIONARY,LAYOUT");
        EXPECT_EQ(seen["attributes"], row.attributes);
        EXPECT_NE(seen["linetypes"].find("DASHED"), std::string::npos) << seen["linetypes"];
        EXPECT_NE(seen["styles"].find("Narrow"), std::string::npos) << seen["styles"];
        EXPECT_EQ(seen["blocks"].find('$'), std::string::npos) << seen["blocks"];
    }
}

TEST_F(DxfOldFile, ASaveOfAnR12FileSavesAgainByteForByte)
{
    OdDbDatabasePtr pDb = m_host.readFile(OdString(path("r12.dxf")));
    write(pDb.get(), path("first.dxf"));
    // The same drawing saved twice makes no new handles for its blocks.
    write(pDb.get(), path("first_again.dxf"));
    EXPECT_EQ(bytesOf(path("first.dxf")), bytesOf(path("first_again.dxf")));

    OdDbDatabasePtr pReopened = m_host.readFile(OdString(path("first.dxf")));
    write(pReopened.get(), path("second.dxf"));
    const QByteArray first = bytesOf(path("first.dxf"));
    const QByteArray second = bytesOf(path("second.dxf"));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(first == second) << "the second save differs from the first";
}

// A small drawing of one LINE, whose groups are the given ones after its
// handle.
QByteArray lineFile(const char* groups)
{
    return QByteArray("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n5\n5\n100\nAcDbSymbolTable\n70\n1\n"
                      "0\nLTYPE\n5\n14\n330\n5\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n"
                      "2\nDASHED\n70\n0\n3\n\n72\n65\n73\n0\n40\n0.0\n0\nENDTAB\n0\nENDSEC\n"
                      "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n30\n")
           + groups + "10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n";
}

TEST_F(DxfOldFile, CommonGroupsAreReadWhereverTheyStand)
{
    const struct
    {
        const char* why;
        const char* groups;
    } rows[] = {
        {"under AcDbEntity", "100\nAcDbEntity\n8\nWalls\n6\nDASHED\n62\n5\n370\n35\n48\n2.5\n60\n1\n100\nAcDbLine\n"},
        {"after the entity's own marker", "100\nAcDbEntity\n100\nAcDbLine\n8\nWalls\n6\nDASHED\n62\n5\n370\n35\n48\n2.5\n60\n1\n"},
        {"before every marker", "8\nWalls\n6\nDASHED\n62\n5\n370\n35\n48\n2.5\n60\n1\n100\nAcDbEntity\n100\nAcDbLine\n"},
        {"split between the parts", "8\nWalls\n100\nAcDbEntity\n6\nDASHED\n62\n5\n100\nAcDbLine\n370\n35\n48\n2.5\n60\n1\n"},
        {"without any marker", "8\nWalls\n6\nDASHED\n62\n5\n370\n35\n48\n2.5\n60\n1\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        QFile out(path("line.dxf"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lineFile(row.groups));
        out.close();
        OdDbDatabasePtr pDb = m_host.readFile(OdString(path("line.dxf")));
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        ASSERT_EQ(pModel->entityIds().size(), 1u);
        const OdDbEntityPtr pLine =
            OdDbEntity::cast(pModel->entityIds().front().openObject(OdDb::kForWrite).get());
        ASSERT_FALSE(pLine.isNull());
        ASSERT_EQ(dynamic_cast<const OdDbProxyEntity*>(pLine.get()), nullptr) << "held as read";
        EXPECT_EQ(pLine->layer(), OdString(L"Walls"));
        EXPECT_EQ(pLine->linetype(), OdString(L"DASHED"));
        EXPECT_EQ(pLine->colorIndex(), 5);
        EXPECT_EQ(pLine->lineWeight(), OdDb::kLnWt035);
        EXPECT_DOUBLE_EQ(pLine->linetypeScale(), 2.5);
        EXPECT_FALSE(pLine->isVisible());

        // Saved after a change, the groups stand under AcDbEntity and read
        // back the same.
        pLine->assertWriteEnabled();
        write(pDb.get(), path("saved.dxf"));
        OdDbDatabasePtr pAgain = m_host.readFile(OdString(path("saved.dxf")));
        const OdDbBlockTableRecordPtr pModelAgain =
            OdDbBlockTableRecord::cast(pAgain->getModelSpaceId().openObject().get());
        const OdDbEntityPtr pLineAgain =
            OdDbEntity::cast(pModelAgain->entityIds().front().openObject().get());
        EXPECT_EQ(pLineAgain->layer(), OdString(L"Walls"));
        EXPECT_EQ(pLineAgain->colorIndex(), 5);
        EXPECT_EQ(pLineAgain->lineWeight(), OdDb::kLnWt035);
    }
}

TEST_F(DxfOldFile, AttributesWithoutMarkersTakeTheirFieldLengthAndVerticalModeFromTheirOwnCodes)
{
    // In an attribute 73 is the field length and 74 the vertical mode; a
    // text has its vertical mode in 73.
    QFile out(path("attributes.dxf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("0\nSECTION\n2\nBLOCKS\n"
              "0\nBLOCK\n8\n0\n2\nTAGGED\n70\n2\n10\n0\n20\n0\n30\n0\n3\nTAGGED\n"
              "0\nATTDEF\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n1\nvalue\n3\nprompt\n2\nTAG\n70\n0\n"
              "73\n12\n74\n2\n"
              "0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n1\nlabel\n73\n3\n"
              "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nEOF\n");
    out.close();
    OdDbDatabasePtr pDb = m_host.readFile(OdString(path("attributes.dxf")));
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(pBlocks->getAt(L"TAGGED").openObject().get());
    ASSERT_FALSE(pBlock.isNull());
    ASSERT_EQ(pBlock->entityIds().size(), 2u);
    const OdDbAttributeDefinitionPtr pDefinition =
        OdDbAttributeDefinition::cast(pBlock->entityIds()[0].openObject().get());
    ASSERT_FALSE(pDefinition.isNull());
    EXPECT_EQ(pDefinition->fieldLength(), 12);
    EXPECT_EQ(pDefinition->verticalMode(), 2);
    const OdDbTextPtr pText = OdDbText::cast(pBlock->entityIds()[1].openObject().get());
    ASSERT_FALSE(pText.isNull());
    EXPECT_EQ(pText->verticalMode(), 3);
}

TEST_F(DxfOldFile, ABadValueInAnR12EntityNamesItsLine)
{
    QFile out(path("bad.dxf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n62\nred\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n");
    out.close();
    try {
        m_host.readFile(OdString(path("bad.dxf")));
        ADD_FAILURE() << "a colour that is no number was read";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eInvalidDrawing);
        const std::string text = error.description().toUtf8() + " " + error.context().toUtf8();
        EXPECT_NE(text.find("line 9: group 62"), std::string::npos) << text;
    }
}

} // namespace
