#include <services/TqUnixCodePage.h>

#include <kit/OdCharMapper.h>

#include <QLocale>

#include <gtest/gtest.h>

TEST(TqUnixCodePage, TheLanguageChoosesTheKitsCodePage)
{
    struct Row
    {
        QLocale::Language language;
        unsigned int systemCodePage;
        OdCodePageId kitCodePage;
    };
    const Row kRows[] = {
        {QLocale::German, 1252, CP_ANSI_1252},
        {QLocale::Chinese, 950, CP_ANSI_950},
        {QLocale::Serbian, 1250, CP_ANSI_1250},     // entered as Cyrillic first, Latin wins
        {QLocale::Russian, 1251, CP_ANSI_1251},
        {QLocale::Japanese, 932, CP_ANSI_932},
        {QLocale::Vietnamese, 1258, CP_ANSI_1258},
        {QLocale::C, 1252, CP_ANSI_1252},
        {QLocale::Amharic, 20127, CP_ASCII},
        {QLocale::Lao, 0, CP_UNDEFINED},
        {QLocale::AnyLanguage, 0, CP_UNDEFINED},
        {static_cast<QLocale::Language>(167), 0, CP_UNDEFINED},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(QLocale::languageToString(row.language).toStdString());
        const unsigned int systemCodePage = TqUnixCodePageOfLanguage(row.language);
        EXPECT_EQ(systemCodePage, row.systemCodePage);
        EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(systemCodePage), row.kitCodePage);
    }
}

TEST(TqUnixCodePage, FollowsTheSystemLocale)
{
    EXPECT_EQ(GetUnixACP(), TqUnixCodePageOfLanguage(QLocale::system().language()));
}
