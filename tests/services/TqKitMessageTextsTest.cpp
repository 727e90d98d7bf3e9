#include "support/TqPrinters.h"

#include <services/CODASystemServices.h>
#include <services/TqKitMessageTexts.h>

#include <kit/OdRxObjectImpl.h>
#include <kit/OdString.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The result codes the kit declares, read from its header so that a code
// added there without a text here fails.
std::vector<unsigned int> kitResultCodes()
{
    QFile header(QStringLiteral(TQ_TEST_SOURCE_DIR "/platform/kit/OdResult.h"));
    if (!header.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression kEnumerator(
        QStringLiteral("^\\s*e[A-Za-z0-9_]+\\s*=\\s*(\\d+)"), QRegularExpression::MultilineOption);
    std::vector<unsigned int> codes;
    for (auto it = kEnumerator.globalMatch(QString::fromUtf8(header.readAll())); it.hasNext();)
        codes.push_back(it.next().captured(1).toUInt());
    return codes;
}

// Read independently of the program's own reading of placeholders.
QString placeholdersOf(const QString& text)
{
    static const QRegularExpression kConversion(
        QStringLiteral("%%|%[-+ #0]*[0-9]*(?:\\.[0-9]+)?(?:hh|h|ll|l|L)?[A-Za-z]"));
    QStringList found;
    for (auto it = kConversion.globalMatch(text); it.hasNext();) {
        const QString conversion = it.next().captured();
        if (conversion != QLatin1String("%%"))
            found << conversion;
    }
    return found.join(' ');
}

OdString textOf(unsigned int code)
{
    OdRxObjectImpl<CODASystemServices> services;
    return services.formatMessage(code);
}

} // namespace

TEST(KitMessageTexts, EveryResultTheKitCanRaiseHasATextOfItsOwn)
{
    const std::vector<unsigned int> codes = kitResultCodes();
    ASSERT_GT(codes.size(), 10u) << "the kit's result codes were not found";
    std::map<QString, unsigned int> codeOfText;
    for (const unsigned int code : codes) {
        SCOPED_TRACE(code);
        ASSERT_LT(code, kTqKitMessageCount);
        const QString text = textOf(code).toQString();
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_TRUE(placeholdersOf(text).isEmpty()) << "a result is raised without arguments";
        const auto [found, bNew] = codeOfText.emplace(text, code);
        EXPECT_TRUE(bNew) << "reads the same as code " << found->second << ": "
                          << text.toStdString();
    }
}

// The kit passes wide strings, ints and doubles in the order of a text's
// placeholders; a conversion of another kind would read them wrongly.
TEST(KitMessageTexts, EveryTextTakesOnlyTheKindsOfArgumentTheKitPasses)
{
    static const QRegularExpression kKitConversion(
        QStringLiteral("^(%ls|%d|%g|%f|%X|%08X|%#x)$"));
    int nWithText = 0;
    for (unsigned int code = 0; code < kTqKitMessageCount; ++code) {
        SCOPED_TRACE(code);
        const QString text = textOf(code).toQString();
        EXPECT_EQ(TqKitMessageSourceText(code), text) << "nothing installed translates it";
        if (text.isEmpty())
            continue;
        ++nWithText;
        EXPECT_FALSE(text.trimmed().isEmpty()) << "a text of blanks only";
        const QString placeholders = placeholdersOf(text);
        for (const QString& conversion : placeholders.split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(kKitConversion.match(conversion).hasMatch())
                << conversion.toStdString() << " in " << text.toStdString();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("%[1-9]"))))
            << "a keyword was left unfilled: " << text.toStdString();
    }
    EXPECT_GT(nWithText, int(kTqKitMessageCount) / 2);
    EXPECT_TRUE(TqKitMessageSourceText(kTqKitMessageCount).isEmpty());
}

// Whatever the text, the kit's arguments land where its placeholders are.
TEST(KitMessageTexts, ArgumentsAreFormattedIntoEveryTextOfOneKind)
{
    OdRxObjectImpl<CODASystemServices> services;
    int nFormatted = 0;
    for (unsigned int code = 0; code < kTqKitMessageCount; ++code) {
        SCOPED_TRACE(code);
        const QString placeholders = placeholdersOf(textOf(code).toQString());
        QString formatted;
        QStringList expected;
        if (placeholders == QLatin1String("%ls")) {
            formatted = services.formatMsg(code, L"Walls").toQString();
            expected = QStringList{"Walls"};
        } else if (placeholders == QLatin1String("%d")) {
            formatted = services.formatMsg(code, 4711).toQString();
            expected = QStringList{"4711"};
        } else if (placeholders == QLatin1String("%g")) {
            formatted = services.formatMsg(code, 2.5).toQString();
            expected = QStringList{"2.5"};
        } else if (placeholders == QLatin1String("%d %d")) {
            formatted = services.formatMsg(code, 4711, 815).toQString();
            expected = QStringList{"4711", "815"};
        } else if (placeholders == QLatin1String("%ls %ls")) {
            formatted = services.formatMsg(code, L"Walls", L"Doors").toQString();
            expected = QStringList{"Walls", "Doors"};
        } else {
            continue;
        }
        ++nFormatted;
        int from = 0;
        for (const QString& argument : expected) {
            const int at = formatted.indexOf(argument, from);
            EXPECT_GE(at, 0) << argument.toStdString() << " in order in "
                             << formatted.toStdString();
            from = at < 0 ? from : at + argument.size();
        }
        EXPECT_TRUE(placeholdersOf(formatted).isEmpty()) << formatted.toStdString();
    }
    EXPECT_GT(nFormatted, 100);
}

TEST(KitMessageTexts, QuotedRowsReadExactly)
{
    const std::map<unsigned int, const wchar_t*> kQuoted = {
        {0, L"No error"}, {1, L"Make me proxy"}, {2, L"Invalid Drawing"},
        {3, L"Not implemented yet"}, {4, L"Not Applicable"}, {5, L"Invalid input"},
        {9, L"Out of memory"}, {35, L"Invalid Extents"}, {47, L"File exists"},
        {48, L"Can't open file"}, {49, L"File close error"}, {50, L"File write error"},
        {51, L"No filename"}, {52, L"Filer error"}, {53, L"File access error"},
        {56, L"Too many open files"}, {57, L"File not found"}, {58, L"Unknown File Type"},
        {76, L"Dwg file recovered OK"}, {77, L"Dwg file not recoverable"},
        {81, L"CRC does not match"}, {85, L"Dwg file needs a full save"},
        {169, L"Dwg file needs recovery"}, {170, L"Recovery failed"}, {212, L"Null Extents"},
        {274, L"eGuidNoAddress"}, {293, L"File open cancelled"},
        {306, L"Dwg file is encrypted"}, {318, L"Unsupported early DWG file version"},
        {447, L"Tx application error"}, {459, L"Sheet %d"}, {460, L"Dwg file"},
        {463, L"%d objects checked"}, {464, L"Total errors found during check %d, fixed %d"},
        {465, L"%ls Dictionary"}, {466, L"%ls Table"}, {467, L"Layer 0 missing"},
        {469, L"LineStyle %ls missing"}, {470, L"LineStyle Continuous has invalid index %d"},
        {478, L"LineStyle ByBlock has invalid name \"%ls\""},
        {479, L"LineStyle ByBlock placed in ordinary list"},
        {480, L"LineStyle ByLayer has invalid name %ls"},
        {481, L"LineStyle ByLayer placed in ordinary list"},
        {496, L"Not %g"}, {498, L"Not >0"}, {503, L"Not %d..%d"},
        {505, L"Not %f..%f degrees"}, {511, L"Not %d, %d, %d, or %d"}, {513, L"Set to %g"},
        {514, L"Set to %d"}, {515, L"Set to %ls"}, {518, L"Set to default layer \"%ls\""},
        {519, L"Set to default line style \"%ls\""}, {520, L"Set to (0 0 1)"},
        {521, L"Set to %#x"}, {522, L"Set to False"}, {523, L"Set to True"},
        {526, L"Created"}, {527, L"Removed"}, {529, L"Repaired"},
        {534, L"Not 1..255, ByBlock, or ByLayer"}, {535, L"Not 1..255"},
        {536, L"Not ByLayer, ByBlock, ByPen, Foreground, LayerOff, LayerFrozen, None, ByColor, "
              L"or ByACI"},
        {559, L"Set to ByLayer"}, {560, L"Set to ByLayer"}, {562, L"Set to ByLayer"},
        {732, L"Recover dwg file."}, {739, L"%ls address %08X"}, {742, L"Recovery failed."},
        {743, L"Check recovered database."},
        {744, L"Handle table (ObjectMap) was reconstructed from objects."},
        {746, L"Loaded objects %d (with errors %d). Invalid objects %d."},
        {747, L"Total errors found during recover: %d."}, {787, L"LineStyle ByBlock"},
        {788, L"LineStyle ByLayer"}, {789, L"LineStyle Continuous"},
        {808, L"Unknown DXF file version. Trying to treat as R12."},
        {809, L"Module %ls has incompatible version"},
        {810, L"Error unloading module \"%ls\"\nOdError: %ls"},
        {813, L"Code page conversion is impossible because conversion table for \"%ls\" is "
              L"missing."},
        {816, L"Reference to block %ls is cyclic"},
        {818, L"Requires an integer between %d and %d."},
        {819, L"Requires a real between %g and %g."}, {820, L"Requires %d or %d only."},
        {822, L"Command canceled."}, {823, L"*Cancel*"}, {824, L"Saving to %ls ... "},
        {825, L"Checking..."}, {826, L"Pre-Loading R14 DWG file..."},
        {827, L"Loading Handles..."}, {828, L"Loading DWG file..."},
        {829, L"Loading from %ls ..."}, {830, L"Recovering DWG file..."},
        {831, L"Recovering file header..."}, {832, L"Recovering objects..."},
        {833, L"Loading Object Map from Objects..."}, {834, L"Loading Object Map..."},
        {835, L"Loading DXF file..."}, {836, L"Resolving header round trip..."},
        {837, L"Undoing conversion"}, {838, L"Database conversion : "},
        {840, L"Duplicate ownership of reference %ls"}, {844, L"Font %ls substituted by %ls"},
        {845, L"Font substitution path is %ls"}, {848, L"Modeling operation error:\n%ls"},
    };
    for (const auto& [code, text] : kQuoted) {
        SCOPED_TRACE(code);
        EXPECT_EQ(textOf(code), OdString(text));
    }
}

TEST(KitMessageTexts, FormatsTheKitsArgumentsAndAnswersEveryCode)
{
    OdRxObjectImpl<CODASystemServices> services;
    EXPECT_EQ(services.formatMsg(856, 7), OdString(L"Unknown message (code: 856)"))
        << "arguments or not, a code past the table names itself";
    EXPECT_EQ(services.formatMessage(4294967295u),
              OdString(L"Unknown message (code: 4294967295)"));
    EXPECT_EQ(services.formatMessage(855), OdString());
    EXPECT_EQ(services.formatMsg(150, 1), OdString());
    EXPECT_EQ(services.formatMessage(48), OdString(L"Can't open file"));
    EXPECT_EQ(services.formatMsg(464, 12, 9),
              OdString(L"Total errors found during check 12, fixed 9"));
    EXPECT_EQ(services.formatMessage(521), OdString(L"Set to %#x"))
        << "without arguments the template is the text";
    EXPECT_EQ(services.formatMsg(521, 255), OdString(L"Set to 0xff"));
    EXPECT_EQ(services.formatMsg(478, L"Dash*"),
              OdString(L"LineStyle ByBlock has invalid name \"Dash*\""));
    EXPECT_EQ(services.formatMsg(480, L"Dash*"),
              OdString(L"LineStyle ByLayer has invalid name Dash*"));
    EXPECT_EQ(services.formatMsg(803, L"Layer", 4, L"Walls"), OdString(L"Layer entry 4 (Walls)"));
    EXPECT_EQ(services.formatMsg(776, 0xBEEFu, 12),
              OdString(L"Section at 0000BEEF has invalid size 12"));
}

namespace {

// A translation file for the kit's messages, some of whose entries change
// the placeholders of their text.
class KitMessageTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (QByteArray(context) != "CODASystemServices")
            return QString();
        const auto found = m_texts.find(sourceText);
        return found == m_texts.end() ? QString() : QString::fromUtf8(found->second.c_str());
    }

    std::map<std::string, std::string> m_texts = {
        {"Can't open file", "Datei l\xc3\xa4sst sich nicht \xc3\xb6" "ffnen"},
        {"Total errors found during check %d, fixed %d", "Fehler gefunden: %d, behoben: %d"},
        {"LineStyle %1 has invalid name \"%ls\"",
         "Linientyp %1 hat den ung\xc3\xbcltigen Namen \"%ls\""},
        {"LineStyle %1 placed in ordinary list", "Linientyp %1 in gew\xc3\xb6hnlicher Liste"},
        {"LineStyle", "Linientyp"},
        {"Not 1..255, %1, or %2", "Nicht 1..255 oder %1"},
        {"Set to %g", "Gesetzt auf %ls"},
        {"LineStyle %ls missing", "Linientyp %d fehlt"},
        {"Set to %#x", "Gesetzt auf %x"},
        {"Command canceled.", "Zu 100% abgebrochen."},
        {"Requires %d or %d only.", "Nur %2$d oder %1$d."},
    };
};

class KitMessagesTranslated : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator)); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    KitMessageTranslator m_translator;
    OdRxObjectImpl<CODASystemServices> m_services;
};

} // namespace

TEST_F(KitMessagesTranslated, TranslationsAreUsedAndKeywordsStayEnglish)
{
    EXPECT_EQ(m_services.formatMessage(48), OdString(L"Datei l\u00e4sst sich nicht \u00f6ffnen"));
    EXPECT_EQ(m_services.formatMsg(464, 3, 1), OdString(L"Fehler gefunden: 3, behoben: 1"));
    EXPECT_EQ(m_services.formatMsg(478, L"X"),
              OdString(L"Linientyp ByBlock hat den ung\u00fcltigen Namen \"X\""));
    EXPECT_EQ(m_services.formatMessage(479),
              OdString(L"Linientyp ByBlock in gew\u00f6hnlicher Liste"));
    EXPECT_EQ(m_services.formatMessage(481),
              OdString(L"Linientyp ByLayer in gew\u00f6hnlicher Liste"));
    EXPECT_EQ(m_services.formatMessage(787), OdString(L"Linientyp ByBlock"));
    EXPECT_EQ(m_services.formatMessage(788), OdString(L"Linientyp ByLayer"));
    EXPECT_EQ(m_services.formatMessage(274), OdString(L"eGuidNoAddress"));
    EXPECT_EQ(m_services.formatMessage(0), OdString(L"No error")) << "untranslated texts stay";
}

TEST_F(KitMessagesTranslated, ATranslationThatChangesThePlaceholdersIsNotUsed)
{
    struct Case
    {
        const char* why;
        OdString formatted;
        const wchar_t* expected;
    };
    const Case kCases[] = {
        {"a real read as a string pointer would crash", m_services.formatMsg(513, 2.5),
         L"Set to 2.5"},
        {"a string pointer read as an integer", m_services.formatMsg(469, L"Dots"),
         L"LineStyle Dots missing"},
        {"a changed flag is a changed placeholder", m_services.formatMsg(521, 16),
         L"Set to 0x10"},
        {"a bare percent sign starts a conversion", m_services.formatMessage(822),
         L"Command canceled."},
        {"arguments cannot be reordered", m_services.formatMsg(820, 1, 2),
         L"Requires 1 or 2 only."},
        {"a keyword placeholder left out", m_services.formatMessage(534),
         L"Not 1..255, ByBlock, or ByLayer"},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.formatted, OdString(row.expected));
    }
}
