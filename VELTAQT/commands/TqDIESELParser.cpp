#include "TqDIESELParser.h"

#include "OdDbDieselEngineEx.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqSystemServices.h>

namespace {

// MENUECHO bit 8 shows what each macro expression was and became.
constexpr int kMenuEchoDieselTrace = 8;

} // namespace

CTqDIESELParser::CTqDIESELParser(CTqDocument* pDocument, bool bNoTrace)
    : CTqExpressionParser(pDocument, OdResBufPtr()), m_bNoTrace(bNoTrace)
{
}

bool CTqDIESELParser::IsTracing() const
{
    if (m_bNoTrace || !GetTqDocument())
        return false;
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    return pHost && (pHost->getMENUECHO() & kMenuEchoDieselTrace) != 0;
}

CTqString CTqDIESELParser::ParseString(const CTqString& text)
{
    CTqIncrementalTimerHelper timing("CTqDIESELParser::ParseString");
    CTqSystemServices* pServices = GetTqSystemServices();
    const bool bTrace = pServices && IsTracing();
    if (bTrace) {
        pServices->WriteLine(CTqString(L"$M= input:"), GetTqDocument());
        pServices->WriteLine(text, GetTqDocument());
    }

    CTqDocument* pDocument = GetTqDocument();
    OdDbDieselEngineEx engine(
        pDocument ? CTqDatabase::cast(pDocument->baseDatabase()).get() : nullptr);
    // A string that stopped at an error carries the error text in its
    // result; the return value adds nothing the caller could use.
    std::wstring result;
    engine.diesel(text.toStdWString(), result);

    if (bTrace)
        pServices->WriteLine(CTqString(L"$M= output:" + result), GetTqDocument());
    return CTqString(result);
}

void CTqDIESELParser::ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult)
{
    pResult = pToken;
}
