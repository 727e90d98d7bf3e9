#include "TqLispEngine.h"

#include "TqLispConversion.h"
#include "TqLispError.h"
#include "TqLispPrinter.h"

#include <kernel/TqAPI.h>
#include <kernel/TqLISPKernel.h>

#include <QString>

#include <exception>
#include <new>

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
    m_pEvaluator.reset();
}

int CTqLispEngine::Run(const std::function<void()>& work, OdResBufPtr& pResult)
{
    m_pEvaluator->BeginRun();
    std::wstring message;
    bool bCancel = false;
    try {
        work();
        return 0;
    } catch (const CTqLispError& error) {
        message = error.Message();
        bCancel = error.IsCancel();
    } catch (const std::bad_alloc&) {
        message = L"insufficient memory";
    } catch (const std::exception& error) {
        // A failure of the program or the kit behind a built-in.
        message = std::wstring(L"exception: ") + QString::fromLocal8Bit(error.what()).toStdWString();
    } catch (...) {
        message = L"exception in a built-in";
    }
    try {
        Report(message);
    } catch (...) {
        // No command line to report on: the result code still says it.
    }
    pResult = OdResBuf::newRb(bCancel ? kRtCancel : kRtError);
    return bCancel ? -20 : -1;
}

void CTqLispEngine::Report(const std::wstring& message)
{
    CTqLISPKernel* pKernel = m_pEvaluator->Kernel();
    if (CTqAPI* pApi = pKernel ? pKernel->GetTqAPI() : nullptr)
        pApi->zpk_promptW((L"\n; error: " + message).c_str());
}
