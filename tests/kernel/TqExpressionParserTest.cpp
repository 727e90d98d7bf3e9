#include "support/TqPrinters.h"

#include <kernel/TqExpressionParser.h>

#include <kit/OdGePoint3d.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A parser that only cuts: the tests read its tokens one by one.
class CuttingParser : public CTqExpressionParser
{
public:
    explicit CuttingParser(const OdResBufPtr& pChain, int* pDeleted = nullptr)
        : CTqExpressionParser(nullptr, pChain), m_pDeleted(pDeleted)
    {
    }
    ~CuttingParser() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override
    {
        pResult = pToken;
    }

    std::vector<std::string> m_prepared;     // every text PrepareStringToParse saw
    bool m_bUpperCase = false;               // PrepareStringToParse rewrites to upper case

protected:
    bool PrepareStringToParse(CTqString& text) override
    {
        m_prepared.push_back(text.toUtf8());
        if (!m_bUpperCase)
            return false;
        text.makeUpper();
        return true;
    }

private:
    int* m_pDeleted;
};

OdResBufPtr item(int type, const OdChar* text)
{
    OdResBufPtr pItem = OdResBuf::newRb(type);
    pItem->setString(text);
    return pItem;
}

// Links the items in order; returns the first.
OdResBufPtr chain(std::initializer_list<OdResBufPtr> items)
{
    OdResBufPtr pFirst;
    OdResBufPtr pLast;
    for (const OdResBufPtr& pItem : items) {
        if (pLast.isNull())
            pFirst = pItem;
        else
            pLast->setNext(pItem.get());
        pLast = pItem;
    }
    return pFirst;
}

// "type:text" for texts, "type" for anything else, per token.
std::vector<std::string> drain(CTqExpressionParser& parser)
{
    std::vector<std::string> tokens;
    OdResBufPtr pToken;
    while (parser.GetToken(pToken)) {
        EXPECT_TRUE(pToken->next().isNull()) << "a token comes alone";
        std::string text = std::to_string(pToken->restype());
        if (pToken->restype() == OdResBuf::kRtString)
            text += ":" + pToken->getString().toUtf8();
        tokens.push_back(text);
        if (tokens.size() > 50)
            break;   // a parser that does not move on
    }
    return tokens;
}

std::vector<std::string> texts(const OdResBufPtr& pChain)
{
    std::vector<std::string> result;
    for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
        result.push_back(std::to_string(p->restype())
                         + (p->restype() == 1000 ? ":" + p->getString().toUtf8() : ""));
    return result;
}

} // namespace

TEST(CTqExpressionParser, ExtractTokenTakesTheFirstWholeTokenWithItsTerminator)
{
    struct Row
    {
        const OdChar* text;
        bool ignoreWhiteSpace, ignoreMacro, ignoreQuotes, endOfTextEnds, ignoreLISP;
        const OdChar* token;
        const OdChar* rest;
    };
    const Row rows[] = {
        {L"LINE 0,0\n", false, true, false, false, false, L"LINE ", L"0,0\n"},
        {L"0,0\n", false, true, false, false, false, L"0,0\n", L""},
        {L"\n", false, true, false, false, false, L"\n", L""},
        {L" LINE", false, true, false, false, false, L" ", L"LINE"},
        {L"", false, true, false, true, false, L"", L""},
        // the end of the text
        {L"LINE", false, true, false, false, false, L"", L"LINE"},
        {L"LINE", false, true, false, true, false, L"LINE", L""},
        // white space ignored: only the line feed ends it
        {L"a b\nc", true, true, false, false, false, L"a b\n", L"c"},
        // double quotes
        {L"\"a b\" c", false, true, false, false, false, L"\"a b\" ", L"c"},
        {L"\"a b\" c", false, true, true, false, false, L"\"a ", L"b\" c"},
        {L"\"a b\nc\"", false, true, false, false, false, L"\"a b\n", L"c\""},
        // LISP parentheses, strings inside them holding parentheses and quotes
        {L"(setq a (list 1 2)) b", false, true, false, false, false, L"(setq a (list 1 2)) ", L"b"},
        {L"(princ \"a ) \\\" b\") next", false, true, false, false, false,
         L"(princ \"a ) \\\" b\") ", L"next"},
        {L"(setq a (list 1 2)) b", false, true, false, false, true, L"(setq ", L"a (list 1 2)) b"},
        {L"(setq a\n1)", false, true, false, false, false, L"(setq a\n", L"1)"},
        {L"(foo 1", false, true, false, false, false, L"", L"(foo 1"},
        {L"(foo 1", false, true, false, true, false, L"(foo 1", L""},
        {L"x (a b)", false, true, false, false, false, L"x ", L"(a b)"},
        // macro symbols: each control sequence is a token, and ends the text before it
        {L"LINE;0,0;", false, false, false, false, false, L"LINE", L";0,0;"},
        {L";0,0;", false, false, false, false, false, L";", L"0,0;"},
        {L"LINE;0,0;", false, true, false, false, false, L"", L"LINE;0,0;"},
        {L"\"a;b\";c", false, false, false, false, false, L"\"a;b\"", L";c"},
        {L"(princ \"a;b\");c", false, false, false, false, false, L"(princ \"a;b\")", L";c"},
        {L"^C^C_NEW", false, false, false, false, false, L"^C", L"^C_NEW"},
        {L"_NEW^Z", false, false, false, false, false, L"_NEW", L"^Z"},
        {L"*^c^C_NEW", false, false, false, false, false, L"*^c", L"^C_NEW"},
        {L"\\1", false, false, false, false, false, L"\\", L"1"},
        {L"a^", false, false, false, false, false, L"", L"a^"},
        {L"a*b ", false, false, false, false, false, L"a*b ", L""},
        {L"^C^C_NEW", false, true, false, true, false, L"^C^C_NEW", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.text).toUtf8());
        CTqString text(row.text);
        const CTqString token =
            CTqExpressionParser::ExtractToken(text, row.ignoreWhiteSpace, row.ignoreMacro,
                                              row.ignoreQuotes, row.endOfTextEnds, row.ignoreLISP);
        EXPECT_EQ(token.toUtf8(), OdString(row.token).toUtf8());
        EXPECT_EQ(text.toUtf8(), OdString(row.rest).toUtf8());
    }
}

TEST(CTqExpressionParser, RawTextIsCutIntoTokensAndOtherItemsComeWhole)
{
    OdResBufPtr pInt = OdResBuf::newRb(OdResBuf::kRtInt16);
    pInt->setInt16(7);
    OdResBufPtr pPoint = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pPoint->setPoint3d(OdGePoint3d(1, 2, 3));
    const OdResBufPtr pSent = chain({item(1000, L"line 0,0 1,1\n"), pInt, item(1000, L""), pPoint,
                                     item(1000, L"(a b) x")});
    CuttingParser parser(pSent);
    parser.m_bUpperCase = true;
    EXPECT_FALSE(parser.IsEmpty());

    OdResBufPtr pToken;
    ASSERT_TRUE(parser.GetToken(pToken));
    EXPECT_EQ(pToken->getString().toUtf8(), "LINE ");
    EXPECT_EQ(texts(parser.GetBuffer()),
              (std::vector<std::string>{"1000:0,0 1,1\n", "5003", "1000:", "5009", "1000:(a b) x"}))
        << "the cut item keeps only what is left, already prepared";

    parser.SetPaused(true);
    EXPECT_FALSE(parser.GetToken(pToken));
    parser.SetPaused(false);

    EXPECT_EQ(drain(parser), (std::vector<std::string>{"5005:0,0 ", "5005:1,1\n", "5003", "5009",
                                                      "5005:(A B) ", "5005:X"}));
    EXPECT_EQ(parser.m_prepared, (std::vector<std::string>{"line 0,0 1,1\n", "", "(a b) x"}))
        << "each raw item is prepared once, not once per token";
    EXPECT_TRUE(parser.IsEmpty());
    EXPECT_TRUE(parser.GetBuffer().isNull());
    EXPECT_EQ(pSent->getString().toUtf8(), "line 0,0 1,1\n") << "the sender's chain is not cut";
    EXPECT_EQ(pSent->next().get(), pInt.get());
}

TEST(CTqExpressionParser, AParseStringThatCutsNothingOrTooMuchStillMovesOn)
{
    // Returns the text with a blank appended (longer than the text), or an
    // empty token.
    class OddParser : public CuttingParser
    {
    public:
        using CuttingParser::CuttingParser;
        bool m_bEmpty = false;

    protected:
        void ParseString(const CTqString& text, int nStart, OdResBufPtr& pToken) override
        {
            pToken = OdResBuf::newRb(OdResBuf::kRtString);
            pToken->setString(m_bEmpty ? CTqString() : CTqString(text.mid(nStart) + L" "));
        }
    };
    for (const bool bEmpty : {false, true}) {
        SCOPED_TRACE(bEmpty ? "empty token" : "longer token");
        OddParser parser(chain({item(1000, L"a b"), item(1000, L"c")}));
        parser.m_bEmpty = bEmpty;
        EXPECT_EQ(drain(parser).size(), 2u) << "each text is taken whole, once";
    }
}

TEST(CTqExpressionParser, BufferIsReplacedAppendedToAndCleared)
{
    CuttingParser parser(chain({item(1000, L"a b")}));
    OdResBufPtr pToken;
    ASSERT_TRUE(parser.GetToken(pToken));
    parser.SetBuffer(chain({item(5005, L"c"), item(1000, L"d\n")}), true);
    EXPECT_EQ(texts(parser.GetBuffer()), (std::vector<std::string>{"1000:b", "5005", "1000:d\n"}));
    parser.SetBuffer(chain({item(1000, L"e f")}), false);
    EXPECT_EQ(drain(parser), (std::vector<std::string>{"5005:e ", "5005:f"}));
    parser.SetBuffer(chain({item(1000, L"g")}), true);   // appending to nothing
    EXPECT_EQ(texts(parser.GetBuffer()), (std::vector<std::string>{"1000:g"}));

    parser.ClearBuffer();
    EXPECT_TRUE(parser.IsEmpty());
    EXPECT_FALSE(parser.GetToken(pToken));
    parser.SetBuffer(chain({item(1000, L""), item(1000, L"")}), false);
    EXPECT_TRUE(parser.IsEmpty()) << "raw items without text hold no input";
    parser.SetBuffer(chain({item(1000, L""), OdResBuf::newRb(-5002)}), false);
    EXPECT_FALSE(parser.IsEmpty());
}

TEST(CTqExpressionParser, TheChainOwnsItsParsersAndPopDeletesTheLast)
{
    int deleted = 0;
    auto* pFirst = new CuttingParser(OdResBufPtr(), &deleted);
    auto* pSecond = new CuttingParser(OdResBufPtr(), &deleted);
    auto* pThird = new CuttingParser(OdResBufPtr(), &deleted);
    EXPECT_EQ(pFirst->GetLastParser(), nullptr);
    pFirst->SetNextParser(pSecond);
    pFirst->SetNextParser(pThird);
    pFirst->SetNextParser(pSecond);   // already chained: a second owner would delete it twice
    pFirst->SetNextParser(nullptr);
    EXPECT_EQ(pFirst->GetNextParser(), pSecond);
    EXPECT_EQ(pSecond->GetNextParser(), pThird);
    EXPECT_EQ(pThird->GetNextParser(), nullptr);
    EXPECT_EQ(pFirst->GetLastParser(), pThird);

    pFirst->PopLastParser();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(pFirst->GetLastParser(), pSecond);
    pFirst->SetNextParser(new CuttingParser(OdResBufPtr(), &deleted));

    CTqExpressionParser::SetStaticExpressionParser(pSecond);
    EXPECT_EQ(CTqExpressionParser::GetStaticExpressionParser(), pSecond);
    delete pFirst;
    EXPECT_EQ(deleted, 4) << "the chain behind goes with the first parser";
    EXPECT_EQ(CTqExpressionParser::GetStaticExpressionParser(), nullptr)
        << "a deleted parser is no longer the running one";
}

// Input sent while a parser waits is chained behind it: the waiting parser
// reads its own input first, then the newest chained input, and a pause
// holds back only its own input.
TEST(CTqExpressionParser, AWaitingParserReadsChainedInputAfterItsOwn)
{
    int deleted = 0;
    CuttingParser waiting(chain({item(1000, L"own\n")}), &deleted);
    auto* pTyped = new CuttingParser(chain({item(1000, L"typed\n")}), &deleted);
    waiting.SetNextParser(pTyped);

    const auto next = [&waiting]() {
        OdResBufPtr pToken;
        return waiting.GetToken(pToken) ? pToken->getString().toQString() : QStringLiteral("-");
    };
    waiting.SetPaused(true);
    EXPECT_EQ(next(), "typed\n") << "the pause holds back only the parser's own input";
    EXPECT_EQ(next(), "-");
    waiting.SetPaused(false);
    EXPECT_EQ(next(), "own\n");
    EXPECT_TRUE(waiting.IsEmpty());

    // Taking one parser off leaves the ones chained behind it.
    auto* pSecond = new CuttingParser(chain({item(1000, L"second\n")}), &deleted);
    auto* pThird = new CuttingParser(chain({item(1000, L"third\n")}), &deleted);
    waiting.SetNextParser(pSecond);
    waiting.SetNextParser(pThird);
    EXPECT_FALSE(waiting.RemoveChainedParser(&waiting)) << "a parser is not chained behind itself";
    EXPECT_TRUE(waiting.RemoveChainedParser(pSecond));
    EXPECT_FALSE(waiting.RemoveChainedParser(pSecond));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(waiting.GetNextParser(), pTyped);
    EXPECT_EQ(pTyped->GetNextParser(), pThird);
    EXPECT_EQ(next(), "third\n") << "the newest chained input comes first";
    pTyped->SetBuffer(chain({item(1000, L"older\n")}), false);
    EXPECT_EQ(next(), "older\n") << "then the older chained input";
}
