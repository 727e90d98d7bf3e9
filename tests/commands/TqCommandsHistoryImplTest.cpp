#include "support/TqCommandsFixture.h"

#include <commands/TqCommandsHistoryImpl.h>

#include <kernel/TqHistoryArg.h>
#include <kernel/TqHistoryCommand.h>
#include <kernel/TqKeywordArray.h>

#include <renderbase/TqKeywordsResolver.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using History = CTqCommandsHistoryImpl;

class TqCommandsHistoryImplTest : public TqCommandsFixture
{
protected:
    History* Hist() { return m_pDocument; }

    // The command parser's steps for a token at the current prompt.
    void Run(const OdChar* text)
    {
        const CTqCommandToken token = Token(text);
        Hist()->BeginTokenProcessing(&token);
        Hist()->EndTokenProcessing(&token, OdResBufPtr());
    }

    static std::vector<CTqString> Texts(const History::ParamHistory& history)
    {
        std::vector<CTqString> texts;
        for (const OdResBufPtr& pItem : history.GetValues())
            texts.push_back(pItem->getString());
        return texts;
    }

    static CTqString Text(const OdResBufPtr& pItem)
    {
        return pItem.isNull() ? CTqString(L"<null>") : CTqString(pItem->getString());
    }

    void SetKeywords(std::initializer_list<std::pair<const OdChar*, const OdChar*>> keywords)
    {
        CTqKeywordArray array;
        for (const auto& keyword : keywords)
            array.push_back(keyword.first, keyword.second);
        m_pDocument->GetTqInputPointManager()->GetKeywordsResolver()->SetKeywords(array);
    }

    void AnswerKeyword(const OdChar* text)
    {
        Hist()->BeginGetKeyword(nullptr);
        Hist()->EndGetKeyword(5100, nullptr, text);
    }
};

TEST_F(TqCommandsHistoryImplTest, EqualSuccessiveValuesAreStoredOnce)
{
    struct Case
    {
        std::vector<double> answers;
        std::size_t stored;
    };
    const Case cases[] = {{{2.0, 2.0}, 1}, {{2.0, 3.0, 2.0}, 3}, {{1.0, 2.0, 2.0, 2.0, 1.0}, 3}};
    for (const Case& c : cases) {
        Hist()->Clear();
        for (double answer : c.answers) {
            Hist()->BeginGetDistance(nullptr);
            Hist()->EndGetDistance(5100, nullptr, answer);
        }
        const History::ParamHistory& distances = Hist()->GetParamHistory(History::kDistance);
        EXPECT_EQ(distances.GetSize(), c.stored);
        EXPECT_EQ(distances.GetIndex(), distances.GetSize()) << "the index waits after the last entry";
        EXPECT_EQ(distances.GetLast()->restype(), OdResBuf::kRtDouble);
    }
}

TEST_F(TqCommandsHistoryImplTest, AnswersAreStoredUnderTheirKindAndType)
{
    Hist()->BeginGetCorner(nullptr);
    EXPECT_TRUE(Hist()->IsGetPointMode());
    Hist()->EndGetCorner(5100, nullptr, OdGePoint3d(1, 2, 3));
    Hist()->BeginGetAngle(nullptr);
    Hist()->EndGetAngle(5100, nullptr, 0.5);
    Hist()->BeginGetColor(nullptr, nullptr);
    Hist()->EndGetColor(5100, nullptr, 7);
    Hist()->BeginGetString(nullptr);
    Hist()->EndGetString(5100, nullptr, L"hello");

    EXPECT_EQ(Hist()->GetParamHistory(History::kPoint).GetLast()->getPoint3d(), OdGePoint3d(1, 2, 3));
    EXPECT_EQ(Hist()->GetParamHistory(History::kAngle).GetLast()->restype(), OdResBuf::kRtAngle);
    EXPECT_EQ(Hist()->GetParamHistory(History::kColor).GetLast()->getInt32(), 7);
    EXPECT_EQ(Text(Hist()->GetParamHistory(History::kString).GetLast()), CTqString(L"hello"));
    EXPECT_TRUE(Hist()->IsQuiescentMode());
}

TEST_F(TqCommandsHistoryImplTest, CancelledRequestRecordsNothingButResets)
{
    Hist()->BeginGetPoint(nullptr);
    Hist()->EndGetPoint(5100, nullptr, OdGePoint3d(1, 1, 0));
    Hist()->BeginGetPoint(nullptr);
    EXPECT_FALSE(Hist()->GetPrevHistory(true).isNull());
    ASSERT_NE(Hist()->GetRecalledPoint(), nullptr);

    Hist()->EndGetPoint(-5002, nullptr, OdGePoint3d(9, 9, 0));
    EXPECT_EQ(Hist()->GetParamHistory(History::kPoint).GetSize(), 1u);
    EXPECT_TRUE(Hist()->IsQuiescentMode());
    EXPECT_EQ(Hist()->GetRecalledPoint(), nullptr);
    EXPECT_EQ(Hist()->GetParamHistory(History::kPoint).GetIndex(), 1u);
}

TEST_F(TqCommandsHistoryImplTest, UpAndDownWalkTheCommandsAtTheQuiescentPrompt)
{
    EXPECT_TRUE(Hist()->GetPrevHistory(false).isNull()) << "a fresh document has no history";

    Run(L"LINE");
    Run(L"_CIRCLE");
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"KREIS"));
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"LINE"));
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"LINE")) << "the index stays at 0";
    EXPECT_EQ(Text(Hist()->GetNextHistory(false)), CTqString(L"KREIS"));
    EXPECT_TRUE(Hist()->GetNextHistory(false).isNull());
    EXPECT_TRUE(Hist()->GetNextHistory(false).isNull());
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"KREIS"));
}

TEST_F(TqCommandsHistoryImplTest, NavigationWithoutDrawingGivesNothing)
{
    CTqDocumentImpl* pBare = TqMakeTestDocument(*m_pManager, CTqDatabasePtr(), false);
    const CTqCommandToken token(L"LINE", m_pParser.get());
    pBare->BeginTokenProcessing(&token);
    ASSERT_EQ(pBare->GetParamHistory(History::kCommandInput).GetSize(), 1u);
    EXPECT_TRUE(pBare->GetPrevHistory(false).isNull());
    EXPECT_TRUE(pBare->GetNextHistory(false).isNull());
}

TEST_F(TqCommandsHistoryImplTest, PointRecallFollowsTheFlag)
{
    Hist()->BeginGetPoint(nullptr);
    Hist()->EndGetPoint(5100, nullptr, OdGePoint3d(1, 0, 0));
    Hist()->BeginGetPoint(nullptr);
    Hist()->EndGetPoint(5100, nullptr, OdGePoint3d(2, 0, 0));

    Hist()->BeginGetPoint(nullptr);
    EXPECT_EQ(Hist()->GetPrevHistory(false)->getPoint3d(), OdGePoint3d(2, 0, 0));
    EXPECT_EQ(Hist()->GetRecalledPoint(), nullptr);
    EXPECT_EQ(Hist()->GetPrevHistory(true)->getPoint3d(), OdGePoint3d(1, 0, 0));
    ASSERT_NE(Hist()->GetRecalledPoint(), nullptr);
    EXPECT_EQ(*Hist()->GetRecalledPoint(), OdGePoint3d(1, 0, 0));
    EXPECT_EQ(Hist()->GetNextHistory(false)->getPoint3d(), OdGePoint3d(2, 0, 0));
    EXPECT_EQ(Hist()->GetRecalledPoint(), nullptr);
}

TEST_F(TqCommandsHistoryImplTest, KeywordPromptRecallsOnlyKeywordsOfTheRequest)
{
    AnswerKeyword(L"Ja");
    AnswerKeyword(L"Foo");
    AnswerKeyword(L"_No");
    SetKeywords({{L"_Yes", L"Ja"}, {L"_No", L"Nein"}});

    Hist()->BeginGetKeyword(nullptr);
    EXPECT_TRUE(Hist()->IsGetKeywordMode());
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"Nein")) << "the local name";
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"Ja")) << "Foo is skipped";
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"Ja"));
    EXPECT_EQ(Text(Hist()->GetNextHistory(false)), CTqString(L"Nein"));
    EXPECT_TRUE(Hist()->GetNextHistory(false).isNull());
}

TEST_F(TqCommandsHistoryImplTest, KeywordSearchWithoutMatchTurnsRound)
{
    AnswerKeyword(L"Foo");
    AnswerKeyword(L"Bar");
    SetKeywords({{L"_Yes", L"Ja"}});

    Hist()->BeginGetKeyword(nullptr);
    // Back to the oldest entry without a keyword, then forward to the end:
    // the last entry taken comes back as stored.
    EXPECT_EQ(Text(Hist()->GetPrevHistory(false)), CTqString(L"Bar"));
}

TEST_F(TqCommandsHistoryImplTest, CommandNamesAreRecordedByLocalName)
{
    struct Case
    {
        const OdChar* typed;
        const OdChar* recorded;
    };
    const Case cases[] = {
        {L"_CIRCLE", L"KREIS"},
        {L"circle", L"KREIS"},
        {L"+OPTIONS", L"+OPTIONS"},
        {L"+X", L"X"},
        {L"LINE ", L"LINE"},
    };
    for (const Case& c : cases) {
        Run(c.typed);
        EXPECT_EQ(Hist()->GetLastCommandName(false), CTqString(c.recorded));
        EXPECT_EQ(Hist()->GetLastCommandName(true), CTqString(c.recorded));
        EXPECT_EQ(Text(Hist()->GetParamHistory(History::kCommandInput).GetLast()),
                  CTqString(c.recorded));
    }
}

TEST_F(TqCommandsHistoryImplTest, WhatIsRecordedOfATokenDependsOnItsKind)
{
    Run(L"LINE");
    Run(L"QUIET");   // keeps out of the history altogether
    EXPECT_FALSE(Hist()->IsRecording());
    EXPECT_EQ(Hist()->GetLastCommandName(false), CTqString(L"LINE"));

    Run(L"(C:MYCMD)");   // a LISP-defined command's call, by the command's name
    EXPECT_TRUE(Hist()->IsRecording());
    EXPECT_EQ(Text(Hist()->GetParamHistory(History::kCommandInput).GetLast()), CTqString(L"MYCMD"));

    Run(L"NOSUCHTHING");   // typed text that is no command
    EXPECT_FALSE(Hist()->IsRecording());
    EXPECT_EQ(Text(Hist()->GetParamHistory(History::kCommandInput).GetLast()),
              CTqString(L"NOSUCHTHING"));

    const std::vector<CTqString> names = Hist()->GetCommandNames().GetValues();
    EXPECT_EQ(names, std::vector<CTqString>({L"LINE"})) << "LISP and unknown text are no command names";
    EXPECT_EQ(Hist()->GetLastCommandName(false), CTqString(L"LINE"));
}

TEST_F(TqCommandsHistoryImplTest, TransparentCommandIsNoCommandNameButGoesToTheOpenPrompt)
{
    Run(L"LINE");
    m_pDocument->PushToken(Token(L"LINE"));
    Hist()->BeginGetPoint(nullptr);
    Run(L"'ZOOM");
    EXPECT_EQ(Hist()->GetCommandNames().GetSize(), 1u);
    EXPECT_EQ(Hist()->GetLastCommandName(false), CTqString(L"LINE"));
    EXPECT_EQ(Texts(Hist()->GetParamHistory(History::kCommandInput)),
              std::vector<CTqString>({L"LINE", L"ZOOM"}));
    EXPECT_EQ(Text(Hist()->GetParamHistory(History::kPoint).GetLast()), CTqString(L"ZOOM"));

    Run(L"'NOSUCHTHING");   // not at the quiescent prompt: nothing at all
    EXPECT_EQ(Hist()->GetParamHistory(History::kCommandInput).GetSize(), 2u);
}

TEST_F(TqCommandsHistoryImplTest, NothingIsRecordedWhileLISPRuns)
{
    m_pDocument->SetLISPActive(true);
    Run(L"LINE");
    EXPECT_FALSE(Hist()->IsRecording());
    EXPECT_TRUE(Hist()->GetLastCommandName(false).isEmpty());
    Hist()->BeginGetPoint(nullptr);
    Hist()->EndGetPoint(5100, nullptr, OdGePoint3d(1, 1, 1));
    EXPECT_TRUE(Hist()->GetParamHistory(History::kPoint).IsEmpty());
}

TEST_F(TqCommandsHistoryImplTest, HistoryDisabledInTheParameterParserRecordsNothing)
{
    CTqFakeExpressionParser parser(m_pDocument, OdResBufPtr());
    parser.DisableHistory(true);
    m_pDocument->GetTqInputPointManager()->SetParameterParser(&parser);
    Run(L"LINE");
    Hist()->BeginGetPoint(nullptr);
    Hist()->EndGetPoint(5100, nullptr, OdGePoint3d(1, 1, 1));
    EXPECT_TRUE(Hist()->GetCommandNames().IsEmpty());
    EXPECT_TRUE(Hist()->GetParamHistory(History::kCommandInput).IsEmpty());
    EXPECT_TRUE(Hist()->GetParamHistory(History::kPoint).IsEmpty());

    parser.DisableHistory(false);
    Run(L"LINE");
    Hist()->BeginGetPoint(nullptr);
    Hist()->EndGetPoint(5100, nullptr, OdGePoint3d(1, 1, 1));
    EXPECT_EQ(Hist()->GetParamHistory(History::kPoint).GetSize(), 1u);
    m_pDocument->GetTqInputPointManager()->SetParameterParser(nullptr);
}

TEST_F(TqCommandsHistoryImplTest, ClearEmptiesEveryList)
{
    Run(L"LINE");
    Hist()->BeginGetReal(nullptr, nullptr);
    Hist()->EndGetReal(5100, nullptr, 1.5);
    Hist()->Clear();
    EXPECT_TRUE(Hist()->GetCommandNames().IsEmpty());
    EXPECT_TRUE(Hist()->GetLastCommandName(true).isEmpty());
    EXPECT_TRUE(Hist()->GetParamHistory(History::kCommandInput).IsEmpty());
    EXPECT_TRUE(Hist()->GetParamHistory(History::kReal).IsEmpty());
}

TEST_F(TqCommandsHistoryImplTest, CommandRecordsNestAndAreDestroyed)
{
    EXPECT_EQ(History::GetCurrentCommand(), nullptr);
    History::SetCurrentCommand(Command(L"LINE").get());
    History::SetCurrentCommand(CTqString(L"(princ)"));
    CTqHistoryCommand* pInner = History::GetCurrentCommand();
    ASSERT_NE(pInner, nullptr);
    EXPECT_EQ(pInner->GetFlags(), -1);
    EXPECT_TRUE(pInner->GetLocalName().isEmpty());
    ASSERT_EQ(pInner->GetChildCount(), 1u);
    const auto* pArg = dynamic_cast<const CTqHistoryArg*>(pInner->GetChild(0));
    ASSERT_NE(pArg, nullptr);
    EXPECT_EQ(pArg->GetValue()->restype(), OdResBuf::kRtString);
    EXPECT_EQ(pArg->GetValue()->getString(), OdString(L"(princ)"));

    History::SetCurrentCommand(nullptr);
    CTqHistoryCommand* pOuter = History::GetCurrentCommand();
    ASSERT_NE(pOuter, nullptr);
    EXPECT_EQ(pOuter->GetGlobalName(), CTqString(L"LINE"));
    EXPECT_EQ(pInner->GetParent(), pOuter);
    History::SetCurrentCommand(CTqString());   // an empty text ends the running record
    EXPECT_EQ(History::GetCurrentCommand(), nullptr);

    History::SetCurrentCommand(Command(L"ZOOM").get());
    ASSERT_EQ(History::GetHistoryImpl().size(), 2u);
    EXPECT_EQ(History::GetHistoryImpl()[0], pOuter);

    History::Destroy();   // also while a record runs
    EXPECT_TRUE(History::GetHistoryImpl().empty());
    EXPECT_EQ(History::GetCurrentCommand(), nullptr);
    History::SetCurrentCommand(nullptr);   // nothing running: no harm
}

TEST(TqKeywordsResolverTest, LocalKeywordByAnyOfItsNames)
{
    CTqKeywordsResolver resolver;
    CTqKeywordArray array;
    array.push_back(L"_Yes", L"Ja");
    array.push_back(L"_No", L"Nein");
    resolver.SetKeywords(array);
    EXPECT_EQ(resolver.GetKeywords(), std::vector<CTqString>({L"_Yes", L"_No"}));
    EXPECT_EQ(resolver.GetKeywordsLocal(), std::vector<CTqString>({L"Ja", L"Nein"}));

    for (const OdChar* text : {L"nein", L"_No", L"no"}) {
        CTqString local;
        EXPECT_TRUE(resolver.GetLocalKeyword(text, local));
        EXPECT_EQ(local, CTqString(L"Nein"));
    }
    CTqString local(L"kept");
    EXPECT_FALSE(resolver.GetLocalKeyword(L"Maybe", local));
    EXPECT_FALSE(resolver.GetLocalKeyword(CTqString(), local));
    EXPECT_EQ(local, CTqString(L"kept"));

    resolver.SetKeywords({L"_A", L"_B"}, {L"A"});
    EXPECT_TRUE(resolver.IsEmpty()) << "lists of different lengths give no keywords";
}

} // namespace
