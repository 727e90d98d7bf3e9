#include "support/TqCommandsFixture.h"

#include <commands/TqCommandContextImpl.h>
#include <commands/TqLispHelperUtilsImpl.h>

#include <kernel/TqCommand.h>

#include <gtest/gtest.h>

namespace
{

class TqCommandContextImplTest : public TqCommandsFixture
{
protected:
    CTqCommandContextImpl* Context() { return m_pDocument->GetTqCommandContext(); }
    void Push(const OdChar* text) { Context()->PushToken(Token(text)); }
};

TEST_F(TqCommandContextImplTest, FreshContextIsQuiescentWithEmptyAnswers)
{
    CTqCommandContextImpl* pContext = Context();
    EXPECT_TRUE(pContext->IsQuiescent());
    EXPECT_FALSE(pContext->IsCommandActive());
    EXPECT_EQ(pContext->GetCommandStackDepth(), 0u);
    EXPECT_EQ(pContext->GetActiveCommandToken(), nullptr);
    EXPECT_EQ(pContext->GetCommandToken(0), nullptr);
    EXPECT_TRUE(pContext->GetActiveCommandName().isEmpty());
    EXPECT_TRUE(pContext->get_CMDNAMES().isEmpty());
    EXPECT_EQ(pContext->GetTopGroupName(), CTqString(CTqCommand::GetBuiltInGroupName()));
    EXPECT_FALSE(pContext->IsMultipleActive());
    EXPECT_EQ(pContext->GetInitdia(), 0);
    pContext->PopToken();   // nothing to pop: no harm
    EXPECT_TRUE(pContext->IsQuiescent());
}

TEST_F(TqCommandContextImplTest, StackAnswersFromBottomToTop)
{
    Push(L"LINE");
    Push(L"'ZOOM");
    CTqCommandContextImpl* pContext = Context();
    ASSERT_EQ(pContext->GetCommandStackDepth(), 2u);
    EXPECT_TRUE(pContext->IsCommandActive());
    EXPECT_EQ(pContext->GetCommandToken(0)->GetToken(), CTqString(L"LINE"));
    EXPECT_EQ(pContext->GetCommandToken(1)->GetToken(), CTqString(L"'ZOOM"));
    EXPECT_EQ(pContext->GetCommandToken(2), nullptr);
    EXPECT_EQ(pContext->GetActiveCommandToken(), pContext->GetCommandToken(1));
    EXPECT_EQ(pContext->GetActiveCommandName(), CTqString(L"ZOOM"));

    pContext->PopToken();
    EXPECT_EQ(pContext->GetActiveCommandName(), CTqString(L"LINE"));
    pContext->PopToken();
    EXPECT_TRUE(pContext->IsQuiescent());
}

TEST_F(TqCommandContextImplTest, CmdNamesListsStackedCommandsWithApostrophes)
{
    struct Case
    {
        std::vector<const OdChar*> tokens;
        const OdChar* expected;
    };
    const Case cases[] = {
        {{L"LINE"}, L"LINE"},
        {{L"LINE", L"'ZOOM"}, L"LINE'ZOOM"},
        {{L"_CIRCLE"}, L"KREIS"},                 // the local name, however typed
        {{L"LINE", L"MYLISP"}, L"LINE"},          // a LISP-defined command gives no name
        {{L"LINE", L"'MYLISP"}, L"LINE'"},
        {{L"LINE", L"(setq a 1)"}, L"LINE"},      // a LISP expression names no command
        {{L"NOSUCHTHING"}, L""},
    };
    for (const Case& c : cases) {
        for (const OdChar* text : c.tokens)
            Push(text);
        EXPECT_EQ(Context()->get_CMDNAMES(), CTqString(c.expected));
        while (!Context()->IsQuiescent())
            Context()->PopToken();
    }
}

TEST_F(TqCommandContextImplTest, TransparentNeedsAQuotedTokenOnTopOfAnother)
{
    Push(L"'ZOOM");
    EXPECT_FALSE(Context()->IsTransparentCommandActive()) << "typed at the quiescent prompt";
    Context()->PopToken();

    Push(L"LINE");
    Push(L"CIRCLE");
    EXPECT_FALSE(Context()->IsTransparentCommandActive());
    Context()->PopToken();
    Push(L"'ZOOM");
    EXPECT_TRUE(Context()->IsTransparentCommandActive());
}

TEST_F(TqCommandContextImplTest, LISPActiveWhileAnExpressionIsStackedOrFlagged)
{
    EXPECT_FALSE(Context()->IsLISPActive());
    Push(L"LINE");
    Push(L"(command \"ZOOM\")");
    EXPECT_TRUE(Context()->IsLISPActive());
    Context()->PopToken();
    EXPECT_FALSE(Context()->IsLISPActive());
    Context()->SetLISPActive(true);
    EXPECT_TRUE(Context()->IsLISPActive());
}

TEST_F(TqCommandContextImplTest, SetVarActiveWhileAVariableTokenIsStacked)
{
    const CTqCommandToken token = Token(L"OSMODE");
    ASSERT_TRUE(token.IsSetVarCommand()) << "OSMODE is a system variable and SETVAR is registered";
    Push(L"LINE");
    EXPECT_FALSE(Context()->IsSetVarActive());
    Context()->PushToken(token);
    EXPECT_TRUE(Context()->IsSetVarActive());
}

TEST_F(TqCommandContextImplTest, MultipleModeKeepsACopyOfTheChain)
{
    OdResBufPtr pChain = OdResBuf::newRb(OdResBuf::kRtString);
    pChain->setString(L"LINE");
    Context()->EnableMultipleMode(true, pChain);
    EXPECT_TRUE(Context()->IsMultipleActive());
    ASSERT_FALSE(Context()->GetRepeatChain().isNull());
    EXPECT_NE(Context()->GetRepeatChain().get(), pChain.get());
    pChain->setString(L"CIRCLE");
    EXPECT_EQ(Context()->GetRepeatChain()->getString(), OdString(L"LINE"));

    Context()->EnableMultipleMode(false);
    EXPECT_FALSE(Context()->IsMultipleActive());
    EXPECT_TRUE(Context()->GetRepeatChain().isNull());
}

TEST_F(TqCommandContextImplTest, LispHelperReadsAndSetsTheDocumentFlags)
{
    CTqLispHelperUtilsImpl& helper = CTqLispHelperUtilsImpl::Instance();
    EXPECT_FALSE(helper.IsLISPActive(nullptr));
    EXPECT_FALSE(helper.IsLISPOutputActive(nullptr));
    helper.SetLISPActive(nullptr, true);
    helper.SetLISPOutputActive(nullptr, true);

    CTqDocument* pDocument = m_pDocument;
    helper.SetLISPActive(pDocument, true);
    helper.SetLISPOutputActive(pDocument, true);
    EXPECT_TRUE(helper.IsLISPActive(pDocument));
    EXPECT_TRUE(helper.IsLISPOutputActive(pDocument));
    helper.SetLISPActive(pDocument, false);
    helper.SetLISPOutputActive(pDocument, false);
    EXPECT_FALSE(helper.IsLISPActive(pDocument));
    EXPECT_FALSE(m_pDocument->IsLISPOutputActive());

    // With an expression stacked LISP is active already: the flag is left
    // alone and LISP is off again once the expression ends.
    Push(L"(princ)");
    helper.SetLISPActive(pDocument, true);
    EXPECT_TRUE(helper.IsLISPActive(pDocument));
    Context()->PopToken();
    EXPECT_FALSE(helper.IsLISPActive(pDocument));
}

TEST_F(TqCommandContextImplTest, LispHelperRegistersWithTheKernel)
{
    CTqLispHelperUtils* pBefore = CTqLispHelperUtils::Get();
    CTqLispHelperUtils::Set(&CTqLispHelperUtilsImpl::Instance());
    EXPECT_EQ(CTqLispHelperUtils::Get(), &CTqLispHelperUtilsImpl::Instance());
    CTqLispHelperUtils::Set(pBefore);
}

} // namespace
