#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include "services/TqDbExtensionImpl.h"
#include "services/TqDbRootExtensionImpl.h"

#include <kernel/TqTTFDatabase.h>
#include <kernel/TqUtils.h>

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CTqTTFStyle style(const char* face, const char* file, int index, bool bBold, bool bItalic,
                  unsigned char pitchAndFamily)
{
    CTqTTFStyle result;
    result.faceName = QString::fromLatin1(face);
    result.fileName = QString::fromLatin1(file);
    result.fullPath = QStringLiteral("/fonts/") + result.fileName;
    result.faceIndex = index;
    result.bBold = bBold;
    result.bItalic = bItalic;
    result.pitchAndFamily = pitchAndFamily;
    return result;
}

// The font hook on a small catalogue; it counts how often it reaches for
// the catalogue, and can be told there is none.
class FontHook : public CTqDbRootExtensionImpl
{
public:
    mutable int m_nAsked = 0;
    bool m_bNoCatalogue = false;

protected:
    CTqTTFDatabase* Catalogue() const override
    {
        ++m_nAsked;
        return m_bNoCatalogue ? nullptr : CTqDbRootExtensionImpl::Catalogue();
    }
};

class FontLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTqTTFDatabase::instance().SetStyleSource([] {
            return std::vector<CTqTTFStyle>{
                style("Arial", "arial.ttf", 0, true, true, 0x22),
                style("Cambria", "cambria.ttc", 0, false, false, 0x12),
                style("Cambria", "cambria.ttc", 1, true, false, 0x12),
                style("Cambria Math", "cambria.ttc", 2, false, false, 0x12),
                style("Mono", "mono", 0, false, false, 0x31),
            };
        });
    }
    void TearDown() override { CTqTTFDatabase::instance().SetStyleSource({}); }

    FontHook m_hook;
};

} // namespace

TEST_F(FontLookup, CollectionFaceIndexComesOnlyForCollectionFiles)
{
    struct Row
    {
        const char* why;
        const wchar_t* fileName;
        OdTtfDescriptor descriptor;
        int index;
    };
    const Row rows[] = {
        {"the face found is in the file", L"cambria.TTC", OdTtfDescriptor(L"Cambria Math", L""), 2},
        {"the file compared ignoring case", L"CAMBRIA.ttc", OdTtfDescriptor(L"Cambria Math", L"x.ttc"), 2},
        {"no typeface: a face of the file, by its marks", L"cambria.ttc",
         OdTtfDescriptor(L"", L"", true), 1},
        {"the face found lies in another file", L"cambria.ttc", OdTtfDescriptor(L"Arial", L""), 0},
        {"nothing fits", L"other.ttc", OdTtfDescriptor(L"Nope", L""), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(m_hook.getTTCFontIndex(row.fileName, row.descriptor), row.index);
    }
    EXPECT_EQ(m_hook.m_nAsked, 5);

    m_hook.m_nAsked = 0;
    for (const wchar_t* fileName : {L"cambria.ttf", L"ttc", L""})
        EXPECT_EQ(m_hook.getTTCFontIndex(fileName, OdTtfDescriptor(L"Cambria Math", L"")), 0);
    EXPECT_EQ(m_hook.m_nAsked, 0) << "only collection files are looked up";

    m_hook.m_bNoCatalogue = true;
    EXPECT_EQ(m_hook.getTTCFontIndex(L"cambria.ttc", OdTtfDescriptor(L"Cambria Math", L"")), 0);
}

TEST_F(FontLookup, AFileNameAloneNamesItsTypefaceAndTheStyleFillsTheMarks)
{
    OdTtfDescriptor asked(L"", L"arial.ttf");
    asked.setExtraValue(77);
    OdTtfDescriptor found;
    OdString path;
    ASSERT_TRUE(m_hook.findTrueTypeFont(asked, found, path));
    EXPECT_EQ(found.typeface(), OdString(L"Arial"));
    EXPECT_EQ(found.fileName(), OdString(L"arial.ttf"));
    EXPECT_TRUE(found.isBold());
    EXPECT_TRUE(found.isItalic());
    EXPECT_EQ(found.pitchAndFamily(), 0x22);
    EXPECT_EQ(found.extraValue(), 77u);
    EXPECT_EQ(path, OdString(L"/fonts/arial.ttf"));

    // The same object asked and answered: the marks still come from the
    // style.
    OdTtfDescriptor inPlace(L"", L"ARIAL.TTC");
    ASSERT_TRUE(m_hook.findTrueTypeFont(inPlace, inPlace, path));
    EXPECT_EQ(inPlace.typeface(), OdString(L"Arial"));
    EXPECT_EQ(inPlace.fileName(), OdString(L"arial.ttf"));
    EXPECT_TRUE(inPlace.isBold());
}

TEST_F(FontLookup, ANamedTypefaceKeepsTheMarksAskedFor)
{
    OdTtfDescriptor found;
    OdString path;
    ASSERT_TRUE(m_hook.findTrueTypeFont(OdTtfDescriptor(L"arial", L"", false, false, 0x05), found, path));
    EXPECT_EQ(found.typeface(), OdString(L"Arial"));
    EXPECT_EQ(found.fileName(), OdString(L"arial.ttf"));
    EXPECT_FALSE(found.isBold());
    EXPECT_FALSE(found.isItalic());
    EXPECT_EQ(found.pitchAndFamily(), 0x05);

    ASSERT_TRUE(m_hook.findTrueTypeFont(OdTtfDescriptor(L"", L"mono"), found, path))
        << "a file name without a dot is the typeface";
    EXPECT_EQ(path, OdString(L"/fonts/mono"));
}

TEST_F(FontLookup, UnknownFontsAreNotFound)
{
    struct Row
    {
        const char* why;
        OdTtfDescriptor descriptor;
    };
    const Row rows[] = {
        {"no typeface can come from an OpenType file name", OdTtfDescriptor(L"", L"arial.otf")},
        {"an unknown typeface, although the file is known", OdTtfDescriptor(L"Nope", L"arial.ttf")},
        {"an unknown file", OdTtfDescriptor(L"", L"nope.ttf")},
        {"neither typeface nor file", OdTtfDescriptor()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdTtfDescriptor untouched(L"keep", L"keep.ttf");
        OdTtfDescriptor found = untouched;
        OdString path(L"keep");
        EXPECT_FALSE(m_hook.findTrueTypeFont(row.descriptor, found, path));
        EXPECT_EQ(found, untouched);
        EXPECT_EQ(path, OdString(L"keep"));
    }
    OdTtfDescriptor found;
    OdString path;
    m_hook.m_bNoCatalogue = true;
    EXPECT_FALSE(m_hook.findTrueTypeFont(OdTtfDescriptor(L"Arial", L""), found, path));
}

TEST(FontHookText, TheKitDrawsTextItselfWithoutFallbackFont)
{
    CTqDbRootExtensionImpl hook;
    EXPECT_FALSE(hook.drawText(nullptr, OdGePoint3d(), OdString(L"text"), nullptr));
    EXPECT_FALSE(hook.drawText(nullptr, OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis,
                               L"text", 4, false, nullptr));
    EXPECT_EQ(hook.GetTqTextEngine(), nullptr);
    const CTqDbRootExtension::ttf fallback = hook.GetFallbackFont(nullptr, nullptr, L"\u4e2d", 1, false);
    EXPECT_TRUE(fallback.pFont.isNull());
    EXPECT_EQ(fallback.descriptor, OdTtfDescriptor());
}

TEST(PdfFontsPath, IsTheFontsFolderBesideTheProgramsFolder)
{
    struct Row
    {
        const char* applicationDir;
        const char* fonts;
    };
    const Row rows[] = {
        {"/Apps/P.app/Contents/MacOS", "/Apps/P.app/Contents/Fonts"},
        {"/opt/plandrel/bin/", "/opt/plandrel/Fonts"},
        {"/opt/plandrel/./bin", "/opt/plandrel/Fonts"},
    };
    CTqDbExtensionImpl hook;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.applicationDir);
        SetApplicationDirPath(QString::fromLatin1(row.applicationDir));
        EXPECT_EQ(hook.GetPDFFontsPath(), OdString(QString::fromLatin1(row.fonts)));
    }
    SetApplicationDirPath(QString());
}

namespace {

// Font files as the system's folders hold them, with just the tables the
// catalogue reads: names, OS/2 marks and the fixed-pitch mark.
struct Face
{
    const char* family;
    bool bBold;
    bool bItalic;
    bool bFixed;
    int familyClass;
};

void putU16(QByteArray& bytes, int offset, quint16 value)
{
    bytes[offset] = char(value >> 8);
    bytes[offset + 1] = char(value & 0xFF);
}

void putU32(QByteArray& bytes, int offset, quint32 value)
{
    putU16(bytes, offset, quint16(value >> 16));
    putU16(bytes, offset + 2, quint16(value & 0xFFFF));
}

// One face at offset start of the file: its table directory, then the
// tables.
QByteArray faceBytes(const Face& face, int start)
{
    const QString family = QString::fromLatin1(face.family);
    QByteArray name(18 + 2 * family.size(), '\0');
    putU16(name, 2, 1);
    putU16(name, 4, 18);
    putU16(name, 6, 3);
    putU16(name, 8, 1);
    putU16(name, 10, 0x409);
    putU16(name, 12, 1);
    putU16(name, 14, quint16(2 * family.size()));
    for (int i = 0; i < family.size(); ++i)
        putU16(name, 18 + 2 * i, family[i].unicode());
    QByteArray os2(78, '\0');
    putU16(os2, 4, face.bBold ? 700 : 400);
    putU16(os2, 30, quint16(face.familyClass << 8));
    putU16(os2, 62, quint16((face.bItalic ? 0x01 : 0) | (face.bBold ? 0x20 : 0)));
    QByteArray post(32, '\0');
    putU32(post, 12, face.bFixed ? 1 : 0);

    const std::vector<std::pair<const char*, QByteArray>> tables = {
        {"OS/2", os2}, {"name", name}, {"post", post}};
    QByteArray directory(12 + 16 * int(tables.size()), '\0');
    putU32(directory, 0, 0x00010000);
    putU16(directory, 4, quint16(tables.size()));
    QByteArray data;
    int offset = start + directory.size();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const int record = 12 + 16 * int(i);
        directory.replace(record, 4, tables[i].first, 4);
        putU32(directory, record + 8, quint32(offset + data.size()));
        putU32(directory, record + 12, quint32(tables[i].second.size()));
        data += tables[i].second;
    }
    return directory + data;
}

void writeFont(const QString& path, const std::vector<Face>& faces, bool bCollection)
{
    QByteArray bytes;
    if (!bCollection) {
        bytes = faceBytes(faces.front(), 0);
    } else {
        QByteArray header(12 + 4 * int(faces.size()), '\0');
        header.replace(0, 4, "ttcf", 4);
        putU32(header, 4, 0x00010000);
        putU32(header, 8, quint32(faces.size()));
        QByteArray body;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            putU32(header, 12 + 4 * int(i), quint32(header.size() + body.size()));
            body += faceBytes(faces[i], header.size() + body.size());
        }
        bytes = header + body;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(FontFolders, EachFaceOfEachFontFileIsAStyle)
{
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    writeFont(dir.filePath("serif.ttf"), {{"Test Serif", false, true, false, 1}}, false);
    writeFont(dir.filePath("sub/Family.TTC"),
              {{"Test Sans", false, false, false, 8}, {"Test Mono", true, false, true, 8}}, true);
    QFile junk(dir.filePath("junk.ttf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font at all");
    junk.close();
    writeFont(dir.filePath("ignored.txt"), {{"Not Listed", false, false, false, 0}}, false);

    const std::vector<CTqTTFStyle> styles = CTqTTFDatabase::ReadFontFolders({dir.path()});
    ASSERT_EQ(styles.size(), 3u);
    const CTqTTFStyle& serif = styles[0];
    EXPECT_EQ(serif.faceName, QStringLiteral("Test Serif"));
    EXPECT_EQ(serif.fileName, QStringLiteral("serif.ttf"));
    EXPECT_EQ(serif.fullPath, dir.filePath("serif.ttf"));
    EXPECT_EQ(serif.faceIndex, 0);
    EXPECT_FALSE(serif.bBold);
    EXPECT_TRUE(serif.bItalic);
    EXPECT_EQ(serif.pitchAndFamily, 0x12);
    EXPECT_EQ(styles[1].faceName, QStringLiteral("Test Sans"));
    EXPECT_EQ(styles[1].fileName, QStringLiteral("Family.TTC"));
    EXPECT_EQ(styles[1].faceIndex, 0);
    EXPECT_EQ(styles[1].pitchAndFamily, 0x22);
    EXPECT_EQ(styles[2].faceName, QStringLiteral("Test Mono"));
    EXPECT_EQ(styles[2].faceIndex, 1);
    EXPECT_TRUE(styles[2].bBold);
    EXPECT_EQ(styles[2].pitchAndFamily, 0x31);
}

// Damaged files: counts far beyond what the bytes hold are cut at the end
// of the file, and a collection naming one face at two places keeps both
// indices.
TEST(FontFolders, DamagedFilesGiveWhatTheirBytesHold)
{
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    // A collection of 65535 faces whose first two entries name one face.
    QByteArray twice(20, '\0');
    twice.replace(0, 4, "ttcf", 4);
    putU32(twice, 4, 0x00010000);
    putU32(twice, 8, 0xFFFF);
    putU32(twice, 12, 20);
    putU32(twice, 16, 20);
    twice += faceBytes({"Test Twice", false, false, false, 8}, 20);
    QFile twiceFile(dir.filePath("twice.ttc"));
    ASSERT_TRUE(twiceFile.open(QIODevice::WriteOnly));
    twiceFile.write(twice);
    twiceFile.close();

    QByteArray cut(40, '\0');
    putU32(cut, 0, 0x00010000);
    putU16(cut, 4, 0xFFFF);  // 65535 tables in 40 bytes
    QFile cutFile(dir.filePath("cut.ttf"));
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
    cutFile.write(cut);
    cutFile.close();

    const std::vector<CTqTTFStyle> styles = CTqTTFDatabase::ReadFontFolders({dir.path()});
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].faceName, QStringLiteral("Test Twice"));
    EXPECT_EQ(styles[0].faceIndex, 0);
    EXPECT_EQ(styles[1].faceName, QStringLiteral("Test Twice"));
    EXPECT_EQ(styles[1].faceIndex, 1);
}
