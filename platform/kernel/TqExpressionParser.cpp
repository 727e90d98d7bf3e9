#include "TqExpressionParser.h"

#include <vector>

namespace {

CTqExpressionParser* s_pStaticExpressionParser = nullptr;

constexpr int kRawText = 1000;

// A fresh raw item holding text, linked in front of pRest.
OdResBufPtr rawItem(const CTqString& text, const OdResBufPtr& pRest)
{
    OdResBufPtr pItem = OdResBuf::newRb(kRawText);
    pItem->setString(text);
    if (!pRest.isNull())
        pItem->setNext(pRest.get());
    return pItem;
}

// A copy of one item, alone: a token never drags the rest of the input.
OdResBufPtr singleCopy(const OdResBuf* pItem)
{
    OdResBufPtr pCopy = OdResBuf::newRb(pItem->restype());
    pCopy->copyFrom(pItem);
    return pCopy;
}

// The length of the menu-macro control sequence that starts at pText[i]:
// ";" (Enter), a backslash (pause), the escape character, "^" with the
// character after it, and "*^C" (repeat); 0 when none starts there.
int macroSymbolLength(const OdChar* pText, int nLength, int i)
{
    const OdChar ch = pText[i];
    if (ch == L';' || ch == L'\\' || ch == 0x1B)
        return 1;
    if (ch == L'^' && i + 1 < nLength)
        return 2;
    if (ch == L'*' && i + 2 < nLength && pText[i + 1] == L'^'
        && (pText[i + 2] == L'C' || pText[i + 2] == L'c'))
        return 3;
    return 0;
}

} // namespace

CTqExpressionParser::CTqExpressionParser(CTqDocument* pDocument, const OdResBufPtr& pChain)
    : m_pDocument(pDocument), m_pBuffer(pChain)
{
}

CTqExpressionParser::~CTqExpressionParser()
{
    if (s_pStaticExpressionParser == this)
        s_pStaticExpressionParser = nullptr;
    delete m_pNextParser;
}

OdResBufPtr CTqExpressionParser::GetBuffer() const
{
    if (!m_bCutting)
        return m_pBuffer;
    return rawItem(m_text.mid(m_nTaken), m_pBuffer->next());
}

void CTqExpressionParser::SetBuffer(const OdResBufPtr& pChain, bool bAppend)
{
    if (bAppend && !m_pBuffer.isNull()) {
        if (!pChain.isNull())
            m_pBuffer->last()->setNext(pChain.get());
        return;
    }
    m_pBuffer = pChain;
    m_bCutting = false;
    m_text.empty();
}

void CTqExpressionParser::ClearBuffer()
{
    SetBuffer(OdResBufPtr(), false);
}

bool CTqExpressionParser::IsEmpty() const
{
    OdResBufPtr pItem = m_pBuffer;
    if (m_bCutting) {
        if (m_nTaken < m_text.getLength())
            return false;
        pItem = pItem->next();
    }
    for (; !pItem.isNull(); pItem = pItem->next()) {
        if (pItem->restype() != kRawText || !pItem->getString().isEmpty())
            return false;
    }
    return true;
}

bool CTqExpressionParser::GetToken(OdResBufPtr& pToken)
{
    if (!m_bPaused && TakeOwnToken(pToken))
        return true;
    std::vector<CTqExpressionParser*> chained;
    for (CTqExpressionParser* pNext = m_pNextParser; pNext; pNext = pNext->m_pNextParser)
        chained.push_back(pNext);
    for (auto it = chained.rbegin(); it != chained.rend(); ++it) {
        if (!(*it)->m_bPaused && (*it)->TakeOwnToken(pToken))
            return true;
    }
    return false;
}

void CTqExpressionParser::DropFirstItem()
{
    m_pBuffer = m_pBuffer->next();
    m_bCutting = false;
    m_text.empty();
}

bool CTqExpressionParser::TakeOwnToken(OdResBufPtr& pToken)
{
    while (!m_pBuffer.isNull()) {
        if (m_pBuffer->restype() != kRawText) {
            pToken = singleCopy(m_pBuffer.get());
            DropFirstItem();
            return true;
        }

        // The text is cut in the parser's own copy: the chain a sender
        // handed over is never changed under its feet.
        if (!m_bCutting) {
            m_text = m_pBuffer->getString();
            m_nTaken = 0;
            m_bCutting = true;
            PrepareStringToParse(m_text);
        }
        const int nLeft = m_text.getLength() - m_nTaken;
        if (nLeft <= 0) {
            DropFirstItem();
            continue;
        }

        OdResBufPtr pCut;
        ParseString(m_text, m_nTaken, pCut);
        int nTaken = nLeft;
        if (pCut.isNull()) {
            // Nothing cut from a text that holds something: the rest is one
            // token, so the run moves on and no input is lost.
            pCut = OdResBuf::newRb(OdResBuf::kRtString);
            pCut->setString(m_text.mid(m_nTaken));
        } else if (pCut->restype() == OdResBuf::kRtString) {
            // A text token is a prefix of the text; any other kind of token
            // stands for the whole text.
            const int nLength = pCut->getString().getLength();
            if (nLength > 0 && nLength < nLeft)
                nTaken = nLength;
        }
        m_nTaken += nTaken;
        if (m_nTaken >= m_text.getLength())
            DropFirstItem();
        pToken = pCut;
        return true;
    }
    return false;
}

bool CTqExpressionParser::PrepareStringToParse(CTqString&)
{
    return false;
}

void CTqExpressionParser::ParseString(const CTqString& text, int nStart, OdResBufPtr& pToken)
{
    const CTqString token = ExtractToken(text, nStart, IsWhiteSpaceIgnored(),
                                         IsMacroSymbolsIgnored(), IsDoubleQuotesIgnored(), true,
                                         IsLISPIgnored());
    pToken = OdResBuf::newRb(OdResBuf::kRtString);
    pToken->setString(token);
}

CTqString CTqExpressionParser::ExtractToken(CTqString& text, bool bIgnoreWhiteSpace,
                                            bool bIgnoreMacroSymbols, bool bIgnoreDoubleQuotes,
                                            bool bEndOfTextEnds, bool bIgnoreLISP)
{
    int nPos = 0;
    const CTqString token = ExtractToken(text, nPos, bIgnoreWhiteSpace, bIgnoreMacroSymbols,
                                         bIgnoreDoubleQuotes, bEndOfTextEnds, bIgnoreLISP);
    if (nPos > 0)
        text = text.mid(nPos);
    return token;
}

CTqString CTqExpressionParser::ExtractToken(const CTqString& text, int& nPos,
                                            bool bIgnoreWhiteSpace, bool bIgnoreMacroSymbols,
                                            bool bIgnoreDoubleQuotes, bool bEndOfTextEnds,
                                            bool bIgnoreLISP)
{
    const int nLength = text.getLength();
    const int nStart = nPos < 0 ? 0 : nPos;
    if (nStart >= nLength)
        return CTqString();
    // Read through the character array: the kit string's getAt checks its
    // bounds on every call.
    const OdChar* const pText = text.c_str();
    const bool bLISP = !bIgnoreLISP && pText[nStart] == L'(';
    int nDepth = 0;               // open LISP parentheses
    bool bInLispString = false;   // inside a string of the LISP expression
    bool bInQuotes = false;       // inside double quotes outside LISP
    int nEnd = -1;                // index of the terminator
    for (int i = nStart; i < nLength && nEnd < 0; ++i) {
        const OdChar ch = pText[i];
        if (ch == L'\n') {
            nEnd = i;
            break;
        }
        if (bLISP && (nDepth > 0 || i == nStart)) {
            // Inside the expression: only its own strings and parentheses
            // count; a string may hold parentheses and escaped quotes.
            if (bInLispString) {
                if (ch == L'\\' && i + 1 < nLength && pText[i + 1] != L'\n')
                    ++i;
                else if (ch == L'"')
                    bInLispString = false;
            } else if (ch == L'"') {
                bInLispString = true;
            } else if (ch == L'(') {
                ++nDepth;
            } else if (ch == L')') {
                --nDepth;
            }
            continue;
        }
        if (!bIgnoreDoubleQuotes && ch == L'"') {
            bInQuotes = !bInQuotes;
            continue;
        }
        if (bInQuotes)
            continue;
        if (!bIgnoreMacroSymbols) {
            const int nSymbol = macroSymbolLength(pText, nLength, i);
            if (nSymbol > 0) {
                // The text before a control sequence is a token of its own,
                // and so is the sequence.
                nEnd = (i > nStart ? i : i + nSymbol) - 1;
                break;
            }
        }
        if (ch == L' ' && !bIgnoreWhiteSpace)
            nEnd = i;
    }

    if (nEnd >= 0) {
        nPos = nEnd + 1;
        return text.mid(nStart, nEnd + 1 - nStart);
    }
    if (bEndOfTextEnds) {
        nPos = nLength;
        return text.mid(nStart);
    }
    return CTqString();
}

void CTqExpressionParser::SetNextParser(CTqExpressionParser* pParser)
{
    if (!pParser)
        return;
    CTqExpressionParser* pLast = this;
    for (;;) {
        // Chaining a parser twice would delete it twice.
        if (pLast == pParser)
            return;
        if (!pLast->m_pNextParser)
            break;
        pLast = pLast->m_pNextParser;
    }
    pLast->m_pNextParser = pParser;
}

CTqExpressionParser* CTqExpressionParser::GetLastParser() const
{
    if (!m_pNextParser)
        return nullptr;
    CTqExpressionParser* pLast = m_pNextParser;
    while (pLast->m_pNextParser)
        pLast = pLast->m_pNextParser;
    return pLast;
}

void CTqExpressionParser::PopLastParser()
{
    if (!m_pNextParser)
        return;
    CTqExpressionParser* pBefore = this;
    while (pBefore->m_pNextParser->m_pNextParser)
        pBefore = pBefore->m_pNextParser;
    CTqExpressionParser* pLast = pBefore->m_pNextParser;
    pBefore->m_pNextParser = nullptr;
    delete pLast;
}

bool CTqExpressionParser::RemoveChainedParser(CTqExpressionParser* pParser)
{
    for (CTqExpressionParser* pBefore = this; pParser && pBefore->m_pNextParser;
         pBefore = pBefore->m_pNextParser) {
        if (pBefore->m_pNextParser != pParser)
            continue;
        pBefore->m_pNextParser = pParser->m_pNextParser;
        pParser->m_pNextParser = nullptr;
        delete pParser;
        return true;
    }
    return false;
}

CTqExpressionParser* CTqExpressionParser::GetStaticExpressionParser()
{
    return s_pStaticExpressionParser;
}

void CTqExpressionParser::SetStaticExpressionParser(CTqExpressionParser* pParser)
{
    s_pStaticExpressionParser = pParser;
}
