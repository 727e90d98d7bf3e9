// Strings, characters and the conversions between strings and values.
#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispError.h"
#include "TqLispEvaluator.h"
#include "TqLispPrinter.h"
#include "TqLispReader.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace {

CTqLispValuePtr Strcat(CTqLispEvaluator&, const CTqLispArgs& args)
{
    std::wstring text;
    for (const CTqLispValuePtr& pArg : args)
        text += TqLispString(pArg);
    return CTqLispValue::String(std::move(text));
}

CTqLispValuePtr Strlen(CTqLispEvaluator&, const CTqLispArgs& args)
{
    std::size_t length = 0;
    for (const CTqLispValuePtr& pArg : args)
        length += TqLispString(pArg).size();
    return CTqLispValue::Integer(static_cast<std::int32_t>(length));
}

// A number of the right type but out of range: "bad argument value:
// <what it must be>: <value>".
[[noreturn]] void BadValue(const wchar_t* requirement, const CTqLispValuePtr& pValue)
{
    throw CTqLispError(std::wstring(L"bad argument value: ") + requirement + L": "
                       + TqLispText(pValue, true));
}

// (substr text start [length]): start counts from 1.
CTqLispValuePtr Substr(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const std::wstring& text = TqLispString(args[0]);
    const std::int32_t start = TqLispInteger(args[1]);
    if (start < 1)
        BadValue(L"positive", args[1]);
    std::int32_t length = -1;
    if (args.size() > 2) {
        length = TqLispInteger(args[2]);
        if (length < 0)
            BadValue(L"non-negative", args[2]);
    }
    const std::size_t from = static_cast<std::size_t>(start - 1);
    if (from >= text.size())
        return CTqLispValue::String(std::wstring());
    return CTqLispValue::String(
        text.substr(from, length < 0 ? std::wstring::npos : static_cast<std::size_t>(length)));
}

// (strcase text [lower]): upper case unless the second argument is not nil.
CTqLispValuePtr Strcase(CTqLispEvaluator&, const CTqLispArgs& args)
{
    std::wstring text = TqLispString(args[0]);
    const bool bLower = args.size() > 1 && args[1];
    std::transform(text.begin(), text.end(), text.begin(), [bLower](wchar_t c) {
        return static_cast<wchar_t>(bLower ? std::towlower(c) : std::towupper(c));
    });
    return CTqLispValue::String(std::move(text));
}

CTqLispValuePtr Itoa(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::String(std::to_wstring(TqLispInteger(args[0])));
}

// The leading number of the text, 0 when there is none, as the C library
// reads it.
CTqLispValuePtr Atoi(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const long long value = std::wcstoll(TqLispString(args[0]).c_str(), nullptr, 10);
    return CTqLispValue::Integer(static_cast<std::int32_t>(value));
}

CTqLispValuePtr Atof(CTqLispEvaluator&, const CTqLispArgs& args)
{
    return CTqLispValue::Real(std::wcstod(TqLispString(args[0]).c_str(), nullptr));
}

// The code of the first character; 0 for the empty text.
CTqLispValuePtr Ascii(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const std::wstring& text = TqLispString(args[0]);
    return CTqLispValue::Integer(text.empty() ? 0 : static_cast<std::int32_t>(text[0]));
}

// The one-character text of a code; code 0, which no text can hold, gives
// the empty text.
CTqLispValuePtr Chr(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const std::int32_t code = TqLispInteger(args[0]);
    if (code < 0 || code > 0x10FFFF)
        BadValue(L"character code", args[0]);
    if (code == 0)
        return CTqLispValue::String(std::wstring());
    return CTqLispValue::String(std::wstring(1, static_cast<wchar_t>(code)));
}

// (read [text]): the first expression of the text, unevaluated; nil when
// there is none. The rest of the text is not looked at.
CTqLispValuePtr Read(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    if (args.empty())
        return nullptr;
    const std::wstring& text = TqLispString(args[0]);
    CTqLispReader reader(text, evaluator);
    CTqLispValuePtr pExpression;
    return reader.Next(pExpression) ? pExpression : nullptr;
}

} // namespace

const std::vector<TqLispBuiltin> kTqLispStringBuiltins = {
    {L"STRCAT", 0, -1, Strcat},
    {L"STRLEN", 0, -1, Strlen},
    {L"SUBSTR", 2, 3, Substr},
    {L"STRCASE", 1, 2, Strcase},
    {L"ITOA", 1, 1, Itoa},
    {L"ATOI", 1, 1, Atoi},
    {L"ATOF", 1, 1, Atof},
    {L"ASCII", 1, 1, Ascii},
    {L"CHR", 1, 1, Chr},
    {L"READ", 0, 1, Read},
};
