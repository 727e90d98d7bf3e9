#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdCharMapper.h>

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class CharMapper : public ::testing::Test
{
protected:
    void TearDown() override { OdCharMapper::reset(); }

    // A character-map file with the given content.
    OdString mapFile(const QByteArray& content)
    {
        const QString path = m_folder.filePath(QString("map%1.bin").arg(++m_nFiles));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return OdString(path);
    }

    static QByteArray record(unsigned int id, unsigned int codePage)
    {
        const char bytes[] = {static_cast<char>(id & 0xff), static_cast<char>(id >> 8),
                              static_cast<char>(codePage & 0xff),
                              static_cast<char>(codePage >> 8)};
        return QByteArray(bytes, 4);
    }

    TestFolder m_folder;
    int m_nFiles = 0;
};

} // namespace

TEST_F(CharMapper, ConvertsBetweenKitIdsAndSystemCodePages)
{
    struct Row
    {
        OdCodePageId id;
        unsigned int systemCodePage;
    };
    const Row kPairs[] = {
        {CP_ASCII, 20127},     {CP_ANSI_1250, 1250}, {CP_ANSI_1251, 1251}, {CP_ANSI_1252, 1252},
        {CP_ANSI_1253, 1253},  {CP_ANSI_1254, 1254}, {CP_ANSI_1255, 1255}, {CP_ANSI_1256, 1256},
        {CP_ANSI_1257, 1257},  {CP_ANSI_874, 874},   {CP_ANSI_932, 932},   {CP_ANSI_949, 949},
        {CP_ANSI_950, 950},    {CP_ANSI_1258, 1258}, {CP_UTF_8, 65001},
    };
    for (const Row& row : kPairs) {
        SCOPED_TRACE(row.systemCodePage);
        EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(row.id), row.systemCodePage);
        EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(row.systemCodePage), row.id);
    }
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(CP_UNDEFINED), 0u);
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(static_cast<OdCodePageId>(2)), 0u)
        << "an id the table gives no system code page";
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(static_cast<OdCodePageId>(63)), 0u);
    EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(0), CP_UNDEFINED);
    EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(437), CP_UNDEFINED);
}

TEST_F(CharMapper, NamesEveryOfferedIdAndReadsNamesBack)
{
    for (int number = 1; number <= 43; ++number) {
        SCOPED_TRACE(number);
        const OdCodePageId id = static_cast<OdCodePageId>(number);
        OdString name;
        ASSERT_EQ(OdCharMapper::codepageIdToDesc(id, name), eOk);
        OdCodePageId back = CP_UNDEFINED;
        EXPECT_EQ(OdCharMapper::codepageDescToId(name, back), eOk);
        EXPECT_EQ(back, id);
    }
    OdString name;
    EXPECT_EQ(OdCharMapper::codepageIdToDesc(CP_ANSI_1252, name), eOk);
    EXPECT_EQ(name, OdString(L"ANSI_1252"));
    EXPECT_EQ(OdCharMapper::codepageIdToDesc(CP_UTF_8, name), eOk);
    EXPECT_EQ(name, OdString(L"UTF8"));
    EXPECT_EQ(OdCharMapper::codepageIdToDesc(CP_UNDEFINED, name), eInvalidInput);
    EXPECT_EQ(name, OdString(L"UTF8")) << "left as it was";

    OdCodePageId id = CP_ASCII;
    EXPECT_EQ(OdCharMapper::codepageDescToId(OdString(L"ansi_1251"), id), eOk);
    EXPECT_EQ(id, CP_ANSI_1251);
    EXPECT_EQ(OdCharMapper::codepageDescToId(OdString(L"ANSI_9999"), id), eInvalidInput);
    EXPECT_EQ(id, CP_ANSI_1251) << "left as it was";
}

TEST_F(CharMapper, AMapFileOverridesOnlyWhenSound)
{
    struct Row
    {
        const char* why;
        QByteArray content;
        OdResult expected;
    };
    const Row kRefused[] = {
        {"no mark", QByteArray("XXXX") + record(2, 28591), eUnknownFileType},
        {"a cut record", QByteArray("TQCM") + record(2, 28591) + QByteArray("\x02", 1),
         eInvalidInput},
        {"an id without a name", QByteArray("TQCM") + record(45, 28591), eInvalidInput},
        {"an id given twice", QByteArray("TQCM") + record(2, 28591) + record(2, 1252),
         eInvalidInput},
    };
    for (const Row& row : kRefused) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(OdCharMapper::initialize(mapFile(row.content)), row.expected);
        EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(static_cast<OdCodePageId>(2)), 0u);
    }
    EXPECT_EQ(OdCharMapper::initialize(OdString(m_folder.filePath("absent.bin"))), eCantOpenFile);
    EXPECT_EQ(OdCharMapper::initialize(OdString()), eCantOpenFile);
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(CP_ANSI_1252), 1252u) << "the built-in table stays";

    EXPECT_EQ(OdCharMapper::initialize(mapFile(QByteArray("TQCM") + record(2, 28591)
                                               + record(CP_ANSI_1252, 0))),
              eOk);
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(static_cast<OdCodePageId>(2)), 28591u);
    EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(28591), static_cast<OdCodePageId>(2));
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(CP_ANSI_1252), 0u);
    EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(1252), CP_UNDEFINED);
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(CP_ANSI_1251), 1251u)
        << "ids the file leaves out keep theirs";

    OdCharMapper::reset();
    EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(CP_ANSI_1252), 1252u);
}
