#include "TqSettingsFileTest.h"

#include <kernel/TqUtils.h>
#include <kit/OdDbTypes.h>
#include <kit/OdResBuf.h>

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kInt64Code = 160;
constexpr int kBinaryChunkCode = 310;

OdBinaryData chunkOf(const QByteArray& bytes)
{
    return CTqUtils::ConvertToBinaryData(bytes);
}

class SettingsImpl : public SettingsFileTest
{
protected:
    void SetUp() override
    {
        SettingsFileTest::SetUp();
        m_pSettings = std::make_unique<CTqSettingsImpl>(QSettings::UserScope,
                                                        CTqString(PathOf("profile.xml")), false);
    }

    // The settings as the next start of the program finds them.
    std::unique_ptr<CTqSettingsImpl> Reloaded()
    {
        EXPECT_TRUE(m_pSettings->SyncWrite()) << m_pSettings->LastError().toStdString();
        auto pLoaded = std::make_unique<CTqSettingsImpl>(
            QSettings::UserScope, CTqString(m_pSettings->FileName()), false);
        EXPECT_TRUE(pLoaded->SyncRead()) << pLoaded->LastError().toStdString();
        return pLoaded;
    }

    std::unique_ptr<CTqSettingsImpl> m_pSettings;
};

} // namespace

TEST_F(SettingsImpl, TypedWritesKeepTheirTypeThroughAFile)
{
    CTqSettingsImpl& s = *m_pSettings;
    s.Write<bool>(L"t", L"bool", true);
    s.Write<int>(L"t", L"int", -7);
    s.Write<short>(L"t", L"short", -5);
    s.Write<unsigned short>(L"t", L"ushort", 65535);
    s.Write<unsigned int>(L"t", L"uint", 4294967295u);
    s.Write<long long>(L"t", L"longlong", -9000000000LL);
    s.Write<unsigned long>(L"t", L"ulong", 18000000000000000000UL);
    s.Write<double>(L"t", L"double", 0.55);
    s.Write<QString>(L"t", L"qstring", QStringLiteral("text"));
    s.Write<OdString>(L"t", L"odstring", OdString(L"kit text"));
    s.Write<QByteArray>(L"t", L"bytes", QByteArray("\x01\x02", 2));
    s.Write<OdDb::LineWeight>(L"t", L"lineweight", OdDb::kLnWtByLwDefault);
    s.Write<OdDb::ProxyImage>(L"t", L"proxyimage", OdDb::kProxyBoundingBox);
    s.Write<signed char>(L"t", L"schar", static_cast<signed char>(-100));

    struct Row
    {
        const wchar_t* key;
        const char* fileType;
        QVariant value;
    };
    const Row rows[] = {
        {L"bool", "bool", true},
        {L"int", "int", -7},
        {L"short", "short", QVariant::fromValue<short>(-5)},
        {L"ushort", "ushort", QVariant::fromValue<ushort>(65535)},
        {L"uint", "uint", QVariant(4294967295u)},
        {L"longlong", "qlonglong", QVariant(-9000000000LL)},
        {L"ulong", "ulong", QVariant::fromValue<unsigned long>(18000000000000000000UL)},
        {L"double", "double", 0.55},
        {L"qstring", "QString", QStringLiteral("text")},
        {L"odstring", "QString", QStringLiteral("kit text")},
        {L"bytes", "QByteArray", QByteArray("\x01\x02", 2)},
        {L"lineweight", "int", -3},
        {L"proxyimage", "int", 2},
        {L"schar", "int", -100},
    };
    const std::unique_ptr<CTqSettingsImpl> pLoaded = Reloaded();
    const QByteArray text = BytesOf(s.FileName());
    for (const Row& row : rows) {
        const QString key = QString::fromWCharArray(row.key);
        SCOPED_TRACE(key.toStdString());
        const QVariant loaded = pLoaded->Read<QVariant>(L"t", CTqString(row.key));
        EXPECT_EQ(loaded.userType(), row.value.userType()) << loaded.typeName();
        EXPECT_EQ(loaded, row.value);
        EXPECT_TRUE(text.contains(QStringLiteral("name=\"%1\" type=\"%2\"")
                                      .arg(key, QString::fromLatin1(row.fileType))
                                      .toUtf8()));
    }
    EXPECT_EQ(pLoaded->Read<short>(L"t", L"short"), -5);
    EXPECT_EQ(pLoaded->Read<long long>(L"t", L"longlong"), -9000000000LL);
    EXPECT_EQ(pLoaded->Read<OdString>(L"t", L"odstring"), OdString(L"kit text"));
    EXPECT_EQ(pLoaded->Read<QByteArray>(L"t", L"bytes"), QByteArray("\x01\x02", 2));
}

// Every change of a decimal is a change, however small: a value compared
// with a tolerance would keep the old number and skip the save.
TEST_F(SettingsImpl, EveryChangeOfADecimalIsStoredAndSaved)
{
    struct Row
    {
        const char* why;
        double before;
        double after;
    };
    const Row rows[] = {
        {"a millionth of a millionth at a million", 1000000.0, 1000000.0000001},
        {"the next double after one", 1.0, std::nextafter(1.0, 2.0)},
        {"a tiny number in its last digits", 1e-300, 1.0000000000001e-300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqSettingsImpl& s = *m_pSettings;
        s.Write<double>(L"g", L"x", row.before);
        ASSERT_TRUE(s.SyncWrite()) << s.LastError().toStdString();
        s.Write<double>(L"g", L"x", row.after);
        EXPECT_EQ(s.Read<double>(L"g", L"x"), row.after);
        EXPECT_EQ(Reloaded()->Read<double>(L"g", L"x"), row.after);
    }
}

TEST_F(SettingsImpl, TypedReadsConvertOrGiveTheEmptyValue)
{
    CTqSettingsImpl& s = *m_pSettings;
    s.Write<QString>(L"t", L"twelve", QStringLiteral("12"));
    s.Write<QString>(L"t", L"abc", QStringLiteral("abc"));
    s.Write<QString>(L"t", L"off", QStringLiteral("off"));
    s.Write<QString>(L"t", L"FALSE", QStringLiteral("FALSE"));
    s.Write<QString>(L"t", L"empty", QString());
    s.Write<QString>(L"t", L"real", QStringLiteral("2.5"));
    s.Write<int>(L"t", L"int", 3);

    EXPECT_EQ(s.Read<int>(L"t", L"twelve"), 12);
    EXPECT_EQ(s.Read<short>(L"t", L"twelve"), 12);
    EXPECT_EQ(s.Read<int>(L"t", L"abc"), 0);
    EXPECT_EQ(s.Read<double>(L"t", L"abc"), 0.0);
    EXPECT_EQ(s.Read<double>(L"t", L"real"), 2.5);
    EXPECT_EQ(s.Read<double>(L"t", L"int"), 3.0);
    EXPECT_EQ(s.Read<QString>(L"t", L"int"), QStringLiteral("3"));
    // Qt's rule for texts: only the empty text, "0" and "false" are false.
    EXPECT_TRUE(s.Read<bool>(L"t", L"off"));
    EXPECT_TRUE(s.Read<bool>(L"t", L"abc"));
    EXPECT_FALSE(s.Read<bool>(L"t", L"FALSE"));
    EXPECT_FALSE(s.Read<bool>(L"t", L"empty"));

    EXPECT_EQ(s.Read<int>(L"t", L"absent"), 0);
    EXPECT_EQ(s.Read<short>(L"no group", L"absent"), 0);
    EXPECT_EQ(s.Read<double>(L"t", L"absent"), 0.0);
    EXPECT_FALSE(s.Read<bool>(L"t", L"absent"));
    EXPECT_TRUE(s.Read<QString>(L"t", L"absent").isEmpty());
    EXPECT_FALSE(s.Read<QVariant>(L"t", L"absent").isValid());
    // A variant holding a variant comes back unwrapped.
    s.Write<QVariant>(L"t", L"wrapped", QVariant::fromValue(QVariant(5)));
    EXPECT_EQ(s.Read<QVariant>(L"t", L"wrapped").userType(), QMetaType::Int);
}

TEST_F(SettingsImpl, KernelReadsGiveResultBuffersByStoredType)
{
    CTqSettingsImpl& s = *m_pSettings;
    s.Write<int>(L"k", L"int", -4);
    s.Write<long long>(L"k", L"longlong", 1LL << 40);
    s.Write<QVariant>(L"k", L"ulonglong", QVariant(qulonglong(7)));
    s.Write<double>(L"k", L"double", 2.5);
    s.Write<QString>(L"k", L"text", QStringLiteral("hello"));
    s.Write<QByteArray>(L"k", L"bytes", QByteArray("\x00\xff", 2));
    s.Write<bool>(L"k", L"bool", true);
    s.Write<short>(L"k", L"short", 3);

    struct Row
    {
        const wchar_t* key;
        CTqSettings::ValueType asked;
        int restype;
        CTqSettings::ValueType type;
    };
    const Row rows[] = {
        {L"int", 0, OdResBuf::kRtInt32, 1},
        {L"longlong", 0, kInt64Code, 2},
        {L"ulonglong", 0, kInt64Code, 2},
        {L"double", 0, OdResBuf::kRtDouble, 3},
        {L"text", 0, OdResBuf::kRtString, 4},
        {L"bytes", 0, kBinaryChunkCode, 5},
        // Types the interface does not carry read as the asked kind's default.
        {L"bool", 1, OdResBuf::kRtInt32, 0},
        {L"short", 3, OdResBuf::kRtDouble, 0},
        {L"absent", 0, OdResBuf::kRtNone, 0},
        {L"absent", 1, OdResBuf::kRtInt32, 0},
        {L"absent", 2, kInt64Code, 0},
        {L"absent", 3, OdResBuf::kRtDouble, 0},
        {L"absent", 4, OdResBuf::kRtString, 0},
        {L"absent", 5, kBinaryChunkCode, 0},
        {L"absent", 6, OdResBuf::kRtNone, 0},
        {L"absent", -1, OdResBuf::kRtNone, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.key).toStdString() + " asked as "
                     + std::to_string(row.asked));
        const OdResBufPtr pValue = s.Read(L"k", row.key, row.asked);
        ASSERT_FALSE(pValue.isNull());
        EXPECT_EQ(pValue->restype(), row.restype);
        EXPECT_EQ(s.GetType(L"k", row.key), row.type);
    }
    EXPECT_EQ(s.Read(L"k", L"int", 0)->getInt32(), -4);
    EXPECT_EQ(s.Read(L"k", L"longlong", 0)->getInt64(), 1LL << 40);
    EXPECT_EQ(s.Read(L"k", L"ulonglong", 0)->getInt64(), 7);
    EXPECT_EQ(s.Read(L"k", L"double", 0)->getDouble(), 2.5);
    EXPECT_EQ(s.Read(L"k", L"text", 0)->getString(), OdString(L"hello"));
    EXPECT_EQ(s.Read(L"k", L"bytes", 0)->getBinaryChunk(), chunkOf(QByteArray("\x00\xff", 2)));
    EXPECT_EQ(s.Read(L"k", L"bool", 1)->getInt32(), 0);
    EXPECT_TRUE(s.Read(L"k", L"absent", 4)->getString().isEmpty());
    EXPECT_TRUE(s.Read(L"k", L"absent", 5)->getBinaryChunk().isEmpty());
}

TEST_F(SettingsImpl, KernelWritesStoreByTheBuffersKind)
{
    struct Row
    {
        const char* why;
        int restype;
        std::function<void(OdResBuf&)> fill;
        QVariant stored;   // invalid: nothing is stored
    };
    const Row rows[] = {
        {"string", OdResBuf::kRtString, [](OdResBuf& b) { b.setString(L"abc"); },
         QStringLiteral("abc")},
        {"bool group", 290, [](OdResBuf& b) { b.setBool(true); }, 1},
        {"8-bit group", 280, [](OdResBuf& b) { b.setInt8(-3); }, -3},
        {"16-bit", OdResBuf::kRtInt16, [](OdResBuf& b) { b.setInt16(-300); }, -300},
        {"32-bit", OdResBuf::kRtInt32, [](OdResBuf& b) { b.setInt32(70000); }, 70000},
        {"real", OdResBuf::kRtDouble, [](OdResBuf& b) { b.setDouble(0.25); }, 0.25},
        {"angle", OdResBuf::kRtAngle, [](OdResBuf& b) { b.setDouble(1.5); }, 1.5},
        {"binary chunk", kBinaryChunkCode,
         [](OdResBuf& b) { b.setBinaryChunk(chunkOf(QByteArray("\x07\x00", 2))); },
         QByteArray("\x07\x00", 2)},
        {"64-bit", kInt64Code, [](OdResBuf& b) { b.setInt64(-(1LL << 50)); },
         QVariant(qlonglong(-(1LL << 50)))},
        {"2D point", OdResBuf::kRtPoint2d,
         [](OdResBuf& b) { b.setPoint2d(OdGePoint2d(1.0, 2.0)); }, QVariant()},
        {"3D point", OdResBuf::kRtPoint3d,
         [](OdResBuf& b) { b.setPoint3d(OdGePoint3d(1.0, 2.0, 3.0)); }, QVariant()},
        {"point group", 10, [](OdResBuf& b) { b.setPoint3d(OdGePoint3d(1.0, 2.0, 3.0)); },
         QVariant()},
        {"symbol name", 2, [](OdResBuf& b) { b.setString(L"NAME"); }, QVariant()},
        {"handle", 5, [](OdResBuf& b) { b.setHandle(0x2A); }, QVariant()},
        {"no value", OdResBuf::kRtNone, [](OdResBuf&) {}, QVariant()},
    };
    CTqSettingsImpl& s = *m_pSettings;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        s.RemoveKey(L"", L"");
        OdResBufPtr pBuffer = OdResBuf::newRb(row.restype);
        row.fill(*pBuffer);
        pBuffer->setNext(OdResBuf::newRb(OdResBuf::kRtInt32));   // only the first counts
        s.Write(L"w", L"key", pBuffer);
        if (!row.stored.isValid()) {
            EXPECT_TRUE(s.IsEmpty());
            continue;
        }
        const QVariant stored = s.Read<QVariant>(L"w", L"key");
        EXPECT_EQ(stored.userType(), row.stored.userType()) << stored.typeName();
        EXPECT_EQ(stored, row.stored);
    }
    s.RemoveKey(L"", L"");
    s.Write(L"w", L"key", OdResBufPtr());
    EXPECT_TRUE(s.IsEmpty());
}

TEST_F(SettingsImpl, GroupsAndKeysThroughTheKernelInterface)
{
    CTqSettingsImpl& s = *m_pSettings;
    s.Write<int>(L"g", L"x", 1);
    s.Write<int>(L"g", L"y", 2);
    s.Write<int>(L"g/z", L"w", 3);
    s.Write<int>(L"", L"g2", 4);
    s.Write<int>(L"g2", L"inner", 5);

    EXPECT_EQ(s.GetKeys(L"g"), (std::vector<CTqString>{CTqString(L"x"), CTqString(L"y"),
                                                         CTqString(L"z/w")}));
    EXPECT_EQ(s.GetGroups(L""), (std::vector<CTqString>{CTqString(L"g"), CTqString(L"g2")}));
    EXPECT_TRUE(s.HasGroup(L"G/Z"));
    EXPECT_TRUE(s.HasGroup(L"g", L"z"));
    EXPECT_FALSE(s.HasGroup(L"g", L"q"));
    EXPECT_TRUE(s.HasKey(L"G", L"X"));

    // A group name with an empty key removes the top-level value of that
    // name, not the group.
    s.RemoveKey(L"g2", L"");
    EXPECT_FALSE(s.HasKey(L"", L"g2"));
    EXPECT_TRUE(s.HasKey(L"g2", L"inner"));
    s.RemoveKey(L"g", L"z");   // names a group: nothing happens
    EXPECT_TRUE(s.HasKey(L"g/z", L"w"));
    s.RemoveKey(L"g", L"x");
    EXPECT_FALSE(s.HasKey(L"g", L"x"));

    EXPECT_TRUE(s.RemoveGroup(L"g2"));
    EXPECT_FALSE(s.RemoveGroup(L"g2"));

    // Only empty groups left: the settings are empty, yet the groups exist.
    s.RemoveKey(L"g", L"y");
    s.RemoveKey(L"g/z", L"w");
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.HasGroup(L"g/z"));

    s.Write<int>(L"a", L"b", 1);
    s.RemoveKey(L"", L"");
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.GetGroups(L"").empty());
}

TEST_F(SettingsImpl, TextsCarryPathTokensOnDiskAndFoldersInMemory)
{
    // The application folder is program-wide: put it back however the test ends.
    struct ApplicationFolder
    {
        explicit ApplicationFolder(const QString& bin) { SetApplicationDirPath(bin); }
        ~ApplicationFolder() { SetApplicationDirPath(QString()); }
    };
    const QString application = PathOf("install");
    ASSERT_TRUE(QDir().mkpath(application + QStringLiteral("/bin")));
    const ApplicationFolder applicationFolder(application + QStringLiteral("/bin"));
    CTqSystemFilesImpl::UpdateSystemPaths();
    const QString folder = application + QStringLiteral("/Default Files/fonts");

    CTqSettingsImpl& s = *m_pSettings;
    s.Write<QString>(L"files", L"fonts", folder);
    const CTqString token = s.Read(L"files", L"fonts", 4)->getString();
    EXPECT_EQ(token, CTqString(L"%TQ_APPLICATION_PATH%/Default Files/fonts"));
    EXPECT_EQ(s.Read<QString>(L"files", L"fonts"), folder);

    const std::unique_ptr<CTqSettingsImpl> pLoaded = Reloaded();
    EXPECT_TRUE(BytesOf(s.FileName())
                    .contains("value=\"%TQ_APPLICATION_PATH%/Default Files/fonts\""));
    EXPECT_EQ(pLoaded->Read<OdString>(L"files", L"fonts"), OdString(folder));

    // A buffer written through the kernel interface gets its folder folded too.
    OdResBufPtr pText = OdResBuf::newRb(OdResBuf::kRtString);
    pText->setString(OdString(folder + QStringLiteral("/extra")));
    s.Write(L"files", L"extra", pText);
    EXPECT_EQ(s.Read(L"files", L"extra", 4)->getString(),
              OdString(L"%TQ_APPLICATION_PATH%/Default Files/fonts/extra"));
}

TEST_F(SettingsImpl, TheFileIsAnExistingFileThenTheResolversThenTheGivenText)
{
    const QString existing = PathOf("existing.xml");
    Store(existing, "<settings/>");
    const QString resolved = PathOf("resolved.xml");
    std::vector<std::tuple<int, CTqString, bool>> asked;
    CTqSettingsImpl::SetFileNameResolver(
        [&](QSettings::Scope scope, const CTqString& name, bool bBackup) {
            asked.emplace_back(scope, name, bBackup);
            return name == CTqString(L"known") ? CTqString(resolved) : CTqString();
        });

    EXPECT_EQ(CTqSettingsImpl(QSettings::UserScope, CTqString(existing), false).FileName(),
              existing);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(CTqSettingsImpl(QSettings::UserScope, L"known", true).FileName(), resolved);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(int(QSettings::UserScope), CTqString(L"known"), true));
    const QString unknown = PathOf("unknown.xml");
    EXPECT_EQ(CTqSettingsImpl(QSettings::SystemScope, CTqString(unknown), false).FileName(),
              unknown);
}

TEST_F(SettingsImpl, AMissingFileReadsEmptyAndTheFirstWriteCreatesIt)
{
    m_pSettings->Write<int>(L"g", L"stale", 1);
    EXPECT_TRUE(m_pSettings->SyncRead());
    EXPECT_TRUE(m_pSettings->IsEmpty());
    m_pSettings->Write<int>(L"g", L"k", 1);
    EXPECT_TRUE(m_pSettings->EndSave());
    EXPECT_TRUE(QFileInfo::exists(m_pSettings->FileName()));

    Store(m_pSettings->FileName(), QByteArray());   // an empty file holds nothing to keep
    m_pSettings->BeginLoad();
    EXPECT_TRUE(m_pSettings->IsEmpty());
    EXPECT_TRUE(m_pSettings->LastError().isEmpty());
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(SettingsImpl, TheCurrentSettingsSlot)
{
    EXPECT_EQ(GetSettingsImpl(), nullptr);
    SetCurrentSettingsImpl(m_pSettings.get());
    EXPECT_EQ(GetSettingsImpl(), m_pSettings.get());
    m_pSettings.reset();   // a destroyed object is never handed out
    EXPECT_EQ(GetSettingsImpl(), nullptr);
}

// ------------------------------------------------------------ damaged files and failed writes

namespace {

QByteArray goodFile()
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<settings>\n"
                      "    <group name=\"first\">\n"
                      "        <setting name=\"a\" type=\"int\" value=\"1\"/>\n"
                      "        <setting name=\"list\" type=\"QVariantList\">\n"
                      "            <setting name=\"list_element_0\" type=\"int\" value=\"7\"/>\n"
                      "            <setting name=\"list_element_1\" type=\"int\" value=\"8\"/>\n"
                      "        </setting>\n"
                      "    </group>\n"
                      "    <group name=\"second\">\n"
                      "        <setting name=\"b\" type=\"QString\" value=\"two\"/>\n"
                      "    </group>\n"
                      "</settings>\n");
}

// The start of a PNG image: NULs and bytes no XML text may hold. The size is
// taken from the array, whose last byte is the literal's terminator.
const char kBinaryGarbage[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe";

} // namespace

TEST_F(SettingsImpl, ADamagedFileKeepsWhatWasReadAndIsCopiedAsideOnce)
{
    struct Row
    {
        const char* why;
        QByteArray bytes;
        QStringList keys;   // what the tree holds afterwards
    };
    const QByteArray good = goodFile();
    const Row rows[] = {
        {"broken off inside the second group", good.left(good.indexOf("two")),
         {QStringLiteral("first/a"), QStringLiteral("first/list"),
          QStringLiteral("first/list/list_element_0"),
          QStringLiteral("first/list/list_element_1")}},
        {"broken off inside a list", good.left(good.indexOf("list_element_1")),
         {QStringLiteral("first/a"), QStringLiteral("first/list"),
          QStringLiteral("first/list/list_element_0")}},
        {"mismatched end tag", QByteArray(good).replace("</group>\n    <group name=\"second\">",
                                                        "</setting>"),
         {QStringLiteral("first/a"), QStringLiteral("first/list"),
          QStringLiteral("first/list/list_element_0"),
          QStringLiteral("first/list/list_element_1")}},
        {"binary garbage", QByteArray(kBinaryGarbage, sizeof kBinaryGarbage - 1), {}},
        {"text without markup", QByteArray("profile=default\n"), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_reports.clear();
        const QString path = PathOf(QString::fromLatin1(row.why).replace(' ', '_') + ".xml");
        Store(path, row.bytes);
        CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
        EXPECT_FALSE(settings.SyncRead());
        EXPECT_FALSE(settings.LastError().isEmpty());
        QStringList keys;
        for (const CTqString& key : settings.GetKeys(L""))
            keys.append(key.toQString());
        EXPECT_EQ(keys, row.keys);
        if (row.keys.contains(QStringLiteral("first/list"))) {
            const QVariantList list = settings.Read<QVariant>(L"first", L"list").toList();
            EXPECT_EQ(list.size(), row.keys.size() - 2);
        }

        // The original is copied aside at once, and only once.
        ASSERT_EQ(m_reports.size(), 1);
        const QString copy = path + QStringLiteral(".damaged");
        EXPECT_TRUE(m_reports.first().contains(copy)) << m_reports.first().toStdString();
        EXPECT_EQ(BytesOf(copy), row.bytes);
        EXPECT_FALSE(settings.SyncRead());
        EXPECT_EQ(m_reports.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral(".1")));

        // Saving replaces the damaged file; the copy stays.
        settings.Write<int>(L"first", L"new", 2);
        EXPECT_TRUE(settings.SyncWrite());
        EXPECT_EQ(BytesOf(copy), row.bytes);
        CTqSettingsImpl reread(QSettings::UserScope, CTqString(path), false);
        EXPECT_TRUE(reread.SyncRead());
        EXPECT_EQ(reread.Read<int>(L"first", L"new"), 2);
        EXPECT_EQ(m_reports.size(), 1);
    }
}

namespace {

// A settings file whose integer 1 lies under `levels` elements nested in
// "settings": as value "v" in groups named "g", or as the one item of lists
// each holding the next as its one item. The whole file is nested levels + 2
// deep. A top-level value "before" (7) comes first.
QByteArray nestedFile(int levels, bool bLists)
{
    const QByteArray open = bLists ? "<setting name=\"list_element_0\" type=\"QVariantList\">"
                                   : "<group name=\"g\">";
    const QByteArray close = bLists ? "</setting>" : "</group>";
    QByteArray bytes("<settings><setting name=\"before\" type=\"int\" value=\"7\"/>");
    bytes.reserve(bytes.size() + levels * (open.size() + close.size()) + 64);
    for (int i = 0; i < levels; ++i)
        bytes += open;
    bytes += bLists ? "<setting name=\"list_element_0\" type=\"int\" value=\"1\"/>"
                    : "<setting name=\"v\" type=\"int\" value=\"1\"/>";
    for (int i = 0; i < levels; ++i)
        bytes += close;
    return bytes + "</settings>";
}

} // namespace

TEST_F(SettingsImpl, ANestingNoRealFileHasIsDamageThatKeepsWhatCameBefore)
{
    struct Row
    {
        const char* why;
        int levels;
        bool bLists;
    };
    const Row rows[] = {
        {"100,000 nested groups", 100000, false},
        {"20,000 nested lists", 20000, true},
        {"groups one level too deep", CTqSettingsImpl::kMaxXmlDepth - 1, false},
        {"lists one level too deep", CTqSettingsImpl::kMaxXmlDepth - 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_reports.clear();
        const QString path = PathOf(QString::fromLatin1(row.why).replace(' ', '_') + ".xml");
        const QByteArray bytes = nestedFile(row.levels, row.bLists);
        Store(path, bytes);
        CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
        EXPECT_FALSE(settings.SyncRead());
        EXPECT_TRUE(settings.LastError().contains(
            QStringLiteral("nested deeper than %1 levels").arg(CTqSettingsImpl::kMaxXmlDepth)))
            << settings.LastError().toStdString();
        EXPECT_EQ(settings.Read<int>(L"", L"before"), 7);
        ASSERT_EQ(m_reports.size(), 1);
        EXPECT_EQ(BytesOf(path + QStringLiteral(".damaged")), bytes);
    }
}

TEST_F(SettingsImpl, FilesNestedUpToTheBoundReadWhole)
{
    const int levels = CTqSettingsImpl::kMaxXmlDepth - 2;
    QStringList groupParts;
    for (int i = 0; i < levels; ++i)
        groupParts.append(QStringLiteral("g"));

    const QString groups = PathOf("groups.xml");
    Store(groups, nestedFile(levels, false));
    CTqSettingsImpl grouped(QSettings::UserScope, CTqString(groups), false);
    EXPECT_TRUE(grouped.SyncRead()) << grouped.LastError().toStdString();
    EXPECT_EQ(grouped.Read<int>(CTqString(groupParts.join('/')), L"v"), 1);

    const QString lists = PathOf("lists.xml");
    Store(lists, nestedFile(levels, true));
    CTqSettingsImpl listed(QSettings::UserScope, CTqString(lists), false);
    EXPECT_TRUE(listed.SyncRead()) << listed.LastError().toStdString();
    QVariant value = listed.Read<QVariant>(L"", L"list_element_0");
    for (int i = 1; i < levels; ++i) {
        ASSERT_EQ(value.userType(), QMetaType::QVariantList) << "level " << i;
        ASSERT_EQ(value.toList().size(), 1) << "level " << i;
        value = value.toList().first();
    }
    ASSERT_EQ(value.toList().size(), 1);
    EXPECT_EQ(value.toList().first(), QVariant(1));
    EXPECT_TRUE(m_reports.isEmpty()) << m_reports.join('\n').toStdString();
}

TEST_F(SettingsImpl, AnEarlierDamagedCopyIsNeverOverwritten)
{
    const QString path = m_pSettings->FileName();
    Store(path + QStringLiteral(".damaged"), "earlier");
    Store(path, "<settings><group name=\"g\">");
    EXPECT_FALSE(m_pSettings->SyncRead());
    EXPECT_EQ(BytesOf(path + QStringLiteral(".damaged")), QByteArray("earlier"));
    EXPECT_EQ(BytesOf(path + QStringLiteral(".damaged.1")),
              QByteArray("<settings><group name=\"g\">"));

    // Damaged again, differently: a new copy and a new report.
    Store(path, "<settings");
    EXPECT_FALSE(m_pSettings->SyncRead());
    EXPECT_EQ(BytesOf(path + QStringLiteral(".damaged.2")), QByteArray("<settings"));
    EXPECT_EQ(m_reports.size(), 2);
}

TEST_F(SettingsImpl, ADamagedFileThatCannotBeCopiedIsNotReplaced)
{
    // Every name the copy may take is taken.
    const QString path = m_pSettings->FileName();
    const QByteArray damaged("<settings><setting name=\"k\" type=\"int\" value=\"4\"/>");
    Store(path, damaged);
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".damaged")));
    for (int n = 1; n < 1000; ++n)
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".damaged.%1").arg(n)));
    EXPECT_FALSE(m_pSettings->SyncRead());
    EXPECT_EQ(m_pSettings->Read<int>(L"", L"k"), 4);
    ASSERT_EQ(m_reports.size(), 1);

    EXPECT_FALSE(m_pSettings->SyncWrite());
    EXPECT_EQ(m_reports.size(), 2);
    EXPECT_EQ(BytesOf(path), damaged);

    // Once a name is free the copy is made and the save goes through.
    ASSERT_TRUE(QDir(path + QStringLiteral(".damaged.7")).removeRecursively());
    EXPECT_TRUE(m_pSettings->SyncWrite()) << m_pSettings->LastError().toStdString();
    EXPECT_EQ(BytesOf(path + QStringLiteral(".damaged.7")), damaged);
    EXPECT_EQ(m_reports.size(), 2);
}

TEST_F(SettingsImpl, AFileThatCannotBeReadIsReportedOnceAndNotReplaced)
{
    // A folder where the file should be: it exists, yet cannot be read.
    ASSERT_TRUE(QDir().mkpath(m_pSettings->FileName()));
    EXPECT_FALSE(m_pSettings->SyncRead());
    EXPECT_FALSE(m_pSettings->SyncRead());
    EXPECT_EQ(m_reports.size(), 1);
    m_pSettings->Write<int>(L"g", L"k", 1);
    EXPECT_FALSE(m_pSettings->SyncWrite());
    EXPECT_EQ(m_reports.size(), 2);
    EXPECT_TRUE(QFileInfo(m_pSettings->FileName()).isDir());
}

TEST_F(SettingsImpl, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    // The folder of the file is a file: nothing can be created there.
    const QString blocker = PathOf("blocker");
    Store(blocker, "a file where a folder should be");
    CTqSettingsImpl underFile(QSettings::UserScope, CTqString(blocker + "/profile.xml"), false);
    underFile.Write<int>(L"g", L"k", 1);
    EXPECT_FALSE(underFile.SyncWrite());
    EXPECT_FALSE(underFile.EndSave());
    EXPECT_FALSE(underFile.LastError().isEmpty());
    EXPECT_TRUE(underFile.LastError().contains(blocker)) << underFile.LastError().toStdString();
    EXPECT_EQ(m_reports.size(), 2);   // once per failed save
    EXPECT_EQ(BytesOf(blocker), QByteArray("a file where a folder should be"));

    // A text the file cannot carry fails the save before the old file is touched.
    m_pSettings->Write<int>(L"g", L"k", 1);
    ASSERT_TRUE(m_pSettings->SyncWrite());
    const QByteArray old = BytesOf(m_pSettings->FileName());
    m_pSettings->Write<QString>(L"g", L"bad", QStringLiteral("bell\x07"));
    m_reports.clear();
    EXPECT_FALSE(m_pSettings->SyncWrite());
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports.first().contains(QStringLiteral("g/bad")))
        << m_reports.first().toStdString();
    EXPECT_EQ(BytesOf(m_pSettings->FileName()), old);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("blocker"), QStringLiteral("profile.xml")}));

    m_pSettings->RemoveKey(L"g", L"bad");
    EXPECT_TRUE(m_pSettings->SyncWrite());
    EXPECT_TRUE(m_pSettings->LastError().isEmpty());
}

// A profile is saved on every exit, mostly unchanged: a write of what the
// file holds already leaves the file alone, and anything that makes the
// content or the file differ writes again. A save replaces the file with a
// new one; a second name kept on the old one tells whether it was replaced.
TEST_F(SettingsImpl, AWriteOfWhatTheFileHoldsAlreadyLeavesTheFileAlone)
{
    const QString path = PathOf("profile.xml");
    const QString probe = PathOf("probe");
    const auto inodeOf = [](const QString& name) {
        struct stat status = {};
        return ::stat(QFile::encodeName(name).constData(), &status) == 0
                   ? static_cast<qint64>(status.st_ino)
                   : qint64(-1);
    };
    // Whether the write replaced the file that was there.
    const auto replaces = [&](CTqSettingsImpl& settings) {
        QFile::remove(probe);
        const bool bHadFile = QFileInfo::exists(path);
        if (bHadFile)
            EXPECT_EQ(::link(QFile::encodeName(path).constData(),
                             QFile::encodeName(probe).constData()), 0);
        EXPECT_TRUE(settings.SyncWrite()) << settings.LastError().toStdString();
        return !bHadFile || inodeOf(path) != inodeOf(probe);
    };

    CTqSettingsImpl& s = *m_pSettings;
    s.Write<int>(L"g", L"n", 1);
    ASSERT_TRUE(s.SyncWrite());

    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool bWrites;
    };
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, false},
        {"a value set to what it was", [&s] { s.Write<int>(L"g", L"n", 1); }, false},
        {"a value changed and changed back",
         [&s] {
             s.Write<int>(L"g", L"n", 5);
             s.Write<int>(L"g", L"n", 1);
         },
         false},
        {"a value changed", [&s] { s.Write<int>(L"g", L"n", 2); }, true},
        {"the same number as another type", [&s] { s.Write<QString>(L"g", L"n", "2"); }, true},
        {"a value removed", [&s] { s.RemoveKey(L"g", L"n"); }, true},
        {"the file deleted", [&path] { QFile::remove(path); }, true},
        {"the file replaced from outside",
         [&path] {
             QFile::remove(path);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("<settings/>\n");
         },
         true},
        {"other warning comments", [] { CTqSettingsImpl::SetXmlWarningSource(nullptr); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const QByteArray before = QFileInfo::exists(path) ? BytesOf(path) : QByteArray();
        EXPECT_EQ(replaces(s), step.bWrites);
        if (!step.bWrites)
            EXPECT_EQ(BytesOf(path), before);
    }
    EXPECT_EQ(Reloaded()->Read<QString>(L"g", L"n"), QString());

    // Read whole, then written unchanged: nothing is written either.
    s.Write<int>(L"g", L"m", 7);
    ASSERT_TRUE(s.SyncWrite());
    auto pRead = std::make_unique<CTqSettingsImpl>(QSettings::UserScope, CTqString(path), false);
    ASSERT_TRUE(pRead->SyncRead());
    pRead->Write<int>(L"g", L"m", 7);
    EXPECT_FALSE(replaces(*pRead));
    pRead->Write<int>(L"g", L"m", 8);
    EXPECT_TRUE(replaces(*pRead));
}
