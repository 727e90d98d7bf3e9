#include "support/TqPrinters.h"

#include <services/CODASystemServices.h>
#include <services/TqKitMessageTexts.h>

#include <kit/OdRxObjectImpl.h>
#include <kit/OdString.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Codes written as "465-466, 469, 478".
std::set<unsigned int> codesOf(const char* ranges)
{
    std::set<unsigned int> codes;
    for (const QString& part : QString::fromLatin1(ranges).split(',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split('-');
        const unsigned int first = ends.front().toUInt();
        const unsigned int last = ends.back().toUInt();
        for (unsigned int code = first; code <= last; ++code)
            codes.insert(code);
    }
    return codes;
}

const char* const kCodesWithText =
    "0-149, 151-174, 176-206, 208-318, 447, 459-470, 472-493, 496-501, 503-555, 557-613, "
    "615-625, 627-636, 640-694, 696-723, 727-798, 800-820, 822-838, 840, 844-845, 848";

// Which printf placeholders, in order, the kit passes arguments for.
struct PlaceholderRow
{
    const char* placeholders;
    const char* codes;
};
const PlaceholderRow kPlaceholderRows[] = {
    {"%ls",
     "465-466, 469, 478, 480, 483-485, 487-488, 509, 515, 518-519, 537, 542-548, 550-551, 557, "
     "561, 565-567, 584, 592, 594, 621, 624-625, 631-636, 654-656, 669-670, 675-677, 681-682, "
     "696-698, 700-701, 707-709, 712, 715, 737, 755, 770, 773, 778-780, 783, 795, 797-798, 802, "
     "805, 807, 809, 813-814, 816-817, 824, 829, 840, 845, 848"},
    {"%d",
     "459, 463, 468, 470, 473, 497, 506-507, 514, 517, 532-533, 549, 552-553, 558, 576-578, "
     "582, 585, 589, 591, 593, 606-607, 658, 679-680, 683, 685, 727-728, 745, 747, 806"},
    {"%g",
     "496, 513, 579, 583, 587-588, 598-604, 608-610, 649-651, 660-662, 672-674"},
    {"%ls %ls", "486, 540, 581, 627, 699, 754, 777, 782, 810-811, 844"},
    {"%d %d", "464, 503, 510, 686, 689, 692, 818, 820"},
    {"%g %g", "504, 615, 819"},
    {"%f", "516, 719-720"},
    {"%ls %d", "538, 775, 796"},
    {"%ls %g", "539, 812"},
    {"%g %g %g", "710, 716"},
    {"%ls %08X", "739, 774"},
    {"%f %f", "505"},
    {"%d %d %d %d", "511"},
    {"%#x", "521"},
    {"%d %g %g %g", "554"},
    {"%d %g", "555"},
    {"%d %ls", "590"},
    {"%g %g %g %g", "595"},
    {"%d %d %d", "746"},
    {"%08X %d", "776"},
    {"%ls %d %ls", "803"},
    {"%ls %X", "804"},
};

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

TEST(KitMessageTexts, EveryCodeHasTheKitsPlaceholdersAndNoOtherCodeHasText)
{
    std::map<unsigned int, QString> expected;
    for (unsigned int code : codesOf(kCodesWithText))
        expected[code] = QString();
    for (const PlaceholderRow& row : kPlaceholderRows) {
        for (unsigned int code : codesOf(row.codes)) {
            ASSERT_EQ(expected.count(code), 1u) << code << " has placeholders but no text";
            expected[code] = QString::fromLatin1(row.placeholders);
        }
    }
    ASSERT_EQ(expected.size(), 685u);

    for (unsigned int code = 0; code < kTqKitMessageCount; ++code) {
        SCOPED_TRACE(code);
        const QString text = textOf(code).toQString();
        const auto found = expected.find(code);
        if (found == expected.end()) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            continue;
        }
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_EQ(placeholdersOf(text), found->second) << text.toStdString();
        EXPECT_EQ(TqKitMessageSourceText(code), text) << "nothing installed translates it";
    }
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
