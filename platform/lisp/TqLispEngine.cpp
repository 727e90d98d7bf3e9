#include "TqLispEngine.h"

#include "TqLispConversion.h"
#include "TqLispError.h"
#include "TqLispPrinter.h"

#include <kernel/TqAPI.h>
#include <kernel/TqLISPKernel.h>

namespace {

constexpr int kRtError = -5001;
constexpr int kRtCancel = -5002;

} // namespace

CTqLispEngine::CTqLispEngine() = default;

CTqLispEngine::~CTqLispEngine() = default;

void CTqLispEngine::Initialize(CTqLISPKernel* pKernel)
{
    m_pEvaluator = std::make_unique<CTqLispEvaluator>(pKernel);
}

void CTqLispEngine::RunStartup()
{
    if (!m_pEvaluator)
        return;
    const CTqLispValuePtr pStartup = m_pEvaluator->ValueOf(L"S::STARTUP");
    if (!pStartup || !pStartup->IsFunction())
        return;
    OdResBufPtr pIgnored;
    Run([this, &pStartup] { m_pEvaluator->Apply(pStartup, {}); }, pIgnored);
}

int CTqLispEngine::Evaluate(const CTqString& text, OdResBufPtr& pResult, bool bWanted)
{
    if (!m_pEvaluator)
        return kRtError;
    const std::wstring source(text.c_str());
    return Run(
        [this, &source, &pResult, bWanted] {
            CTqLispValuePtr pValue = m_pEvaluator->EvalText(source);
            if (bWanted)
                pResult = TqLispToResBuf(pValue, m_pEvaluator->T());
        },
        pResult);
}

int CTqLispEngine::EvaluatePrinted(const CTqString& text, OdResBufPtr& pResult,
                                   CTqString& printed)
{
    printed = CTqString();
    if (!m_pEvaluator)
        return kRtError;
    const std::wstring source(text.c_str());
    std::wstring value;
    const int code = Run(
        [this, &source, &value] {
            // Printed inside the run: a value too deep to print is an error
            // like any other.
            value = TqLispText(m_pEvaluator->EvalText(source), true);
        },
        pResult);
    if (code == 0)
        printed = CTqString(value);
    return code;
}

void CTqLispEngine::Shutdown()
{
    if (m_pEvaluator)
        m_pEvaluator->CloseFiles();
    m_pEvaluator.reset();
}

int CTqLispEngine::Run(const std::function<void()>& work, OdResBufPtr& pResult)
{
    m_pEvaluator->BeginRun();
    CTqLispError error(std::wstring{});
    try {
        work();
        return 0;
    } catch (...) {
        error = CTqLispEvaluator::CurrentError();
    }
    // No user function caught it (or none had room for the handler): the
    // handler runs here, at the top of the run. When it ran, it speaks.
    m_pEvaluator->OfferError(error);
    if (!error.IsHandled())
        m_pEvaluator->ReportError(error.Message());
    pResult = OdResBuf::newRb(error.IsCancel() ? kRtCancel : kRtError);
    return error.IsCancel() ? -20 : -1;
}
