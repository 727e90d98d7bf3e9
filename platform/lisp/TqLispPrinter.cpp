#include "TqLispPrinter.h"

#include "TqLispBuiltin.h"
#include "TqLispError.h"
#include "TqLispFile.h"

#include <kernel/TqLispString.h>

#include <cwchar>

namespace {

// Nesting deeper than this is refused rather than printed: the printer
// recurses once per level.
constexpr int kMaxPrintDepth = 1000;

void AppendString(std::wstring& out, const std::wstring& text)
{
    TqAppendLispString(out, text);
}

void Append(std::wstring& out, const CTqLispValuePtr& pValue, bool bQuoted, int depth)
{
    if (depth > kMaxPrintDepth)
        throw CTqLispError(L"stack overflow");
    if (!pValue) {
        out += L"nil";
        return;
    }
    switch (pValue->m_kind) {
    case CTqLispValue::Kind::Integer:
        out += std::to_wstring(pValue->m_nInteger);
        break;
    case CTqLispValue::Kind::Real:
        out += TqLispRealText(pValue->m_dReal);
        break;
    case CTqLispValue::Kind::String:
        if (bQuoted)
            AppendString(out, pValue->m_text);
        else
            out += pValue->m_text;
        break;
    case CTqLispValue::Kind::Symbol:
        out += pValue->m_text;
        break;
    case CTqLispValue::Kind::Builtin:
        out += L"<Subr: #" + std::wstring(pValue->m_pBuiltin->name) + L">";
        break;
    case CTqLispValue::Kind::Function:
        out += L"<Subr: #USUBR>";
        break;
    case CTqLispValue::Kind::File:
        // The name as the program gave it, unescaped in either mode: a
        // path with backslashes reads as it was typed.
        out += L"#<file \"" + pValue->m_pFile->Name() + L"\">";
        break;
    case CTqLispValue::Kind::Cons: {
        out += L'(';
        CTqLispValuePtr pRest = pValue;
        bool bFirst = true;
        while (TqLispIsCons(pRest)) {
            if (!bFirst)
                out += L' ';
            bFirst = false;
            Append(out, pRest->m_pCar, bQuoted, depth + 1);
            pRest = pRest->m_pCdr;
        }
        if (pRest) {
            out += L" . ";
            Append(out, pRest, bQuoted, depth + 1);
        }
        out += L')';
        break;
    }
    }
}

} // namespace

std::wstring TqLispRealText(double value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.6g", value);
    std::wstring text = buffer;
    if (text.find_first_of(L".ein") != std::wstring::npos) {
        const std::size_t exponent = text.find(L'e');
        if (exponent != std::wstring::npos && text.find(L'.') == std::wstring::npos)
            text.insert(exponent, L".0");
        return text;
    }
    return text + L".0";
}

std::wstring TqLispText(const CTqLispValuePtr& pValue, bool bQuoted)
{
    std::wstring out;
    Append(out, pValue, bQuoted, 0);
    return out;
}
