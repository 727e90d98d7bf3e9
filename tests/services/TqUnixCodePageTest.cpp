#include <services/TqUnixCodePage.h>
#include <services/TqSystemServicesImpl.h>

#include <kit/OdCharMapper.h>

#include <QLocale>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

// Qt's codec for a system code page in the Windows numbering.
QTextCodec* codecOf(unsigned int systemCodePage)
{
    switch (systemCodePage) {
    case 874: return QTextCodec::codecForName("IBM 874");
    case 932: return QTextCodec::codecForName("Shift_JIS");
    case 949: return QTextCodec::codecForName("EUC-KR");
    case 950: return QTextCodec::codecForName("Big5");
    case 20127: return QTextCodec::codecForName("US-ASCII");
    default: return QTextCodec::codecForName("windows-" + QByteArray::number(systemCodePage));
    }
}

} // namespace

// Text a user types in the language of the system must survive the drawing's
// code page: a page that cannot hold the language's letters loses them on the
// first save.
TEST(TqUnixCodePage, TheChosenCodePageHoldsTheLanguagesLetters)
{
    struct Row
    {
        QLocale::Language language;
        const char* sample;   // UTF-8
    };
    const Row kRows[] = {
        {QLocale::German, "Gr\u00f6\u00dfe \u00e4u\u00dfern"},
        {QLocale::French, "fa\u00e7ade \u0153uvre"},
        {QLocale::Polish, "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105"},
        {QLocale::Serbian, "\u0110or\u0111e \u010ca\u010dak"},   // Latin script, not Cyrillic
        {QLocale::Russian, "\u041f\u0440\u0438\u0432\u0435\u0442"},
        {QLocale::Greek, "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1"},
        {QLocale::Turkish, "\u0130stanbul \u011f\u015f"},
        {QLocale::Hebrew, "\u05e9\u05dc\u05d5\u05dd"},
        {QLocale::Arabic, "\u0645\u0631\u062d\u0628\u0627"},
        {QLocale::Lithuanian, "\u0105\u010d\u0119\u0117\u012f\u0161\u0173\u016b\u017e"},
        {QLocale::Thai, "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22"},
        {QLocale::Japanese, "\u65e5\u672c\u8a9e \u30ab\u30bf\u30ab\u30ca"},
        {QLocale::Korean, "\ud55c\uad6d\uc5b4"},
        {QLocale::Chinese, "\u4e2d\u6587"},
        {QLocale::C, "plain"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(QLocale::languageToString(row.language).toStdString());
        const unsigned int systemCodePage = TqUnixCodePageOfLanguage(row.language);
        ASSERT_NE(systemCodePage, 0u);
        QTextCodec* pCodec = codecOf(systemCodePage);
        ASSERT_NE(pCodec, nullptr) << "no codec for code page " << systemCodePage;
        EXPECT_TRUE(pCodec->canEncode(QString::fromUtf8(row.sample)))
            << "code page " << systemCodePage;
    }
}

// Every page chosen must be one the kit can name in a drawing, and back: a
// page the kit does not know would reach the drawing as "no code page".
TEST(TqUnixCodePage, EveryChosenCodePageIsOneTheKitKnows)
{
    int nWithPage = 0;
    for (int language = QLocale::AnyLanguage; language <= QLocale::LastLanguage; ++language) {
        const unsigned int systemCodePage =
            TqUnixCodePageOfLanguage(static_cast<QLocale::Language>(language));
        if (systemCodePage == 0)
            continue;
        ++nWithPage;
        SCOPED_TRACE(QLocale::languageToString(static_cast<QLocale::Language>(language))
                         .toStdString());
        const OdCodePageId kitCodePage = OdCharMapper::ansiCpToAcadCp(systemCodePage);
        EXPECT_NE(kitCodePage, CP_UNDEFINED) << systemCodePage;
        EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(kitCodePage), systemCodePage);
    }
    EXPECT_GT(nWithPage, 100) << "most languages have a page";
}

// A language without a page of its own is either plain ASCII, which a drawing
// stores as such, or none at all; the two must stay apart.
TEST(TqUnixCodePage, LanguagesWithoutAPageOfTheirOwn)
{
    const unsigned int ascii = TqUnixCodePageOfLanguage(QLocale::Amharic);
    EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(ascii), CP_ASCII);
    EXPECT_NE(ascii, 0u);
    const QLocale::Language kWithout[] = {
        QLocale::AnyLanguage,
        QLocale::Lao,
        static_cast<QLocale::Language>(QLocale::LastLanguage + 1),
    };
    for (const QLocale::Language language : kWithout) {
        SCOPED_TRACE(static_cast<int>(language));
        EXPECT_EQ(TqUnixCodePageOfLanguage(language), 0u);
    }
    EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(0), CP_UNDEFINED);
}

// The services hub hands the kit the page of the system's language.
TEST(TqUnixCodePage, TheServicesHubStartsOnTheSystemLanguagesPage)
{
    CTqSystemServicesImpl hub;
    EXPECT_EQ(hub.GetSystemCodepage(),
              OdCharMapper::ansiCpToAcadCp(
                  TqUnixCodePageOfLanguage(QLocale::system().language())));
}
