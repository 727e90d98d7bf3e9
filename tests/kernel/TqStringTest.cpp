#include "support/TqPrinters.h"

#include <kernel/TqString.h>

#include <QByteArray>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

std::vector<std::wstring> texts(const std::vector<CTqString>& parts)
{
    std::vector<std::wstring> result;
    for (const CTqString& part : parts)
        result.push_back(part.toStdWString());
    return result;
}

} // namespace

TEST(CTqString, SplitsKeepingEmptyParts)
{
    struct Row { const wchar_t* text; std::vector<std::wstring> parts; };
    const Row rows[] = {
        {L";a;;b;", {L"", L"a", L"", L"b", L""}},
        {L"", {L""}},
        {L"abc", {L"abc"}},
        {L"name;19.0", {L"name", L"19.0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "text: " << CTqString(row.text).toUtf8());
        EXPECT_EQ(texts(CTqString(row.text).SplitW(L';')), row.parts);
        EXPECT_EQ(texts(CTqString(row.text).SplitA(';')), row.parts)
            << "the 8-bit separator splits alike";
    }
}

TEST(CTqString, TrimsASetOnTheRightOnly)
{
    struct Row { const wchar_t* text; const wchar_t* set; const wchar_t* expected; };
    const Row rows[] = {
        {L"abc;; ", L"; ", L"abc"},
        {L";;abc;;", L";", L";;abc"},
        {L";;;", L";", L""},
        {L"a;b", L";", L"a;b"},
        {L"abc", L"", L"abc"},
        {L"x\u00e9\u00e9", L"\u00e9", L"x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "text: " << CTqString(row.text).toUtf8());
        EXPECT_EQ(CTqString(row.text).trimRight(row.set), CTqString(row.expected));
        EXPECT_EQ(CTqString(row.text).trimRightW(row.set), CTqString(row.expected));
    }
    EXPECT_EQ(CTqString(L"path\\ \t").trimRightW().trimRight("\\"), CTqString(L"path"))
        << "white space first, then an 8-bit set, in one chain";
}

TEST(CTqString, CuttingAndCaseStayInTheKernelType)
{
    static_assert(std::is_same_v<decltype(CTqString().makeUpper()), CTqString&>);
    static_assert(std::is_same_v<decltype(CTqString().left(1)), CTqString>);
    static_assert(std::is_same_v<decltype(CTqString().right(1)), CTqString>);
    static_assert(std::is_same_v<decltype(CTqString().mid(1)), CTqString>);

    CTqString text(L"layer0;walls");
    EXPECT_EQ(text.makeUpper().left(6), CTqString(L"LAYER0"));
    EXPECT_EQ(text, CTqString(L"LAYER0;WALLS")) << "makeUpper changes the string itself";
    EXPECT_EQ(text.right(5).mid(1, 2), CTqString(L"AL"));
    EXPECT_EQ(text.find(L";"), 6);

    EXPECT_GT(CTqString(L"a").compare(L"B"), 0) << "compare is by code point";
    EXPECT_LT(CTqString(L"a").compareNoCase(L"B"), 0);
    EXPECT_TRUE(CTqString(L"Stra\u00dfe").equalNoCase(L"STRA\u00dfE"));
}

TEST(CTqString, FormatsWithWideAndNarrowArguments)
{
    CTqString text;
    EXPECT_EQ(text.format(L"%ls=%d (%s)", L"LUNITS", 2, "dec"), CTqString(L"LUNITS=2 (dec)"));
    EXPECT_EQ(text, CTqString(L"LUNITS=2 (dec)"));
}

TEST(CTqString, EncodesHtmlSpecialCharacters)
{
    struct Row { const wchar_t* text; const wchar_t* expected; };
    const Row rows[] = {
        {L"<a href=\"x\">Tom & 'Jerry'</a>",
         L"&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;Jerry&#39;&lt;/a&gt;"},
        {L"&amp;", L"&amp;amp;"},
        {L"plain \u00fc\U0001F600", L"plain \u00fc\U0001F600"},
        {L"", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "text: " << CTqString(row.text).toUtf8());
        EXPECT_EQ(CTqString(row.text).EncodeHTML(), CTqString(row.expected));
    }
}

// ansi_str speaks the locale's encoding; the fixture sets one and restores
// the process's afterwards.
class StringInLocale : public ::testing::Test
{
protected:
    void TearDown() override { QTextCodec::setCodecForLocale(m_pSaved); }
    QTextCodec* m_pSaved = QTextCodec::codecForLocale();
};

TEST_F(StringInLocale, AnsiTextUsesTheLocaleEncoding)
{
    struct Row { const char* codec; const wchar_t* text; QByteArray bytes; bool roundTrips; };
    const Row rows[] = {
        {"UTF-8", L"Gr\u00fc\u00dfe \u20ac \u4e2d",
         "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac \xe4\xb8\xad", true},
        {"ISO-8859-1", L"caf\u00e9", "caf\xe9", true},
        {"ISO-8859-1", L"\u4e2d", "?", false},
        {"UTF-8", L"", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.codec << ": " << CTqString(row.text).toUtf8());
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(row.codec));
        const CTqString text(row.text);
        EXPECT_EQ(QByteArray(text.ansi_str()), row.bytes);
        if (row.roundTrips) {
            EXPECT_EQ(CTqString::from_ansi_str(text.ansi_str()), text);
        }
    }
    EXPECT_TRUE(CTqString::from_ansi_str(nullptr).isEmpty());
}
