#include "TqSettingsFileTest.h"

#include <kernel/TqUnitsFormatter.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGePoint3d.h>

#include <QBuffer>
#include <QLocale>
#include <QSettings>

#include <cmath>
#include <limits>

namespace {

// Type and value, recursively: two variants that print alike are the same
// value of the same type, which QVariant's own == (it converts) cannot tell.
QString describe(const QVariant& value)
{
    const QString type = QString::fromLatin1(value.typeName());
    switch (value.userType()) {
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& item : value.toList())
            items.append(describe(item));
        return type + QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    case QMetaType::QByteArray:
        return type + QLatin1Char(':') + QString::fromLatin1(value.toByteArray().toHex());
    case QMetaType::Double:
        return type + QLatin1Char(':') + QString::number(value.toDouble(), 'g', 17);
    default:
        return type + QLatin1Char(':') + value.toString();
    }
}

QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

// The file as the system writes it, with its declaration and comments.
QByteArray fileText(const char* body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!-- Warning! -->\n"
                      "<!-- Manually altering this file can generate unpredictable behavior in "
                      "the application. You can lose customization and migration functionality. "
                      "-->\n"
                      "<!-- If you need to change information in the file, use the appropriate "
                      "commands and dialog boxes in the software. -->\n")
        + body;
}

class SettingsXmlFormat : public SettingsFileTest
{
protected:
    // Writes the settings to a fresh file and reads that file into a new
    // settings object.
    std::unique_ptr<CTqSettingsImpl> SavedAndLoaded(CTqSettingsImpl& settings)
    {
        EXPECT_TRUE(settings.SyncWrite()) << settings.LastError().toStdString();
        auto pLoaded = std::make_unique<CTqSettingsImpl>(QSettings::UserScope,
                                                         CTqString(settings.FileName()), false);
        EXPECT_TRUE(pLoaded->SyncRead()) << pLoaded->LastError().toStdString();
        return pLoaded;
    }
};

} // namespace

TEST_F(SettingsXmlFormat, EmptySettingsAreTheDeclarationTheCommentsAndAnEmptyElement)
{
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("empty.xml")), false);
    settings.Read<int>(L"created", L"by a lookup");   // an empty group never reaches the file
    ASSERT_TRUE(settings.SyncWrite());
    EXPECT_EQ(QString::fromUtf8(BytesOf(settings.FileName())),
              QString::fromUtf8(fileText("<settings/>\n")));

    // Without a source of warnings the file has no comments.
    CTqSettingsImpl::SetXmlWarningSource(nullptr);
    ASSERT_TRUE(settings.SyncWrite());
    EXPECT_EQ(QString::fromUtf8(BytesOf(settings.FileName())),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings/>\n"));
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(SettingsXmlFormat, WritesGroupsSettingsAndListsAsNestedElements)
{
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("layout.xml")), false);
    settings.Write<int>(L"Display", L"Color", 5);
    settings.Write<QString>(L"display", L"caption", QStringLiteral("a<b>&\"c\"\t\n"));
    settings.Write<QByteArray>(L"display", L"state", QByteArray("\x00\x01\xff", 3));
    settings.Write<QByteArray>(L"display", L"nothing", QByteArray());
    settings.Write<QVariant>(L"files", L"list",
                             QVariantList{QStringLiteral("x"), QVariantList{2.5, true}});
    settings.Write<int>(L"", L"a", 1);
    settings.Write<int>(L"a", L"b", 2);
    settings.Write<bool>(L"display ex", L"on", true);
    ASSERT_TRUE(settings.SyncWrite());

    // "display ex" comes before "display": a blank sorts before "/". The
    // value "a" holds the key below it. Attributes: name, type, value.
    EXPECT_EQ(QString::fromUtf8(BytesOf(settings.FileName())),
              QString::fromUtf8(fileText("<settings>\n"
                       "    <setting name=\"a\" type=\"int\" value=\"1\">\n"
                       "        <setting name=\"b\" type=\"int\" value=\"2\"/>\n"
                       "    </setting>\n"
                       "    <group name=\"display ex\">\n"
                       "        <setting name=\"on\" type=\"bool\" value=\"true\"/>\n"
                       "    </group>\n"
                       "    <group name=\"display\">\n"
                       "        <setting name=\"caption\" type=\"QString\" "
                       "value=\"a&lt;b&gt;&amp;&quot;c&quot;&#9;&#10;\"/>\n"
                       "        <setting name=\"color\" type=\"int\" value=\"5\"/>\n"
                       "        <setting name=\"nothing\" type=\"QByteArray\" value=\"\"/>\n"
                       "        <setting name=\"state\" type=\"QByteArray\" value=\"AAH/\"/>\n"
                       "    </group>\n"
                       "    <group name=\"files\">\n"
                       "        <setting name=\"list\" type=\"QVariantList\">\n"
                       "            <setting name=\"list_element_0\" type=\"QString\" "
                       "value=\"x\"/>\n"
                       "            <setting name=\"list_element_1\" type=\"QVariantList\">\n"
                       "                <setting name=\"list_element_0\" type=\"double\" "
                       "value=\"2.5\"/>\n"
                       "                <setting name=\"list_element_1\" type=\"bool\" "
                       "value=\"true\"/>\n"
                       "            </setting>\n"
                       "        </setting>\n"
                       "    </group>\n"
                       "</settings>\n")));
}

TEST_F(SettingsXmlFormat, EveryValueTypeSurvivesAFileRoundTrip)
{
    struct Row
    {
        const char* why;
        QVariant value;
        const char* typeAfterLoad;   // null: the type written
    };
    const Row rows[] = {
        {"bool true", true, nullptr},
        {"bool false", false, nullptr},
        {"int minimum", std::numeric_limits<int>::min(), nullptr},
        {"short keeps its type", QVariant::fromValue<short>(-5), nullptr},
        {"unsigned short maximum", QVariant::fromValue<ushort>(65535), nullptr},
        {"unsigned int keeps its full range", QVariant(4294967295u), nullptr},
        {"64-bit minimum", QVariant(std::numeric_limits<qlonglong>::min()), nullptr},
        {"64-bit maximum", QVariant(std::numeric_limits<qlonglong>::max()), nullptr},
        {"unsigned long maximum",
         QVariant::fromValue<unsigned long>(std::numeric_limits<unsigned long>::max()), nullptr},
        {"double 0.1", 0.1, nullptr},
        {"double one third", 1.0 / 3.0, nullptr},
        {"double tiny", 4.9e-324, nullptr},
        {"double huge", -1.7976931348623157e308, nullptr},
        {"empty text is a value, not a missing key", QString(""), nullptr},
        {"non-ASCII text", QString::fromUtf8("Größe – 図面 𝄞"), nullptr},
        {"markup, quotes and white space", QStringLiteral("  <a href=\"x\">&amp;</a>\t\r\n  "),
         nullptr},
        {"text that looks like a number stays text", QStringLiteral("007"), nullptr},
        {"empty byte array", QByteArray(), nullptr},
        {"every byte", everyByte(), nullptr},
        {"empty list", QVariantList(), nullptr},
        {"nested list",
         QVariantList{QStringLiteral("a"), 1, QVariantList{2.5, QByteArray("\x00\x01", 2)},
                      QString(), QVariantList{}},
         nullptr},
        {"a text list is kept as a list of texts",
         QStringList{QStringLiteral("x"), QStringLiteral("y")}, "QVariantList"},
    };
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("values.xml")), false);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
        settings.Write<QVariant>(L"values", CTqString(QString::number(i)), rows[i].value);
    const std::unique_ptr<CTqSettingsImpl> pLoaded = SavedAndLoaded(settings);

    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.why);
        const QVariant loaded = pLoaded->Read<QVariant>(L"values", CTqString(QString::number(i)));
        QVariant expected = row.value;
        if (row.typeAfterLoad)
            expected.convert(QMetaType::type(row.typeAfterLoad));
        EXPECT_EQ(describe(loaded), describe(expected));
    }
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(SettingsXmlFormat, DoublesAreWrittenAsTheShortestTextInAnyLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("reals.xml")), false);
    settings.Write<double>(L"g", L"tenth", 0.1);
    settings.Write<double>(L"g", L"large", 1234567.25);
    settings.Write<double>(L"g", L"small", 1e-7);
    const std::unique_ptr<CTqSettingsImpl> pLoaded = SavedAndLoaded(settings);
    QLocale::setDefault(saved);

    const QByteArray text = BytesOf(settings.FileName());
    EXPECT_TRUE(text.contains("name=\"tenth\" type=\"double\" value=\"0.1\"")) << text.data();
    EXPECT_TRUE(text.contains("value=\"1234567.25\"")) << text.data();
    EXPECT_TRUE(text.contains("value=\"1e-07\"")) << text.data();
    EXPECT_EQ(pLoaded->Read<double>(L"g", L"tenth"), 0.1);
    EXPECT_EQ(pLoaded->Read<double>(L"g", L"large"), 1234567.25);
    EXPECT_EQ(pLoaded->Read<double>(L"g", L"small"), 1e-7);
}

TEST_F(SettingsXmlFormat, PointTextsReadAsPoints)
{
    struct Row
    {
        const char* text;
        double x;
        double y;
        double z;   // of the formatter's 3D point
        int result;
    };
    constexpr int kParsed = TqResult::kSuccess;
    constexpr int kError = TqResult::kError;
    const Row rows[] = {
        {"1,2", 1.0, 2.0, 0.0, kParsed},
        {"1.5,-2.25,3", 1.5, -2.25, 3.0, kParsed},
        {" 3 , 4 ", 3.0, 4.0, 0.0, kParsed},
        {"1e3,0.5", 1000.0, 0.5, 0.0, kParsed},
        {"", 0.0, 0.0, 0.0, kError},
        {"7", 0.0, 0.0, 0.0, kError},
        {"1,2,3,4", 0.0, 0.0, 0.0, kError},
        {"1;2", 0.0, 0.0, 0.0, kError},
        {"a,b", 0.0, 0.0, 0.0, kError},
        {"1,5 mm", 0.0, 0.0, 0.0, kError},
        {"1,2,", 0.0, 0.0, 0.0, kError},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        OdGePoint3d point(9.0, 9.0, 9.0);   // the formatter starts from (0, 0, 0)
        EXPECT_EQ(CTqUnitsFormatter().StringToPoint(CTqString(QString::fromLatin1(row.text)),
                                                    point),
                  row.result);
        EXPECT_EQ(point, OdGePoint3d(row.x, row.y, row.z));
    }
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("points.xml")), false);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
        settings.Write<QString>(L"p", CTqString(QString::number(i)),
                                QString::fromLatin1(rows[i].text));
    const std::unique_ptr<CTqSettingsImpl> pLoaded = SavedAndLoaded(settings);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].text);
        const OdGePoint2d point = pLoaded->Read<OdGePoint2d>(L"p", CTqString(QString::number(i)));
        EXPECT_EQ(point.x, rows[i].x);
        EXPECT_EQ(point.y, rows[i].y);
    }
    const OdGePoint2d absent = pLoaded->Read<OdGePoint2d>(L"p", L"absent");
    EXPECT_EQ(absent.x, 0.0);
    EXPECT_EQ(absent.y, 0.0);
}

TEST_F(SettingsXmlFormat, ListItemsAreAlsoKeysAfterALoad)
{
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("lists.xml")), false);
    settings.Write<QVariant>(L"g", L"names",
                             QVariantList{QStringLiteral("first"), QStringLiteral("second")});
    const std::unique_ptr<CTqSettingsImpl> pLoaded = SavedAndLoaded(settings);

    const std::vector<CTqString> keys = pLoaded->GetKeys(L"g");
    EXPECT_EQ(keys, (std::vector<CTqString>{CTqString(L"names"),
                                            CTqString(L"names/list_element_0"),
                                            CTqString(L"names/list_element_1")}));
    EXPECT_EQ(pLoaded->Read<QString>(L"g/names", L"list_element_1"), QStringLiteral("second"));

    // The list's own value decides its items: a shorter list written after
    // the load must not get its old items back from the item keys.
    pLoaded->Write<QVariant>(L"g", L"names", QVariantList{QStringLiteral("only")});
    const std::unique_ptr<CTqSettingsImpl> pReloaded = SavedAndLoaded(*pLoaded);
    EXPECT_EQ(describe(pReloaded->Read<QVariant>(L"g", L"names")),
              QStringLiteral("QVariantList[QString:only]"));
    EXPECT_FALSE(pReloaded->HasKey(L"g/names", L"list_element_1"));
}

TEST_F(SettingsXmlFormat, AValueThatIsAlsoAGroupKeepsBoth)
{
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("prefix.xml")), false);
    settings.Write<int>(L"", L"a", 1);
    settings.Write<int>(L"a", L"b", 2);
    settings.Write<QString>(L"a/c", L"d", QStringLiteral("deep"));
    settings.Write<QVariant>(L"", L"l", QVariantList{10, 20});
    settings.Write<int>(L"l", L"extra", 3);
    const std::unique_ptr<CTqSettingsImpl> pLoaded = SavedAndLoaded(settings);

    EXPECT_EQ(pLoaded->Read<int>(L"", L"a"), 1);
    EXPECT_EQ(pLoaded->Read<int>(L"a", L"b"), 2);
    EXPECT_EQ(pLoaded->Read<QString>(L"a/c", L"d"), QStringLiteral("deep"));
    EXPECT_EQ(pLoaded->Read<int>(L"l", L"extra"), 3);
    // A key below a list is not one of its items.
    EXPECT_EQ(describe(pLoaded->Read<QVariant>(L"", L"l")),
              QStringLiteral("QVariantList[int:10, int:20]"));
}

TEST_F(SettingsXmlFormat, ForeignFilesAreReadByTheirAttributes)
{
    const QString path = PathOf("foreign.xml");
    Store(path, "<?xml version=\"1.0\"?>\n"
                "<config>\n"
                "  <!-- a comment -->\n"
                "  <section name=\"View\">\n"
                "    <item name=\"Zoom\" type=\"int\" value=\"12\"/>\n"
                "    <item name=\"NoType\" value=\"5\"/>\n"
                "    <item name=\"NoValue\" type=\"int\"/>\n"
                "    <item name=\"EmptyFlag\" type=\"bool\"/>\n"
                "    <item name=\"NotANumber\" type=\"int\" value=\"abc\"/>\n"
                "    <item name=\"Unknown\" type=\"NoSuchType\" value=\"kept\"/>\n"
                "    text between elements\n"
                "  </section>\n"
                "</config>\n");
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
    ASSERT_TRUE(settings.SyncRead()) << settings.LastError().toStdString();

    EXPECT_EQ(settings.Read<int>(L"view", L"zoom"), 12);
    EXPECT_FALSE(settings.HasKey(L"view", L"notype"));   // no "type": no value
    EXPECT_TRUE(settings.HasKey(L"view", L"novalue"));
    EXPECT_EQ(settings.Read<int>(L"view", L"novalue"), 0);
    EXPECT_EQ(describe(settings.Read<QVariant>(L"view", L"emptyflag")),
              QStringLiteral("bool:false"));
    // A value that does not convert stays text, and reads as 0 when asked as a number.
    EXPECT_EQ(describe(settings.Read<QVariant>(L"view", L"notanumber")),
              QStringLiteral("QString:abc"));
    EXPECT_EQ(settings.Read<int>(L"view", L"notanumber"), 0);
    EXPECT_EQ(settings.Read<QString>(L"view", L"unknown"), QStringLiteral("kept"));
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(SettingsXmlFormat, KeysAreCaseInsensitiveAndStoredInLowerCase)
{
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(PathOf("case.xml")), false);
    settings.Write<int>(L"Display\\Colors", L"BackGround", 7);
    const std::unique_ptr<CTqSettingsImpl> pLoaded = SavedAndLoaded(settings);
    EXPECT_EQ(pLoaded->Read<int>(L"DISPLAY/colors", L"background"), 7);
    EXPECT_EQ(pLoaded->Read<int>(L"display/COLORS", L"BACKGROUND"), 7);
    const QByteArray text = BytesOf(settings.FileName());
    EXPECT_TRUE(text.contains("<group name=\"display\">")) << text.data();
    EXPECT_TRUE(text.contains("<group name=\"colors\">")) << text.data();
    EXPECT_TRUE(text.contains("name=\"background\"")) << text.data();

    // Names from a file are lowered as they enter the tree.
    Store(settings.FileName(), "<settings><group name=\"UPPER\">"
                               "<setting name=\"Key\" type=\"int\" value=\"3\"/>"
                               "</group></settings>");
    ASSERT_TRUE(pLoaded->SyncRead());
    EXPECT_EQ(pLoaded->GetKeys(L""), std::vector<CTqString>{CTqString(L"upper/key")});
}

TEST_F(SettingsXmlFormat, QSettingsReadsAndWritesTheSameFormat)
{
    CTqSettingsImpl::OnCreate();
    ASSERT_NE(CTqSettingsImpl::XmlFormat(), QSettings::InvalidFormat);
    const QString path = PathOf("shared.xml");
    {
        CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
        settings.Write<int>(L"g", L"number", 4);
        settings.Write<QVariant>(L"g", L"list", QVariantList{1, QStringLiteral("two")});
        ASSERT_TRUE(settings.SyncWrite());
    }
    {
        QSettings qsettings(path, CTqSettingsImpl::XmlFormat());
        EXPECT_EQ(qsettings.status(), QSettings::NoError);
        EXPECT_EQ(qsettings.value(QStringLiteral("g/number")), QVariant(4));
        EXPECT_EQ(describe(qsettings.value(QStringLiteral("g/list"))),
                  QStringLiteral("QVariantList[int:1, QString:two]"));
        qsettings.setValue(QStringLiteral("g/added"), 2.5);
    }   // QSettings writes on destruction
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
    ASSERT_TRUE(settings.SyncRead());
    EXPECT_EQ(settings.Read<double>(L"g", L"added"), 2.5);
    EXPECT_EQ(settings.Read<int>(L"g", L"number"), 4);

    // Registered once per process: a second start offers the same number.
    const QSettings::Format format = CTqSettingsImpl::XmlFormat();
    CTqSettingsImpl::OnDestroy();
    EXPECT_EQ(CTqSettingsImpl::XmlFormat(), QSettings::InvalidFormat);
    CTqSettingsImpl::OnCreate();
    EXPECT_EQ(CTqSettingsImpl::XmlFormat(), format);
}

TEST_F(SettingsXmlFormat, TheHooksReportADeviceThatFails)
{
    // A device that refuses every byte: the writer must not claim success.
    class FullDevice : public QIODevice
    {
    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64) override
        {
            setErrorString(QStringLiteral("no space left"));
            return -1;
        }
    };
    FullDevice device;
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    const QMap<QString, QVariant> map{{QStringLiteral("g/k"), 1}};
    EXPECT_FALSE(CTqSettingsImpl::WriteXmlFile(device, map));

    QByteArray written;
    QBuffer buffer(&written);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(CTqSettingsImpl::WriteXmlFile(buffer, map));
    buffer.close();
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QMap<QString, QVariant> read;
    EXPECT_TRUE(CTqSettingsImpl::ReadXmlFile(buffer, read));
    EXPECT_EQ(read, map);

    // Nothing but a declaration: no settings element, no keys.
    QByteArray declaration("<?xml version=\"1.0\"?>\n");
    QBuffer bare(&declaration);
    ASSERT_TRUE(bare.open(QIODevice::ReadOnly));
    read.clear();
    EXPECT_FALSE(CTqSettingsImpl::ReadXmlFile(bare, read));
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(SettingsXmlFormat, AnUnopenedFileIsOpenedForReading)
{
    const QString path = PathOf(QStringLiteral("version.xml"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(fileText("<settings>\n    <group name=\"product\">\n"
                           "        <setting name=\"version\" type=\"QString\" value=\"19.0.0\"/>\n"
                           "    </group>\n</settings>\n"));
    written.close();

    QFile unopened(path);
    QMap<QString, QVariant> read;
    EXPECT_TRUE(CTqSettingsImpl::ReadXmlFile(unopened, read));
    EXPECT_EQ(read.value(QStringLiteral("product/version")).toString(), QStringLiteral("19.0.0"));

    QFile missing(PathOf(QStringLiteral("missing.xml")));
    read.clear();
    EXPECT_FALSE(CTqSettingsImpl::ReadXmlFile(missing, read));
    EXPECT_TRUE(read.isEmpty());
}
