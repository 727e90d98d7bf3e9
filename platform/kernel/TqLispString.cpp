#include "TqLispString.h"

#include <string>

CTqString TqLispStringLiteral(const CTqString& text)
{
    const std::wstring& plain = text.toStdWString();
    std::wstring literal;
    literal.reserve(plain.size() + 2);
    literal += L'"';
    for (const wchar_t c : plain) {
        switch (c) {
        case L'\\': literal += L"\\\\"; break;
        case L'"': literal += L"\\\""; break;
        case L'\n': literal += L"\\n"; break;
        case L'\r': literal += L"\\r"; break;
        case L'\t': literal += L"\\t"; break;
        case 27: literal += L"\\e"; break;
        default: literal += c; break;
        }
    }
    literal += L'"';
    return CTqString(literal);
}

CTqString TqLispLoadExpression(const CTqString& path)
{
    return CTqString(std::wstring(L"(load ") + TqLispStringLiteral(path).toStdWString()
                     + L")");
}
