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

TEST_F(CharMapper, GivesACodecForTheCodePagesDrawingsName)
{
    for (const char* name : {"ANSI_874", "ANSI_932", "ANSI_936", "ANSI_949", "ANSI_950", "ANSI_1250",
                             "ANSI_1251", "ANSI_1252", "ANSI_1253", "ANSI_1254", "ANSI_1255",
                             "ANSI_1256", "ANSI_1257", "ANSI_1258", "DOS437", "DOS850", "DOS866",
                             "ISO8859-1", "ISO8859-5", "BIG5", "GB2312", "UTF8"}) {
        SCOPED_TRACE(name);
        OdCodePageId id = CP_UNDEFINED;
        ASSERT_EQ(OdCharMapper::codepageDescToId(OdString::fromUtf8(name), id), eOk);
        EXPECT_NE(OdCharMapper::textCodec(id), nullptr);
    }
    EXPECT_EQ(OdCharMapper::textCodec(CP_UNDEFINED), nullptr);
    EXPECT_EQ(OdCharMapper::textCodec(static_cast<OdCodePageId>(43)), nullptr) << "UTF16";
}

TEST_F(CharMapper, DecodesTextOfACodePageAndItsEscapes)
{
    struct Row
    {
        const char* bytes;
        OdCodePageId codePage;
        std::wstring expected;
    };
    const Row kRows[] = {
        {"\xD1\xF2\xE5\xED\xFB", CP_ANSI_1251, L"Стены"},
        {"\x95\xC7 \x81\x60", CP_ANSI_932, L"壁 ～"},
        {"Caf\xE9", CP_ANSI_1252, L"Café"},
        {"Caf\xC3\xA9", CP_UTF_8, L"Café"},
        {"\\U+0421\\u+0442x", CP_ANSI_1252, L"Стx"},
        {"a\\U+d83d\\U+DE00b", CP_ANSI_1252, L"a\U0001F600b"},
        {"\\U+0001F600", CP_ANSI_1252, L"\U0001F600"},
        {"\\M+195C7", CP_ANSI_1252, L"壁"},
        {"\\M+5C7D0", CP_ANSI_1252, L"切"},
        // Escapes that make no character stay as they are.
        {"\\U+D83Dx", CP_ANSI_1252, L"\\U+D83Dx"},
        {"\\U+DE00", CP_ANSI_1252, L"\\U+DE00"},
        {"\\U+0000", CP_ANSI_1252, L"\\U+0000"},
        {"\\U+12G4 \\U+12", CP_ANSI_1252, L"\\U+12G4 \\U+12"},
        {"\\M+9944F \\M+4B0A1", CP_ANSI_1252, L"\\M+9944F \\M+4B0A1"},
        {"\\P\\\\", CP_ANSI_1252, L"\\P\\\\"},
        {"\xE9", CP_UNDEFINED, L"é"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(OdCharMapper::decode(row.bytes, row.codePage).toStdWString(), row.expected);
    }
}

TEST_F(CharMapper, EncodesWithEscapesForWhatTheCodePageCannotHold)
{
    struct Row
    {
        std::wstring text;
        OdCodePageId codePage;
        std::string expected;
    };
    const Row kRows[] = {
        {L"Стены", CP_ANSI_1251, "\xD1\xF2\xE5\xED\xFB"},
        {L"Стены", CP_ANSI_1252, "\\U+0421\\U+0442\\U+0435\\U+043D\\U+044B"},
        {L"Café 壁", CP_ANSI_1251, "Caf\\U+00E9 \\U+58C1"},
        {L"Café 壁", CP_ANSI_932, "Caf\\U+00E9 \x95\xC7"},
        {L"a\U0001F600", CP_ANSI_1252, "a\\U+D83D\\U+DE00"},
        {L"Café \U0001F600", CP_UTF_8, "Caf\xC3\xA9 \xF0\x9F\x98\x80"},
        {L"plain", CP_UNDEFINED, "plain"},
        {L"é", CP_UNDEFINED, "\xE9"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(OdString(row.text).toUtf8());
        const std::string bytes = OdCharMapper::encode(OdString(row.text), row.codePage);
        EXPECT_EQ(bytes, row.expected);
        EXPECT_EQ(OdCharMapper::decode(bytes, row.codePage).toStdWString(), row.text) << "reads back";
    }
    EXPECT_EQ(OdCharMapper::transcode("\xD1\xF2 \\U+58C1", CP_ANSI_1251, CP_UTF_8), "Ст 壁");
    EXPECT_EQ(OdCharMapper::transcode("Ст 壁", CP_UTF_8, CP_ANSI_1251), "\xD1\xF2 \\U+58C1");
    EXPECT_EQ(OdCharMapper::transcode("\xD1\\U+58C1", CP_ANSI_1251, CP_ANSI_1251), "\xD1\\U+58C1")
        << "the bytes as they are within one code page";
}

TEST_F(CharMapper, ChoosesTheCodePageOfDxfTextByVersionAndLabel)
{
    struct Row
    {
        const char* why;
        const OdChar* version;
        OdCodePageId named;
        const char* text;
        OdCodePageId read;
    };
    const Row kRead[] = {
        {"from AC1021 on", L"AC1021", CP_ANSI_1251, "\xD1\xF2", CP_UTF_8},
        {"a later one", L"AC1032", CP_UNDEFINED, "x", CP_UTF_8},
        {"the named page", L"AC1015", CP_ANSI_1251, "\xD0\xA1", CP_ANSI_1251},
        {"none named", L"AC1015", CP_UNDEFINED, "Caf\xE9", CP_ANSI_1252},
        {"no version", L"", CP_ANSI_932, "\x95\xC7", CP_ANSI_932},
        {"a page without a codec", L"AC1009", static_cast<OdCodePageId>(43), "x", CP_ANSI_1252},
        {"UTF-8 labelled ANSI_1252", L"AC1015", CP_ANSI_1252, "Caf\xC3\xA9", CP_UTF_8},
        {"UTF-8 unlabelled", L"AC1009", CP_UNDEFINED, "\xD0\xA1", CP_UTF_8},
        {"ASCII labelled ANSI_1252", L"AC1015", CP_ANSI_1252, "Cafe", CP_ANSI_1252},
        {"UTF-8 cut short", L"AC1015", CP_ANSI_1252, "Caf\xC3", CP_ANSI_1252},
        {"an overlong form", L"AC1015", CP_ANSI_1252, "\xC0\xA9", CP_ANSI_1252},
    };
    for (const Row& row : kRead) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(OdCharMapper::dxfCodePageToRead(row.version, row.named, row.text), row.read);
    }
    const Row kWrite[] = {
        {"from AC1021 on", L"AC1021", CP_ANSI_1251, "", CP_UTF_8},
        {"the drawing's page", L"AC1015", CP_ANSI_1251, "", CP_ANSI_1251},
        {"UTF-8 is no page of old files", L"AC1018", CP_UTF_8, "", CP_ANSI_1252},
        {"no page", L"AC1015", CP_UNDEFINED, "", CP_ANSI_1252},
    };
    for (const Row& row : kWrite) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(OdCharMapper::dxfCodePageToWrite(row.version, row.named), row.read);
    }
}
