// Cutting keeps its place in the raw item it reads instead of copying the
// rest after each token; these tests hold the tokens to what they were,
// for tricky lines and for one line many thousand tokens long.
#include <kernel/TqExpressionParser.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cuts and hands each token back, as a script's parser would cut.
class CuttingParser : public CTqExpressionParser
{
public:
    explicit CuttingParser(const OdResBufPtr& pChain) : CTqExpressionParser(nullptr, pChain) {}
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override
    {
        pResult = pToken;
    }
};

OdResBufPtr rawItem(const std::wstring& text)
{
    OdResBufPtr pItem = OdResBuf::newRb(1000);
    pItem->setString(OdString(text));
    return pItem;
}

std::vector<std::wstring> tokensOf(CTqExpressionParser& parser, std::size_t nAtMost)
{
    std::vector<std::wstring> tokens;
    OdResBufPtr pToken;
    while (tokens.size() < nAtMost && parser.GetToken(pToken)) {
        tokens.push_back(pToken->restype() == OdResBuf::kRtString
                             ? pToken->getString().toStdWString()
                             : L"#" + std::to_wstring(pToken->restype()));
    }
    return tokens;
}

struct CutRow
{
    const char* why;
    const wchar_t* line;
    bool bMacroSymbols;   // control sequences of menu macros are tokens
    std::vector<std::wstring> tokens;
};

const CutRow kCutRows[] = {
    {"words", L"LINE 0,0 10,10 \n", false, {L"LINE ", L"0,0 ", L"10,10 ", L"\n"}},
    {"quoted text with blanks", L"-TEXT \"a b  c\" next\n", false,
     {L"-TEXT ", L"\"a b  c\" ", L"next\n"}},
    {"LISP whose strings hold parentheses and an escaped quote",
     L"(princ \"a ) ( b\") (setq x (list 1 \"\\\"(\")) done\n", false,
     {L"(princ \"a ) ( b\") ", L"(setq x (list 1 \"\\\"(\")) ", L"done\n"}},
    {"LISP left open ends with the line", L"(foo (bar\nbaz\n", false,
     {L"(foo (bar\n", L"baz\n"}},
    {"macro symbols", L"^C^C_LINE;0,0;\\*^C", true,
     {L"^C", L"^C", L"_LINE", L";", L"0,0", L";", L"\\", L"*^C"}},
    {"macro symbols as plain text", L"^C^C_LINE;0,0;\n", false, {L"^C^C_LINE;0,0;\n"}},
    {"a line without its end", L"ZOOM E", false, {L"ZOOM ", L"E"}},
    {"blanks only", L"  \n", false, {L" ", L" ", L"\n"}},
};

} // namespace

TEST(CTqExpressionParserLongLine, TrickyLinesGiveTheSameTokens)
{
    for (const CutRow& row : kCutRows) {
        SCOPED_TRACE(row.why);
        CuttingParser parser(rawItem(row.line));
        parser.SetIgnoreMacroSymbols(!row.bMacroSymbols);
        EXPECT_EQ(tokensOf(parser, 100), row.tokens);
        EXPECT_TRUE(parser.IsEmpty());
    }
}

// Each row's line many times over on one line: the tokens are the row's,
// as many times over, and the input left halfway is exactly the rest.
TEST(CTqExpressionParserLongLine, AVeryLongLineGivesEachTokenInTurn)
{
    constexpr int kRepeats = 20000;
    const std::wstring piece = L"(setq a \"(x) y\") word \"q  b\" 1,2 ";
    const std::vector<std::wstring> pieceTokens = {L"(setq a \"(x) y\") ", L"word ",
                                                   L"\"q  b\" ", L"1,2 "};
    std::wstring line;
    for (int i = 0; i < kRepeats; ++i)
        line += piece;
    line += L"end";
    const OdResBufPtr pSent = rawItem(line);
    OdResBufPtr pAfter = OdResBuf::newRb(OdResBuf::kRtInt16);
    pAfter->setInt16(3);
    pSent->setNext(pAfter.get());
    CuttingParser parser(pSent);
    parser.SetIgnoreMacroSymbols(true);

    const std::size_t nHalf = pieceTokens.size() * kRepeats / 2;
    std::vector<std::wstring> tokens = tokensOf(parser, nHalf);
    const OdResBufPtr pLeft = parser.GetBuffer();
    ASSERT_FALSE(pLeft.isNull());
    EXPECT_EQ(pLeft->getString().toStdWString(), line.substr(piece.size() * kRepeats / 2));
    EXPECT_EQ(pLeft->next().get(), pAfter.get());
    EXPECT_EQ(pSent->getString().toStdWString(), line) << "the sender's item is not cut";
    EXPECT_FALSE(parser.IsEmpty());

    const std::vector<std::wstring> rest = tokensOf(parser, nHalf + 10);
    tokens.insert(tokens.end(), rest.begin(), rest.end());
    ASSERT_EQ(tokens.size(), pieceTokens.size() * kRepeats + 2);
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i] != pieceTokens[i % pieceTokens.size()]) {
            ADD_FAILURE() << "token " << i << " differs";
            break;
        }
    }
    EXPECT_EQ(tokens[tokens.size() - 2], L"end");
    EXPECT_EQ(tokens.back(), L"#5003") << "the item behind the line comes after it";
    EXPECT_TRUE(parser.IsEmpty());
}

// The form that reads from a position gives what the copying form gives on
// the text from there, and moves the position past the token only.
TEST(CTqExpressionParserLongLine, ExtractTokenFromAPositionMatchesTheCopyingForm)
{
    struct Row
    {
        const wchar_t* text;
        int nStart;
        bool bIgnoreMacroSymbols, bEndOfTextEnds;
    };
    const Row rows[] = {
        {L"x (a (b)) y", 2, true, false},     // LISP starts at the position
        {L"(a b) x", 3, true, false},         // inside LISP: plain words from here
        {L"LINE;0,0", 4, false, false},       // a control sequence at the position
        {L"ab^Ccd", 1, false, false},         // text up to a control sequence
        {L"abc def", 4, true, false},         // no terminator: nothing, position kept
        {L"abc def", 4, true, true},          // the end of the text ends it
        {L"abc", 3, true, true},              // nothing left
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.text).toUtf8() + " from " + std::to_string(row.nStart));
        const CTqString text(row.text);
        CTqString rest = text.mid(row.nStart);
        const CTqString expected = CTqExpressionParser::ExtractToken(
            rest, false, row.bIgnoreMacroSymbols, false, row.bEndOfTextEnds, false);
        int nPos = row.nStart;
        const CTqString token = CTqExpressionParser::ExtractToken(
            text, nPos, false, row.bIgnoreMacroSymbols, false, row.bEndOfTextEnds, false);
        EXPECT_EQ(token.toUtf8(), expected.toUtf8());
        EXPECT_EQ(nPos, row.nStart + token.getLength());
    }
}
