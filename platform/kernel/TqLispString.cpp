#include "TqLispString.h"

#include <string>

void TqAppendLispString(std::wstring& out, const std::wstring& text)
{
    out += L'"';
    for (const wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'"': out += L"\\\""; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        case 27: out += L"\\e"; break;
        default: out += c; break;
        }
    }
    out += L'"';
}

CTqString TqLispStringLiteral(const CTqString& text)
{
    const std::wstring& plain = text.toStdWString();
    std::wstring literal;
    literal.reserve(plain.size() + 2);
    TqAppendLispString(literal, plain);
    return CTqString(literal);
}

CTqString TqLispLoadExpression(const CTqString& path)
{
    return CTqString(std::wstring(L"(load ") + TqLispStringLiteral(path).toStdWString()
                     + L")");
}
