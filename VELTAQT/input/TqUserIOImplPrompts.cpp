#include "TqUserIOImpl.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <kit/OdGePoint2d.h>

#include <QCoreApplication>

#include <cwchar>

namespace {

constexpr double kFullCircle = 6.283185307179586;
const CTqString kLineBreak = L"\n";

CTqString promptPiece(const CTqString& prompt)
{
    return L"<b>" + prompt + L"&raquo;</b> ";
}

CTqString promptPiece(const CTqString& prompt, const CTqString& extra)
{
    return L"<b>" + prompt + L" (" + extra + L")&raquo;</b> ";
}

bool endsWithAny(const CTqString& text, const OdChar* endings)
{
    return !text.isEmpty() && std::wcschr(endings, text.getAt(text.getLength() - 1)) != nullptr;
}

} // namespace

CTqString CTqUserIOImpl::Translated(const char* text, const char* disambiguation)
{
    return CTqString(QCoreApplication::translate("CTqUserIOImpl", text, disambiguation));
}

CTqDatabase* CTqUserIOImpl::GetTqDatabase() const
{
    return m_pDocument ? dynamic_cast<CTqDatabase*>(m_pDocument->baseDatabase()) : nullptr;
}

CTqUnitsFormatter* CTqUserIOImpl::GetUnitsFormatter() const
{
    const CTqDatabase* pDb = GetTqDatabase();
    return pDb ? pDb->GetUnitsFormatter() : nullptr;
}

void CTqUserIOImpl::Initget(int flags)
{
    GetCurrentIOContext()->SetInitGetFlags(flags);
    GetKeywordsResolver()->Clear();
    m_promptExplanation = CTqString();
}

void CTqUserIOImpl::Initget(int flags, const std::vector<CTqString>& keywords,
                            const std::vector<CTqString>& localKeywords)
{
    GetCurrentIOContext()->SetInitGetFlags(flags);
    GetKeywordsResolver()->SetKeywords(keywords, localKeywords);
    m_currentPrompt = CTqString();
    m_promptExplanation = CTqString();
}

void CTqUserIOImpl::Initget(int flags, const CTqKeywordArray& keywords)
{
    GetCurrentIOContext()->SetInitGetFlags(flags);
    GetKeywordsResolver()->SetKeywords(keywords);
    m_currentPrompt = CTqString();
    m_promptExplanation = CTqString();
}

int CTqUserIOImpl::GetUserInput(CTqString* pText) const
{
    *pText = m_userInput;
    return TqResult::kSuccess;
}

// The resolver words the options: the explanation and the local names.
CTqString CTqUserIOImpl::OptionsText(bool bInclOr) const
{
    const CTqKeywordsResolver* pResolver = GetKeywordsResolver();
    return bInclOr ? pResolver->GetKeywordsPromptInclOr(m_promptExplanation)
                   : pResolver->GetKeywordsPrompt(m_promptExplanation);
}

CTqString CTqUserIOImpl::OptionsPiece(const CTqString& head) const
{
    const CTqString options = OptionsText(false);
    if (options.isEmpty())
        return CTqString();
    return head + L" " + options + L" " + Translated("or") + L"<br>";
}

CTqString CTqUserIOImpl::DefaultPiece(const CTqString& text) const
{
    return Translated("Default:") + L" <font color=\"" + CTqUtils::getKwdDefaultColor() + L"\"><b>" + text
           + L"</b></font><br> ";
}

CTqString CTqUserIOImpl::LineWithFormattedDefault(const CTqString& prompt,
                                                  const DefaultFormat& format,
                                                  const CTqString& optionsHead,
                                                  const CTqString* pExtra) const
{
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
    CTqString text;
    if (!pFormatter || format(*pFormatter, text) != TqResult::kSuccess)
        return CTqString();
    return kLineBreak + DefaultPiece(text) + OptionsPiece(optionsHead)
           + (pExtra ? promptPiece(prompt, *pExtra) : promptPiece(prompt));
}

// Output of LISP code that is still on the command line ("(princ ...)") is
// what the prompt continues: the prompt goes on the same line after it.
bool CTqUserIOImpl::IsLispContinuation(const CTqString& prompt, CTqString& continued) const
{
    const CTqExpressionParser* pParser = GetParameterParser();
    const CTqExecutionContext* pContext = pParser ? pParser->GetExecutionContext() : nullptr;
    if (!pContext || pContext->GetExecutionMode() != CTqExecutionContext::kLISP)
        return false;
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    CTqCommandWindowContext* pLine = pWindow ? pWindow->GetContext(m_pDocument) : nullptr;
    if (!pLine)
        return false;
    CTqString& prefix = pLine->GetLineData()[CTqCommandWindowContext::kPrefix];
    if (prefix.isEmpty() || endsWithAny(prefix, L" ") || prefix.find(L"&raquo;</b> ") >= 0)
        return false;
    continued = prefix + prompt;
    prefix = CTqString();
    return true;
}

CTqString CTqUserIOImpl::GetPrompt(const CTqString& prompt) const
{
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    CTqString continued;
    if (IsLispContinuation(prompt, continued))
        return OptionsPiece(Translated("Options:")) + promptPiece(continued);
    return kLineBreak + OptionsPiece(Translated("Options:")) + promptPiece(prompt);
}

CTqString CTqUserIOImpl::GetPrompt(const CTqString& prompt, const CTqString& extra) const
{
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    return kLineBreak + OptionsPiece(Translated("Options:")) + promptPiece(prompt, extra);
}

CTqString CTqUserIOImpl::GetPromptPoint(const CTqString& prompt, const OdGePoint2d* pDefault) const
{
    if (!pDefault)
        return GetPrompt(prompt);
    const OdGePoint3d point(pDefault->x, pDefault->y, 0.0);
    return LineWithFormattedDefault(
        prompt, [&](const CTqUnitsFormatter& f, CTqString& text) {
            return f.FormatPoint(point, false, text);
        },
        Translated("Options:"));
}

CTqString CTqUserIOImpl::GetPromptPoint(const CTqString& prompt, const OdGePoint3d* pDefault) const
{
    if (!pDefault)
        return GetPrompt(prompt);
    // This form's heading has its own translation source, with a blank.
    return LineWithFormattedDefault(
        prompt, [&](const CTqUnitsFormatter& f, CTqString& text) {
            return f.FormatPoint(*pDefault, true, text);
        },
        Translated("Options: "));
}

CTqString CTqUserIOImpl::GetPromptString(const CTqString& prompt, const CTqString* pDefault) const
{
    if (!pDefault || pDefault->isEmpty())
        return GetPrompt(prompt);
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    // A typed default is text, not markup: "<" or "&" in it shows as typed.
    return kLineBreak + DefaultPiece(pDefault->EncodeHTML()) + OptionsPiece(Translated("Options:"))
           + promptPiece(prompt);
}

CTqString CTqUserIOImpl::GetPromptString(const CTqString& prompt, const CTqString* pDefault,
                                         const CTqString& extra) const
{
    if (!pDefault || pDefault->isEmpty())
        return GetPrompt(prompt);
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    return kLineBreak + DefaultPiece(pDefault->EncodeHTML()) + OptionsPiece(Translated("Options:"))
           + promptPiece(prompt, extra);
}

CTqString CTqUserIOImpl::GetPromptReal(const CTqString& prompt, const double* pDefault) const
{
    if (!pDefault)
        return GetPrompt(prompt);
    return LineWithFormattedDefault(
        prompt, [&](const CTqUnitsFormatter& f, CTqString& text) {
            return f.FormatReal(*pDefault, CTqUnitsFormatter::kDecimal, f.LinearPrecision(), text);
        },
        Translated("Options:"));
}

CTqString CTqUserIOImpl::GetPromptDist(const CTqString& prompt, const double* pDefault) const
{
    if (!pDefault)
        return GetPrompt(prompt);
    return LineWithFormattedDefault(
        prompt, [&](const CTqUnitsFormatter& f, CTqString& text) {
            return f.FormatDistance(*pDefault, text);
        },
        Translated("Options:"));
}

CTqString CTqUserIOImpl::GetPromptAngle(const CTqString& prompt, const double* pDefault,
                                        int flag) const
{
    if (!pDefault)
        return GetPrompt(prompt);
    const CTqDatabase* pDb = GetTqDatabase();
    return LineWithFormattedDefault(
        prompt, [&](const CTqUnitsFormatter& f, CTqString& text) {
            if (*pDefault != kFullCircle)
                return f.FormatAngle(*pDefault, flag, text);
            // A full circle would read as 0 once formatted; it is named in
            // the drawing's angular unit instead.
            const OdResBufPtr pUnits = pDb ? pDb->headerValue(L"AUNITS") : OdResBufPtr();
            switch (pUnits ? pUnits->getInt16() : -1) {
            case 0: text = L"360"; break;
            case 1: text = L"360d"; break;
            case 2: text = L"400g"; break;
            case 3: {
                const int formatted = f.FormatReal(kFullCircle, CTqUnitsFormatter::kDecimal,
                                                   f.AngularPrecision(), text);
                text += L"r";
                return formatted;
            }
            case 4: text = L"N 90d E"; break;
            default: break;
            }
            return TqResult::kSuccess;
        },
        Translated("Options:"));
}

CTqString CTqUserIOImpl::GetPromptInt(const CTqString& prompt, const int* pDefault) const
{
    if (!pDefault)
        return GetPrompt(prompt);
    return LineWithFormattedDefault(
        prompt, [&](const CTqUnitsFormatter& f, CTqString& text) {
            return f.FormatReal(*pDefault, CTqUnitsFormatter::kDecimal, 0, text);
        },
        Translated("Options:"));
}

CTqString CTqUserIOImpl::GetPromptInt(const CTqString& prompt, const int* pDefault,
                                      const CTqString& extra) const
{
    if (!pDefault)
        return GetPrompt(prompt);
    return LineWithFormattedDefault(
        prompt, [&](const CTqUnitsFormatter& f, CTqString& text) {
            return f.FormatReal(*pDefault, CTqUnitsFormatter::kDecimal, 0, text);
        },
        Translated("Options:"), &extra);
}

CTqString CTqUserIOImpl::GetPromptKeyword(const CTqString* pDefault,
                                          const CTqString* pPrompt) const
{
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    CTqString line = kLineBreak;
    if (pDefault && !pDefault->isEmpty())
        line += DefaultPiece(*pDefault);
    line += Translated("Options:") + L" " + OptionsText(true) + L"<br>";
    return line + promptPiece(pPrompt ? *pPrompt : Translated("Specify option"));
}

CTqString CTqUserIOImpl::GetPromptKeyword(const CTqString& question,
                                          const CTqString* pDefault) const
{
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    const bool bDefault = pDefault && !pDefault->isEmpty();
    CTqString line = kLineBreak;
    if (bDefault)
        line += DefaultPiece(*pDefault);
    line += Translated("Confirm:") + L" <b>" + question;
    if (bDefault && !endsWithAny(question, L".?"))
        line += L".";
    line += L"</b><br>";
    return line + L"<b>" + Translated("Specify") + L" " + OptionsText(true) + L"&raquo;</b> ";
}

CTqString CTqUserIOImpl::GetLispPrompt(const CTqString& prompt) const
{
    if (!CTqTestUtils::IsGUIEnabled())
        return CTqString();
    CTqSystemServices* pServices = GetTqSystemServices();
    const CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    const bool bOptions = pHost && (pHost->getINITGETFLAG() & 2);
    return kLineBreak + (bOptions ? OptionsPiece(Translated("Options:")) : CTqString())
           + promptPiece(prompt);
}

void CTqUserIOImpl::FormatOptionsHead(const CTqString& /*ignored*/, CTqString& out) const
{
    out += OptionsPiece(Translated("Options:"));
}

void CTqUserIOImpl::FormatOptionsTail(const CTqString& prompt, CTqString& out) const
{
    out += promptPiece(prompt);
}
