#include "support/TqPrinters.h"

#include <input/TqUserIOImpl.h>

#include <kit/OdEdKeyword.h>
#include <kit/OdError.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<QString, QString>>;

Pairs pairsOf(const CTqKeywordArray& keywords)
{
    Pairs pairs;
    for (std::size_t i = 0; i < keywords.size(); ++i)
        pairs.emplace_back(keywords.GetGlobal(i).toQString(), keywords.GetLocal(i).toQString());
    return pairs;
}

} // namespace

TEST(SplitKeywords, ListsBecomePairsOfGlobalAndLocalNames)
{
    struct Row
    {
        const char* why;
        const OdChar* list;
        Pairs expected;
    };
    const Row rows[] = {
        {"local names only: each is its own global name", L"Yes No",
         {{"_Yes", "Yes"}, {"_No", "No"}}},
        {"globals after the underscore pair up in order", L"Ja Nein _Yes No",
         {{"_Yes", "Ja"}, {"_No", "Nein"}}},
        {"two locals but one global: no keywords at all", L"A B _C", {}},
        {"an underscore inside a word splits the list there", L"Ja Nein_Yes No",
         {{"_Yes", "Ja"}, {"_No", "Nein"}}},
        {"an underscore inside a word leaving unequal parts", L"First Sec_ond", {}},
        {"runs of blanks make no empty names", L"  Yes   No  _ Oui  Non ",
         {{"_Oui", "Yes"}, {"_Non", "No"}}},
        {"nothing before the underscore and nothing after", L"_", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqKeywordArray keywords;
        keywords.push_back(L"_Old", L"Old");
        CTqUserIOImpl::SplitKeywords(row.list, keywords);
        EXPECT_EQ(pairsOf(keywords), row.expected);
    }
}

TEST(SplitKeywords, AnEmptyListLeavesTheArrayAsItWas)
{
    CTqKeywordArray keywords;
    keywords.push_back(L"_Old", L"Old");
    CTqUserIOImpl::SplitKeywords(CTqString(), keywords);
    EXPECT_EQ(pairsOf(keywords), (Pairs{{"_Old", "Old"}}));
}

TEST(ProcessResult, MapsResultsToTheKitConventions)
{
    CTqUserIOImpl userIO(nullptr);
    CTqKeywordArray keywords;
    CTqUserIOImpl::SplitKeywords(L"Ja Nein _Yes No", keywords);

    enum Outcome { kTrue, kFalse, kKeyword, kCancel };
    struct Row
    {
        const char* why;
        int result;
        const OdChar* userInput;
        Outcome expected;
        int keywordIndex;
    };
    const Row rows[] = {
        {"an answer", 5100, L"", kTrue, -1},
        {"the global form of a listed keyword", -5005, L"_No", kKeyword, 1},
        {"the global form in another letter case", -5005, L"_yES", kKeyword, 0},
        {"the local name is no global form: plain text", -5005, L"Nein", kTrue, -1},
        {"text that names no keyword is an answer, nothing thrown", -5005, L"_Maybe", kTrue, -1},
        {"empty text", -5005, L"", kTrue, -1},
        {"a cancel", -5002, L"_Yes", kCancel, -1},
        {"an error", -5001, L"_Yes", kFalse, -1},
        {"no value", 5000, L"", kFalse, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        userIO.SetUserInput(row.userInput);
        try {
            const bool bResult = userIO.ProcessResult(row.result, keywords);
            EXPECT_EQ(bResult ? kTrue : kFalse, row.expected);
        } catch (const OdEdKeyword& keyword) {
            EXPECT_EQ(row.expected, kKeyword);
            EXPECT_EQ(keyword.keywordIndex(), row.keywordIndex);
            EXPECT_EQ(keyword.keyword().toQString(), QString::fromWCharArray(row.userInput));
        } catch (const OdEdCancel&) {
            EXPECT_EQ(row.expected, kCancel);
        }
    }
}
