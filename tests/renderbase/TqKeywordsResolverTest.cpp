#include <renderbase/TqKeywordsResolver.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CTqString> Names(std::initializer_list<const char*> names)
{
    std::vector<CTqString> result;
    for (const char* name : names)
        result.push_back(CTqString(name));
    return result;
}

CTqKeywordsResolver MakeResolver()
{
    CTqKeywordsResolver resolver;
    resolver.SetKeywords(Names({"_Line", "_LAyer", "_Yes", "_YEllow", "_eXit", "_Close"}),
                         Names({"Line", "LAyer", "Ja", "JAune", "eXit", "Schliessen"}));
    return resolver;
}

struct FindRow
{
    const char* why;
    const char* text;
    std::vector<int> indices;
    const char* found;   // global form of the first match
};

const FindRow kFindRows[] = {
    {"whole local name", "Line", {0}, "_Line"},
    {"case does not matter", "lInE", {0}, "_Line"},
    {"leading capitals are the shortest abbreviation", "la", {1}, "_LAyer"},
    {"longer than the abbreviation", "laye", {1}, "_LAyer"},
    {"shorter than the abbreviation selects none of that name", "l", {0}, "_Line"},
    {"a whole name beats names it abbreviates", "ja", {2}, "_Yes"},
    {"no leading capital: the whole name is needed", "ex", {}, ""},
    {"no leading capital, typed whole", "EXIT", {4}, "_eXit"},
    {"global form needs the underscore", "Close", {}, ""},
    {"global form with the underscore", "_close", {5}, "_Close"},
    {"global abbreviation", "_yel", {3}, "_YEllow"},
    {"global text abbreviating two", "_ye", {2, 3}, "_Yes"},
    {"global with its abbreviation by capitals", "_Y", {2}, "_Yes"},
    {"blanks around are ignored", "  la ", {1}, "_LAyer"},
    {"no such keyword", "Circle", {}, ""},
    {"an underscore alone is nothing", "_", {}, ""},
    {"empty text", "", {}, ""},
};

} // namespace

TEST(TqKeywordsResolver, FindKeywordFollowsTheMatchingRules)
{
    const CTqKeywordsResolver resolver = MakeResolver();
    for (const FindRow& row : kFindRows) {
        SCOPED_TRACE(row.why);
        CTqString found;
        OdArray<int> indices;
        indices.push_back(99);   // left over from a previous call
        const int count = resolver.FindKeyword(CTqString(row.text), found, indices);
        std::vector<int> got;
        for (int i = 0; i < static_cast<int>(indices.size()); ++i)
            got.push_back(indices[i]);
        EXPECT_EQ(got, row.indices);
        EXPECT_EQ(count, static_cast<int>(row.indices.size()));
        if (!row.indices.empty()) {
            EXPECT_EQ(QString(found), QString::fromLatin1(row.found));
        }
    }
}

TEST(TqKeywordsResolver, TextAbbreviatingSeveralKeywordsIsAmbiguous)
{
    CTqKeywordsResolver resolver;
    resolver.SetKeywords(Names({"_Yes", "_Yellow", "_No"}), Names({"Yes", "Yellow", "No"}));
    CTqString found;
    OdArray<int> indices;
    EXPECT_EQ(resolver.FindKeyword(CTqString("ye"), found, indices), 2);
    ASSERT_EQ(indices.size(), 2u);
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 1);
    EXPECT_EQ(QString(found), QStringLiteral("_Yes"));
    // The whole name settles it.
    EXPECT_EQ(resolver.FindKeyword(CTqString("yes"), found, indices), 1);
}

TEST(TqKeywordsResolver, AbbreviationsAndOptionTextFollowTheKeywords)
{
    const CTqKeywordsResolver resolver = MakeResolver();
    const std::vector<CTqString> local = Names({"L", "LA", "J", "JA", "eXit", "S"});
    const std::vector<CTqString> global = Names({"L", "LA", "Y", "YE", "eXit", "C"});
    EXPECT_EQ(resolver.GetLocalAbbreviations(), local);
    EXPECT_EQ(resolver.GetAbbreviations(), global);

    EXPECT_EQ(QString(resolver.GetKeywordsPrompt(CTqString())),
              QStringLiteral("[Line/LAyer/Ja/JAune/eXit/Schliessen]"));
    EXPECT_EQ(QString(resolver.GetKeywordsPromptInclOr(CTqString("Pick"))),
              QStringLiteral("Pick [Line/LAyer/Ja/JAune/eXit/Schliessen] or"));

    CTqKeywordsResolver none;
    EXPECT_TRUE(QString(none.GetKeywordsPrompt(CTqString("Pick"))).isEmpty());
    EXPECT_TRUE(QString(none.GetKeywordsPromptInclOr(CTqString("Pick"))).isEmpty());

    // Lists of different lengths give no keywords, abbreviations included.
    CTqKeywordsResolver uneven = MakeResolver();
    uneven.SetKeywords(Names({"_A", "_B"}), Names({"A"}));
    EXPECT_TRUE(uneven.IsEmpty());
    EXPECT_TRUE(uneven.GetAbbreviations().empty());
    EXPECT_TRUE(uneven.GetLocalAbbreviations().empty());
}

TEST(TqKeywordsResolver, KeywordsFromPromptReadTheLastBracket)
{
    std::vector<CTqString> keywords = Names({"stale"});
    EXPECT_TRUE(CTqKeywordsResolver::GetKeywordsFromPrompt(
        CTqString("Select objects [a] or [Window/ Crossing //Fence]"), keywords, true));
    EXPECT_EQ(keywords, Names({"Window", "Crossing", "Fence"}));
    EXPECT_TRUE(CTqKeywordsResolver::GetKeywordsFromPrompt(CTqString("[Window/_Crossing]"),
                                                           keywords, false));
    EXPECT_EQ(keywords, Names({"_Window", "_Crossing"}));
    EXPECT_FALSE(CTqKeywordsResolver::GetKeywordsFromPrompt(CTqString("Select objects"), keywords, true));
    EXPECT_TRUE(keywords.empty());
    EXPECT_FALSE(CTqKeywordsResolver::GetKeywordsFromPrompt(CTqString("odd ] then ["), keywords, true));
}
