// Saves after an edit: an entity opened for write and marked changed, but
// otherwise left alone, writes the groups it was read with; a layer,
// linetype, text style or dimension style renamed after the read is named
// anew by everything that named it, whether it is written from the kit's
// model or from its groups as read.

#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDxfGroups.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbSymbolTableIterator.h>
#include <kit/OdDbSymbolTableRecord.h>
#include <kit/OdResBuf.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

QByteArray bytesOf(const QString& file)
{
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return in.readAll();
}

using Groups = std::vector<std::pair<int, std::string>>;

// The groups with the given codes of each record of the kind (its 0 group)
// in a file, in file order; reals as numbers, so that "0" and "0.0" agree.
// With a subclass, only those under its marker, as readers that go by the
// markers take them (all of them in a file without markers).
std::vector<Groups> groupsOfKind(const QString& file, const char* kind, std::initializer_list<int> codes,
                                 const char* subclass = nullptr)
{
    const QByteArray bytes = bytesOf(file);
    const OdDbDxfGroups groups = OdDbDxfGroups::parse(std::string(bytes.constData(), bytes.size()));
    bool hasMarkers = false;
    for (std::size_t i = 0; i < groups.size() && !hasMarkers; ++i)
        hasMarkers = groups.code(i) == 100;
    std::vector<Groups> out;
    bool inKind = false;
    std::string marker;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int code = groups.code(i);
        std::string text = groups.text(i);
        if (code == 0) {
            inKind = text == kind;
            if (inKind)
                out.emplace_back();
            marker.clear();
            continue;
        }
        if (code == 100)
            marker = text;
        if (!inKind || std::find(codes.begin(), codes.end(), code) == codes.end())
            continue;
        if (subclass && hasMarkers && marker != subclass)
            continue;
        if (OdDbDxfGroups::kindOf(code) != OdDbDxfGroups::kString) {
            double number = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), number);
            text = std::to_string(number);
        }
        out.back().emplace_back(code, text);
    }
    return out;
}

void write(OdDbDatabase* pDb, const QString& file)
{
    OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(file));
    pDb->writeFile(pOut.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
}

class DxfEdit : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        makeFixtures("make_edit_fixtures.py");
    }
};

struct KeptGroups
{
    const char* file;
    OdDb::DwgVersion version;   // saved in
    const char* kind;
    std::initializer_list<int> codes;
    const char* subclass;       // where the codes belong; null: anywhere
    const char* why;
};

const KeptGroups kKeptGroups[] = {
    {"touch_r2000.dxf", OdDb::kDHL_1015, "TEXT", {11, 21, 31}, nullptr,
     "a left-aligned text gains no alignment point"},
    {"touch_r12.dxf", OdDb::kDHL_CURRENT, "TEXT", {11, 21, 31}, nullptr,
     "nor in an R12 file; a centred one keeps its own"},
    {"touch_r2000.dxf", OdDb::kDHL_1015, "MTEXT", {3, 1}, nullptr,
     "the text in the chunks read, cut inside its inline codes"},
    {"touch_r12.dxf", OdDb::kDHL_CURRENT, "DIMENSION", {13, 23, 33, 14, 24, 34}, "AcDbAlignedDimension",
     "an R12 file's definition points, under their marker in a newer version"},
    {"touch_r12.dxf", OdDb::kDHL_CURRENT, "LAYER", {2, 70}, nullptr, "the flags, 64 among them, in a newer version"},
};

TEST_F(DxfEdit, EntitiesTouchedAfterTheReadWriteTheGroupsTheyWereReadWith)
{
    for (const KeptGroups& row : kKeptGroups) {
        SCOPED_TRACE(std::string(row.file) + " " + row.kind + ": " + row.why);
        const QString input = path(row.file);
        const QString plain = path("plain.dxf");
        const QString changed = path("changed.dxf");
        DxfRoundTrip roundTrip;
        roundTrip.version = row.version;
        ASSERT_EQ(roundTrip.run(m_host, input, plain, changed), "");
        const std::vector<Groups> read = groupsOfKind(input, row.kind, row.codes, row.subclass);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(groupsOfKind(plain, row.kind, row.codes, row.subclass), read) << "saved as read";
        EXPECT_EQ(groupsOfKind(changed, row.kind, row.codes, row.subclass), read)
            << "saved after every entity changed";
    }
}

struct Rename
{
    const wchar_t* table;
    const char* oldName;
    const char* newName;
};

const Rename kRenames[] = {
    {L"layer", "OLDLAYER", "Outer"},
    {L"linetype", "OLDDASH", "Broken"},
    {L"style", "OLDSTYLE", "Slim"},
    {L"dimstyle", "OLDDIMS", "Plan"},
};

OdDbObjectId tableOf(OdDbDatabase* pDb, const std::wstring& table)
{
    if (table == L"layer")
        return pDb->getLayerTableId();
    if (table == L"linetype")
        return pDb->getLinetypeTableId();
    if (table == L"style")
        return pDb->getTextStyleTableId();
    return pDb->getDimStyleTableId();
}

void renameAll(OdDbDatabase* pDb)
{
    for (const Rename& rename : kRenames) {
        const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableOf(pDb, rename.table).openObject().get());
        const OdDbSymbolTableRecordPtr pRecord = pTable->getAt(OdString::fromUtf8(rename.oldName), OdDb::kForWrite);
        ASSERT_FALSE(pRecord.isNull()) << rename.oldName;
        pRecord->setName(OdString::fromUtf8(rename.newName));
    }
}

// What names one of the records of kRenames (old or new names) in a file:
// a kit record of the name (reading makes one for each name an entity gives
// that no table holds), each entity or record ezdxf finds naming it, as
// "<where> <attribute>=<NAME>", and each group of the file's text that is
// the name in any case; sorted.
std::vector<std::string> namesFound(OdDbHostAppServices& host, const QString& file, bool oldNames)
{
    std::vector<std::string> found;
    const OdDbDatabasePtr pDb = host.readFile(OdString(file));
    QStringList arguments{QStringLiteral("--names"), file};
    const QByteArray text = bytesOf(file).toUpper();
    for (const Rename& rename : kRenames) {
        const char* name = oldNames ? rename.oldName : rename.newName;
        arguments << QString::fromUtf8(name);
        const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableOf(pDb.get(), rename.table).openObject().get());
        if (pTable->has(OdString::fromUtf8(name)))
            found.push_back(std::string("kit record ") + rename.oldName);
        const QByteArray line = "\n" + QByteArray(name).toUpper() + "\n";
        found.push_back(std::string("text groups ") + rename.oldName + " " + std::to_string(text.count(line)));
    }
    QString output;
    EXPECT_EQ(TqRunDxfScript("make_edit_fixtures.py", arguments, &output), 0) << output.toStdString();
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Named by the old name, for comparing finds of the old and the new.
        QString where = line.left(line.indexOf(QLatin1Char('=')) + 1);
        const QString value = line.mid(where.size());
        for (const Rename& rename : kRenames) {
            if (value.compare(QString::fromUtf8(oldNames ? rename.oldName : rename.newName), Qt::CaseInsensitive) == 0)
                where += QString::fromUtf8(rename.oldName);
        }
        found.push_back("ezdxf " + where.toStdString());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> noGroups()
{
    std::vector<std::string> out;
    for (const Rename& rename : kRenames)
        out.push_back(std::string("text groups ") + rename.oldName + " 0");
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(DxfEdit, ARenamedRecordIsNamedAnewByEveryEntityAndRecordThatNamedIt)
{
    for (const char* file : {"rename_r2000.dxf", "rename_r12.dxf"}) {
        SCOPED_TRACE(file);
        const QString input = path(file);
        const std::vector<std::string> named = namesFound(m_host, input, true);
        ASSERT_GT(named.size(), 20u);
        const OdDbDatabasePtr pDb = m_host.readFile(OdString(input));
        renameAll(pDb.get());
        const QString plain = path("renamed_plain.dxf");
        write(pDb.get(), plain);
        TqChangeEveryEntity(pDb.get());
        const QString changed = path("renamed_changed.dxf");
        write(pDb.get(), changed);
        for (const QString& saved : {plain, changed}) {
            SCOPED_TRACE(saved == plain ? "saved unchanged but for the renames" : "saved after every entity changed");
            EXPECT_EQ(namesFound(m_host, saved, true), noGroups()) << "nothing names an old name";
            EXPECT_EQ(namesFound(m_host, saved, false), named) << "the new names where the old ones were";
        }
    }
}

TEST_F(DxfEdit, ARenameUndoneLeavesTheOldNamesWhereTheyWere)
{
    const QString input = path("rename_r2000.dxf");
    const OdDbDatabasePtr pDb = m_host.readFile(OdString(input));
    pDb->startUndoRecord();
    renameAll(pDb.get());
    pDb->undo();
    const QString saved = path("undone.dxf");
    write(pDb.get(), saved);
    EXPECT_EQ(namesFound(m_host, saved, false), noGroups());
    EXPECT_EQ(namesFound(m_host, saved, true), namesFound(m_host, input, true));
}

// The current layer, linetype, text style and dimension style are named in
// the header: they follow a rename of their record, and an undo.
TEST_F(DxfEdit, TheCurrentRecordsFollowARename)
{
    const OdDbDatabasePtr pDb = m_host.readFile(OdString(path("rename_r2000.dxf")));
    const char* const kVariables[] = {"CLAYER", "CELTYPE", "TEXTSTYLE", "DIMSTYLE"};
    for (std::size_t i = 0; i < std::size(kRenames); ++i) {
        OdResBufPtr pName = OdResBuf::newRb(OdResBuf::kRtString);
        pName->setString(OdString::fromUtf8(kRenames[i].oldName).makeLower());
        pDb->setHeaderValue(OdString::fromUtf8(kVariables[i]), pName.get());
    }
    const auto current = [&pDb, &kVariables] {
        std::vector<std::string> names;
        for (const char* variable : kVariables)
            names.push_back(pDb->headerValue(OdString::fromUtf8(variable))->getString().toUtf8());
        return names;
    };
    pDb->startUndoRecord();
    renameAll(pDb.get());
    EXPECT_EQ(current(), std::vector<std::string>({"Outer", "Broken", "Slim", "Plan"}));
    EXPECT_FALSE(pDb->getCLAYER().isNull()) << "the current layer is still found";
    pDb->undo();
    EXPECT_EQ(current(), std::vector<std::string>({"oldlayer", "olddash", "oldstyle", "olddims"}));
}

} // namespace
