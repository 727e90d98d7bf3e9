#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

std::string text(const OdString& value)
{
    return value.toUtf8();
}

QString fixture(const char* name)
{
    return QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/kit/fixtures/damaged/") + QString::fromUtf8(name);
}

// The line of a fixture's group code whose value line is value (the first
// such), as the reader names it.
int codeLineOf(const char* name, const char* value)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed() == value)
            return i;     // the value is on line i + 1, its code on line i
    }
    return -1;
}

// A host that keeps its warnings.
class WarnedHost : public OdDbHostAppServices
{
public:
    void warning(const char*, const OdString& message) override { warnings.push_back(text(message)); }
    std::vector<std::string> warnings;
};

class DxfRecovery : public KitWithDxfFolder<WarnedHost>
{
protected:
    OdDbDatabasePtr recover(const QString& file, OdDbAuditInfo& audit)
    {
        const OdFileBufPtr pIn = OdRxObjectImpl<OdFileBuf>::createObject();
        EXPECT_TRUE(pIn->open(OdString(file), Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting));
        return m_host.recoverFile(pIn.get(), &audit);
    }

    // The message Open refuses the file with; empty when it opens.
    std::string refusal(const QString& file)
    {
        try {
            m_host.readFile(OdString(file));
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidDrawing) << text(error.context());
            return text(error.context());
        }
        return std::string();
    }

    void write(OdDbDatabase* pDb, const QString& file, OdDb::SaveType type = OdDb::kDxf)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), type, OdDb::kDHL_CURRENT, false, 16);
    }

    // Reads the file as Open does, or with recovery; saves it as read and
    // after every entity changed; and checks each save opens with plain
    // Open holding count entities in the model, none of them kept as read,
    // and passes ezdxf's audit.
    void expectSavesReopen(const QString& input, bool recovered, std::size_t count)
    {
        DxfRoundTrip roundTrip;
        roundTrip.recover = recovered;
        ASSERT_EQ(roundTrip.run(m_host, input, path("plain.dxf"), path("changed.dxf")), "");
        for (const char* saved : {"plain.dxf", "changed.dxf"}) {
            SCOPED_TRACE(saved);
            ASSERT_EQ(refusal(path(saved)), "");
            const OdDbDatabasePtr pSaved = m_host.readFile(OdString(path(saved)));
            const std::vector<OdDbObjectId> entities = entitiesOf(pSaved->getModelSpaceId());
            EXPECT_EQ(entities.size(), count);
            for (const OdDbObjectId& id : entities)
                EXPECT_TRUE(OdDbProxyEntity::cast(id.openObject().get()).isNull()) << text(id.getHandle().ascii());
            QString output;
            EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {path(saved)}, &output), 0) << output.toStdString();
        }
    }

    // Saves the file as read and after every entity changed, and compares
    // both with original through ezdxf.
    void expectRoundTrip(const QString& input, const QString& original, bool recovered)
    {
        DxfRoundTrip roundTrip;
        roundTrip.recover = recovered;
        ASSERT_EQ(roundTrip.run(m_host, input, path("plain.dxf"), path("changed.dxf")), "");
        for (const char* saved : {"plain.dxf", "changed.dxf"}) {
            QString output;
            EXPECT_EQ(TqRunDxfScript("compare_dxf.py", {original, path(saved)}, &output), 0)
                << saved << ":\n" << output.toStdString();
            EXPECT_TRUE(output.contains(QStringLiteral("audit_errors=0"))) << output.toStdString();
        }
    }

    static std::string reportOf(const OdDbAuditInfo& audit)
    {
        std::string out;
        for (const OdString& line : audit.lines())
            out += text(line) + "\n";
        return out;
    }

    static std::vector<OdDbObjectId> entitiesOf(const OdDbObjectId& blockId)
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject().get());
        return pBlock.isNull() ? std::vector<OdDbObjectId>() : pBlock->entityIds();
    }
};

TEST_F(DxfRecovery, RecoveryReadsOnPastDamagedSections)
{
    const struct
    {
        const char* file;
        const char* reported;       // in recovery's report
        bool damaged;               // Open refuses it; else reads all of it too
    } cases[] = {
        {"header-stray-endsec.dxf", "the HEADER section goes on after this ENDSEC", false},
        {"section-without-endsec.dxf", "the TABLES section has no ENDSEC", true},
        {"sections-out-of-order.dxf", "the TABLES section comes after the ENTITIES section", false},
        {"section-repeated.dxf", "a second ENTITIES section", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string refused = refusal(fixture(c.file));
        if (c.damaged)
            EXPECT_NE(refused.find("line "), std::string::npos) << refused;
        else
            EXPECT_EQ(refused, "");

        OdDbAuditInfo audit;
        OdDbDatabasePtr pRecovered = recover(fixture(c.file), audit);
        ASSERT_FALSE(pRecovered.isNull());
        EXPECT_NE(reportOf(audit).find(c.reported), std::string::npos) << reportOf(audit);
        EXPECT_NE(reportOf(audit).find("line "), std::string::npos) << reportOf(audit);
        std::vector<OdDbDatabasePtr> read{pRecovered};
        if (!c.damaged)
            read.push_back(m_host.readFile(OdString(fixture(c.file))));
        for (const OdDbDatabasePtr& pDb : read) {
            // Both entities, on the layer the TABLES section gives them.
            const std::vector<OdDbObjectId> entities = entitiesOf(pDb->getModelSpaceId());
            ASSERT_EQ(entities.size(), 2u);
            const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
            const OdDbLayerTableRecordPtr pWalls =
                OdDbLayerTableRecord::cast(pLayers->getAt(L"Walls").openObject().get());
            ASSERT_FALSE(pWalls.isNull());
            EXPECT_EQ(pWalls->colorIndex(), 3) << reportOf(audit);
            for (const OdDbObjectId& id : entities)
                EXPECT_EQ(OdDbEntity::cast(id.openObject().get())->layerId(), pWalls->objectId());
            // The header goes on past a stray ENDSEC.
            EXPECT_EQ(pDb->headerValue(L"LTSCALE")->getDouble(), 2.5);
        }

        expectRoundTrip(fixture(c.file), fixture("clean.dxf"), true);
    }
}

TEST_F(DxfRecovery, HandlesNeverWrapPastTheLastOne)
{
    const struct
    {
        const char* file;
        std::size_t entities;
    } cases[] = {{"handle-last.dxf", 2}, {"handle-collision.dxf", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string refused = refusal(fixture(c.file));
        EXPECT_NE(refused.find("FFFFFFFFFFFFFFFF leaves no handle free above it"), std::string::npos) << refused;

        OdDbAuditInfo audit;
        OdDbDatabasePtr pDb = recover(fixture(c.file), audit);
        ASSERT_FALSE(pDb.isNull());
        EXPECT_NE(reportOf(audit).find("line 7: handle FFFFFFFFFFFFFFFF"), std::string::npos) << reportOf(audit);
        std::vector<OdDbObjectId> entities = entitiesOf(pDb->getModelSpaceId());
        ASSERT_EQ(entities.size(), c.entities);
        // An object made now takes a handle of its own too.
        OdDbLinePtr pLine = OdDbLine::createObject();
        entities.push_back(pDb->addOdDbObject(pLine.get(), pDb->getModelSpaceId()));
        std::set<OdUInt64> handles;
        for (const OdDbObjectId& id : entities) {
            EXPECT_NE(OdUInt64(id.getHandle()), 0u);
            EXPECT_TRUE(handles.insert(OdUInt64(id.getHandle())).second) << text(id.getHandle().ascii());
            EXPECT_FALSE(id.openObject().isNull());
        }

        // The save opens without recovery, every entity in it.
        write(pDb.get(), path("saved.dxf"));
        OdDbDatabasePtr pSaved = m_host.readFile(OdString(path("saved.dxf")));
        EXPECT_EQ(entitiesOf(pSaved->getModelSpaceId()).size(), c.entities);
        QString output;
        EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {path("saved.dxf")}, &output), 0) << output.toStdString();
    }
}

TEST_F(DxfRecovery, ABadFlagCostsOnlyItsGroupInRecovery)
{
    const char* const files[] = {"bad-paper-flag.dxf", "bad-polyline-flags.dxf", "bad-vertex-flags.dxf",
                                 "bad-insert-attributes-flag.dxf"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string line = "line " + std::to_string(codeLineOf(file, "x")) + ": ";
        const std::string refused = refusal(fixture(file));
        EXPECT_NE(refused.find(line), std::string::npos) << refused;

        OdDbAuditInfo audit;
        OdDbDatabasePtr pDb = recover(fixture(file), audit);
        ASSERT_FALSE(pDb.isNull());
        EXPECT_EQ(audit.numErrors(), 1) << reportOf(audit);
        EXPECT_NE(reportOf(audit).find(line), std::string::npos) << reportOf(audit);
        expectRoundTrip(fixture(file), fixture("values-clean.dxf"), true);
    }
}

TEST_F(DxfRecovery, WhatRecoveryRepairedIsSavedRepaired)
{
    OdDbAuditInfo audit;
    OdDbDatabasePtr pDb = recover(fixture("repaired.dxf"), audit);
    ASSERT_FALSE(pDb.isNull());
    const std::string report = reportOf(audit);
    EXPECT_NE(report.find("handle 20 is used twice"), std::string::npos) << report;
    EXPECT_NE(report.find("\"red\" is not a number"), std::string::npos) << report;
    EXPECT_EQ(entitiesOf(pDb->getModelSpaceId()).size(), 4u);

    // Saved as recovered, the file needs no recovery again.
    expectRoundTrip(fixture("repaired.dxf"), fixture("repaired-clean.dxf"), true);
    for (const char* saved : {"plain.dxf", "changed.dxf"}) {
        SCOPED_TRACE(saved);
        EXPECT_EQ(refusal(path(saved)), "");
    }
}

TEST_F(DxfRecovery, BinarySavesReadBack)
{
    // A binary chunk of 300 bytes, kept as read.
    OdDbDatabasePtr pDb = m_host.readFile(OdString(fixture("binary-long-chunk.dxf")));
    write(pDb.get(), path("chunk.dxf"), OdDb::kDxb);
    OdDbDatabasePtr pSaved = m_host.readFile(OdString(path("chunk.dxf")));
    const std::vector<OdDbObjectId> entities = entitiesOf(pSaved->getModelSpaceId());
    ASSERT_EQ(entities.size(), 1u);
    const OdDbProxyEntityPtr pProxy = OdDbProxyEntity::cast(entities[0].openObject().get());
    ASSERT_FALSE(pProxy.isNull());
    std::string chunks;
    for (const auto& [code, value] : pProxy->groups()) {
        if (code == 310)
            chunks += value;
    }
    EXPECT_EQ(chunks.size(), 600u);
    EXPECT_EQ(chunks.substr(0, 8), "00010203");
    EXPECT_EQ(chunks.substr(592), "28292A2B");
    QString output;
    EXPECT_EQ(TqRunDxfScript("compare_dxf.py", {fixture("binary-long-chunk.dxf"), path("chunk.dxf")}, &output), 0)
        << output.toStdString();

    // A real kept as read that holds no number has no binary form: it is
    // left out, and the host told.
    pDb = m_host.readFile(OdString(fixture("binary-real-no-number.dxf")));
    write(pDb.get(), path("real.dxf"), OdDb::kDxb);
    ASSERT_EQ(m_host.warnings.size(), 1u);
    EXPECT_NE(m_host.warnings[0].find("group 40 \"n/a\""), std::string::npos) << m_host.warnings[0];
    pSaved = m_host.readFile(OdString(path("real.dxf")));
    EXPECT_EQ(entitiesOf(pSaved->getModelSpaceId()).size(), 1u);
}

TEST_F(DxfRecovery, EntitiesOfTheSheetBlockStayOnTheSheet)
{
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "as read");
        OdDbDatabasePtr pDb = m_host.readFile(OdString(fixture("paper-space-block.dxf")));
        ASSERT_EQ(entitiesOf(pDb->getPaperSpaceId()).size(), 2u);
        if (changed)
            TqChangeEveryEntity(pDb.get());
        write(pDb.get(), path("saved.dxf"));
        OdDbDatabasePtr pSaved = m_host.readFile(OdString(path("saved.dxf")));
        EXPECT_EQ(entitiesOf(pSaved->getPaperSpaceId()).size(), 2u);
        EXPECT_EQ(entitiesOf(pSaved->getModelSpaceId()).size(), 0u);
    }
    expectRoundTrip(fixture("paper-space-block.dxf"), fixture("paper-space-block.dxf"), false);
}

TEST_F(DxfRecovery, ABlockRecordWithoutANameIsNamedInRecovery)
{
    const struct
    {
        const char* file;
        const wchar_t* name;
    } cases[] = {{"nameless-block-record.dxf", L"Part"}, {"nameless-block.dxf", L"RECOVERED_BLOCK_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_NE(refusal(fixture(c.file)).find("a block record without a name"), std::string::npos);
        OdDbAuditInfo audit;
        OdDbDatabasePtr pDb = recover(fixture(c.file), audit);
        ASSERT_FALSE(pDb.isNull());
        EXPECT_NE(reportOf(audit).find("a block record without a name: named " + text(c.name)), std::string::npos)
            << reportOf(audit);
        TqChangeEveryEntity(pDb.get());
        write(pDb.get(), path("saved.dxf"));
        OdDbDatabasePtr pSaved = m_host.readFile(OdString(path("saved.dxf")));
        const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pSaved->getBlockTableId().openObject().get());
        EXPECT_EQ(entitiesOf(pBlocks->getAt(c.name)).size(), 1u);
        QString output;
        EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {path("saved.dxf")}, &output), 0) << output.toStdString();
    }
    expectRoundTrip(fixture("nameless-block-record.dxf"), fixture("paper-space-block.dxf"), true);
}

TEST_F(DxfRecovery, DecimalCommasAreRefusedNamingTheLine)
{
    const std::string refused = refusal(fixture("decimal-comma.dxf"));
    // "line N: group C "V" is not a number", V being on line N + 1.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(refused, match, std::regex("line ([0-9]+): group [0-9]+ \"([^\"]*)\" is not a number")))
        << refused;
    EXPECT_NE(match[2].str().find(','), std::string::npos) << refused;
    QFile file(fixture("decimal-comma.dxf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    const int line = std::stoi(match[1].str());
    ASSERT_LT(line, lines.size());
    EXPECT_EQ(lines[line].trimmed().toStdString(), match[2].str());
}

} // namespace

namespace {

TEST_F(DxfRecovery, HeaderVariablesAfterAStrayEndsecBelongToTheHeader)
{
    // Written as the dxflib library writes: the header closed after
    // $HANDSEED, then more of its variables before the next section.
    const QString file = fixture("dxflib-header.dxf");
    const auto expectHeader = [](OdDbDatabase* pDb) {
        EXPECT_EQ(pDb->headerValue(L"LTSCALE")->getDouble(), 2.5);
        EXPECT_EQ(pDb->headerValue(L"ORTHOMODE")->getInt16(), 1);
        EXPECT_EQ(entitiesOf(pDb->getModelSpaceId()).size(), 2u);
    };
    OdDbDatabasePtr pOpened = m_host.readFile(OdString(file));
    expectHeader(pOpened.get());
    // Open tells the host, once; the line is the ENDSEC's.
    ASSERT_EQ(m_host.warnings.size(), 1u);
    EXPECT_NE(m_host.warnings[0].find("line 15: the HEADER section goes on"), std::string::npos) << m_host.warnings[0];

    OdDbAuditInfo audit;
    OdDbDatabasePtr pRecovered = recover(file, audit);
    ASSERT_FALSE(pRecovered.isNull());
    expectHeader(pRecovered.get());
    // One line, and no error: nothing was lost.
    ASSERT_EQ(audit.lines().size(), 1u) << reportOf(audit);
    EXPECT_EQ(audit.numErrors(), 0);
    EXPECT_NE(reportOf(audit).find("line 15: the HEADER section goes on"), std::string::npos) << reportOf(audit);

    // The save is whole: its header holds them all, the variable the kit
    // does not know as well.
    write(pOpened.get(), path("saved.dxf"));
    OdDbDatabasePtr pSaved = m_host.readFile(OdString(path("saved.dxf")));
    expectHeader(pSaved.get());
    QFile saved(path("saved.dxf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const int unknown = bytes.indexOf("$INSUNITS\n 70\n4\n");
    EXPECT_GE(unknown, 0);
    EXPECT_LT(unknown, bytes.indexOf("ENDSEC"));
    expectSavesReopen(file, false, 2);
    expectSavesReopen(file, true, 2);
}

TEST_F(DxfRecovery, DecimalCommasAreEachReportedInRecovery)
{
    const QString file = fixture("decimal-commas-many.dxf");
    // Every value with a decimal comma, in the header and in entities,
    // as "line N: group C "V"" with N the line of its code.
    std::vector<std::string> expected;
    QFile input(file);
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = input.readAll().split('\n');
    const std::regex comma("-?[0-9]+,[0-9]+");
    for (int i = 1; i < lines.size(); i += 2) {
        const std::string value = lines[i].trimmed().toStdString();
        if (std::regex_match(value, comma))
            expected.push_back("line " + std::to_string(i) + ": group " + lines[i - 1].trimmed().toStdString()
                               + " \"" + value + "\" is not a number");
    }
    ASSERT_GE(expected.size(), 10u);
    EXPECT_NE(refusal(file).find(expected[0]), std::string::npos) << refusal(file);

    OdDbAuditInfo audit;
    OdDbDatabasePtr pDb = recover(file, audit);
    ASSERT_FALSE(pDb.isNull());
    EXPECT_EQ(audit.numErrors(), static_cast<int>(expected.size())) << reportOf(audit);
    ASSERT_EQ(audit.lines().size(), expected.size()) << reportOf(audit);
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_NE(text(audit.lines()[k]).find(expected[k]), std::string::npos) << text(audit.lines()[k]);
    expectSavesReopen(file, true, 2);
}

TEST_F(DxfRecovery, WhatOpenTakesOrRecoveryRepairsSavesAFileThatOpens)
{
    const struct
    {
        const char* file;
        const char* refused;        // Open's refusal; empty when it opens
        const char* reported;       // recovery's report
    } cases[] = {
        {"entity-in-tables.dxf", "line 49: a LINE entity inside the TABLES section", "moved to the model space"},
        {"entity-between-tables.dxf", "line 51: a LINE entity inside the TABLES section", "moved to the model space"},
        {"eof-in-entities.dxf", "the ENTITIES section has no ENDSEC", "line 79: an EOF inside a section"},
        {"trailing-blank.dxf", "", ""},
        {"stray-section.dxf", "line 79: a stray SECTION inside the ENTITIES section", "left out"},
        {"stray-block.dxf", "line 79: a stray BLOCK inside the ENTITIES section", "left out"},
        {"after-eof.dxf", "", "line 103: groups after the EOF group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string refused = refusal(fixture(c.file));
        if (*c.refused)
            EXPECT_NE(refused.find(c.refused), std::string::npos) << refused;
        else
            EXPECT_EQ(refused, "");

        // Both entities, the line a line and nothing left out unreported.
        OdDbAuditInfo audit;
        OdDbDatabasePtr pDb = recover(fixture(c.file), audit);
        ASSERT_FALSE(pDb.isNull());
        EXPECT_NE(reportOf(audit).find(c.reported), std::string::npos) << reportOf(audit);
        EXPECT_EQ(audit.lines().size(), *c.reported ? 1u : 0u) << reportOf(audit);
        const std::vector<OdDbObjectId> entities = entitiesOf(pDb->getModelSpaceId());
        ASSERT_EQ(entities.size(), 2u);
        int lines = 0;
        for (const OdDbObjectId& id : entities)
            lines += OdDbLine::cast(id.openObject().get()).isNull() ? 0 : 1;
        EXPECT_EQ(lines, 1);

        if (!*c.refused)
            expectSavesReopen(fixture(c.file), false, 2);
        expectSavesReopen(fixture(c.file), true, 2);
        // The type is saved as the type it names.
        QFile saved(path("plain.dxf"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll().indexOf("LINE \n"), -1);
    }
}

} // namespace
