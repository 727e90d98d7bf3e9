#include "TqLispReader.h"

#include "TqLispError.h"
#include "TqLispEvaluator.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

namespace {

// The reader recurses once per open parenthesis.
constexpr int kMaxReadDepth = 1000;

bool IsDelimiter(wchar_t c)
{
    return std::iswspace(c) || c == L'(' || c == L')' || c == L'\'' || c == L';' || c == L'"';
}

const std::wstring kMalformedList = L"malformed list on input";

} // namespace

CTqLispReader::CTqLispReader(const std::wstring& text, CTqLispEvaluator& evaluator)
    : m_text(text), m_evaluator(evaluator)
{
}

bool CTqLispReader::Next(CTqLispValuePtr& pExpression)
{
    SkipBlanks();
    if (m_nPos >= m_text.size())
        return false;
    if (m_text[m_nPos] == L')')
        throw CTqLispError(L"extra right paren on input");
    pExpression = Read(0);
    return true;
}

void CTqLispReader::SkipBlanks()
{
    while (m_nPos < m_text.size()) {
        const wchar_t c = m_text[m_nPos];
        if (c == L';') {
            // ";|" opens a comment that runs to "|;", else to the line's end.
            if (m_nPos + 1 < m_text.size() && m_text[m_nPos + 1] == L'|') {
                const std::size_t end = m_text.find(L"|;", m_nPos + 2);
                m_nPos = end == std::wstring::npos ? m_text.size() : end + 2;
            } else {
                while (m_nPos < m_text.size() && m_text[m_nPos] != L'\n')
                    ++m_nPos;
            }
        } else if (std::iswspace(c)) {
            ++m_nPos;
        } else {
            break;
        }
    }
}

CTqLispValuePtr CTqLispReader::Read(int depth)
{
    if (depth > kMaxReadDepth)
        throw CTqLispError(kMalformedList);
    SkipBlanks();
    if (m_nPos >= m_text.size())
        throw CTqLispError(kMalformedList);
    const wchar_t c = m_text[m_nPos];
    if (c == L'(') {
        ++m_nPos;
        return ReadList(depth);
    }
    if (c == L'\'') {
        ++m_nPos;
        CTqLispValuePtr pQuoted = Read(depth + 1);
        return CTqLispValue::List({m_evaluator.Intern(L"QUOTE"), pQuoted});
    }
    if (c == L'"')
        return ReadString();
    if (c == L')')
        throw CTqLispError(kMalformedList);
    return ReadAtom();
}

CTqLispValuePtr CTqLispReader::ReadList(int depth)
{
    CTqLispArgs items;
    CTqLispValuePtr pTail;
    for (;;) {
        SkipBlanks();
        if (m_nPos >= m_text.size())
            throw CTqLispError(kMalformedList);
        if (m_text[m_nPos] == L')') {
            ++m_nPos;
            break;
        }
        // A lone "." before the last item makes a dotted pair.
        if (m_text[m_nPos] == L'.' && !items.empty()
            && (m_nPos + 1 >= m_text.size() || IsDelimiter(m_text[m_nPos + 1]))) {
            ++m_nPos;
            pTail = Read(depth + 1);
            SkipBlanks();
            if (m_nPos >= m_text.size() || m_text[m_nPos] != L')')
                throw CTqLispError(L"malformed dotted pair on input");
            ++m_nPos;
            break;
        }
        items.push_back(Read(depth + 1));
    }
    CTqLispValuePtr pList = std::move(pTail);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        pList = CTqLispValue::Cons(*it, std::move(pList));
    return pList;
}

CTqLispValuePtr CTqLispReader::ReadString()
{
    std::wstring text;
    ++m_nPos;   // the opening quote
    while (m_nPos < m_text.size()) {
        wchar_t c = m_text[m_nPos++];
        if (c == L'"')
            return CTqLispValue::String(std::move(text));
        if (c == L'\\' && m_nPos < m_text.size()) {
            c = m_text[m_nPos++];
            switch (c) {
            case L'n': c = L'\n'; break;
            case L't': c = L'\t'; break;
            case L'r': c = L'\r'; break;
            case L'e': c = 27; break;
            default: break;   // "\\", "\"" and any other character stand for themselves
            }
        }
        text += c;
    }
    throw CTqLispError(L"malformed string on input");
}

CTqLispValuePtr CTqLispReader::ReadAtom()
{
    const std::size_t start = m_nPos;
    while (m_nPos < m_text.size() && !IsDelimiter(m_text[m_nPos]))
        ++m_nPos;
    const std::wstring token = m_text.substr(start, m_nPos - start);

    // A number when the whole token reads as one; an integer too wide for
    // 32 bits becomes a real, as the dialect reads it.
    const wchar_t* pBegin = token.c_str();
    wchar_t* pEnd = nullptr;
    errno = 0;
    const long long integer = std::wcstoll(pBegin, &pEnd, 10);
    if (pEnd != pBegin && *pEnd == 0 && std::iswdigit(token.back())) {
        if (errno == 0 && integer >= INT_MIN && integer <= INT_MAX)
            return CTqLispValue::Integer(static_cast<std::int32_t>(integer));
        return CTqLispValue::Real(std::wcstod(pBegin, nullptr));
    }
    const bool bNumeric = std::iswdigit(token[0]) || token[0] == L'.'
                          || ((token[0] == L'-' || token[0] == L'+') && token.size() > 1
                              && (std::iswdigit(token[1]) || token[1] == L'.'));
    if (bNumeric) {
        const double real = std::wcstod(pBegin, &pEnd);
        if (pEnd != pBegin && *pEnd == 0)
            return CTqLispValue::Real(real);
    }
    return m_evaluator.Intern(token);
}
