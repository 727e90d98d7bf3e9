#include "TqLISPKernelImpl.h"

#include "TqLISPCommand.h"
#include "TqLISPModule.h"
#include "TqLispBusyFilter.h"

#include <kernel/TqCommand.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqLISP.h>
#include <kernel/TqLispHelper.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdCommandStack.h>

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr short kNoDrawingErrno = 74;

// The document counts as running LISP while its engine starts or runs its
// start-up work, as while it evaluates typed expressions.
class CTqLispEnabledScope
{
public:
    explicit CTqLispEnabledScope(CTqDocument* pDocument) : m_enabled(pDocument) {}

private:
    CTqLispHelper::EnableLisp m_enabled;
};

// An evaluation of any document's engine; evaluations nest when LISP sends
// a command that evaluates again. What the user asked for while they ran
// (closing the window) waits for the outermost one to end.
class CTqEvaluationScope
{
public:
    CTqEvaluationScope() { ++s_nRunning; }
    ~CTqEvaluationScope()
    {
        if (--s_nRunning == 0)
            CTqLispBusyFilter::ReleaseHeld();
    }
    CTqEvaluationScope(const CTqEvaluationScope&) = delete;
    CTqEvaluationScope& operator=(const CTqEvaluationScope&) = delete;

private:
    static int s_nRunning;
};

int CTqEvaluationScope::s_nRunning = 0;

CTqString upper(const wchar_t* name)
{
    CTqString text(name);
    text.makeUpper();
    return text;
}

bool isEmptyName(const wchar_t* name)
{
    return !name || !*name;
}

CTqDatabase* databaseOf(const CTqDocument* pDocument)
{
    return pDocument ? dynamic_cast<CTqDatabase*>(pDocument->baseDatabase()) : nullptr;
}

} // namespace

CTqLISPKernelImpl::~CTqLISPKernelImpl()
{
    // Without the application or its services the module may be gone
    // already; the engine is then left to the end of the process.
    if (m_pEngine && m_pModule && QCoreApplication::instance() && GetTqSystemServices())
        m_pModule->ReleaseTqLISP(m_pEngine);
}

void CTqLISPKernelImpl::InitializeLISP(CTqAPI* pApi)
{
    if (!pApi)
        return;
    m_pApi = pApi;
    ++m_nInitializations;
    if (m_pEngine)
        return;
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqLISPModule* pModule = pServices ? pServices->GetTqLISPModule() : nullptr;
    if (!pModule)
        return;
    m_pEngine = pModule->CreateTqLISP();
    if (!m_pEngine)
        return;
    m_pModule = pModule;
    const CTqLispEnabledScope scope(m_pDocument);
    m_pEngine->Initialize(this);
}

// The document's start-up work calls it once the new drawing is ready.
void CTqLISPKernelImpl::RunStartup()
{
    if (!m_pEngine)
        return;
    const CTqLispEnabledScope scope(m_pDocument);
    const CTqEvaluationScope evaluation;
    m_pEngine->RunStartup();
}

void CTqLISPKernelImpl::UninitializeLISP()
{
    // Once: the engine is shut down for good, and made again by no one.
    if (m_pEngine && m_pApi)
        m_pEngine->Shutdown();
    m_pApi = nullptr;
}

void CTqLISPKernelImpl::ExecuteLISP(const CTqString& expression, OdResBufPtr& pResult,
                                    bool bWanted, CTqString* pPrinted)
{
    if (!m_pEngine)
        return;
    int code = 0;
    {
        const CTqEvaluationScope evaluation;
        code = pPrinted && !bWanted ? m_pEngine->EvaluatePrinted(expression, pResult, *pPrinted)
                                    : m_pEngine->Evaluate(expression, pResult, bWanted);
    }
    const int resultType = pResult.isNull() ? 0 : pResult->restype();
    // An engine that reports the end only by its code still leaves the
    // marker the command parser reads.
    if (code == -20 || resultType == TqResult::kCancel) {
        m_nLastOutcome = TqResult::kCancel;
        if (resultType != TqResult::kCancel)
            pResult = OdResBuf::newRb(TqResult::kCancel);
    } else if (code != 0 || resultType == TqResult::kError) {
        m_nLastOutcome = TqResult::kError;
        if (resultType != TqResult::kError)
            pResult = OdResBuf::newRb(TqResult::kError);
    } else {
        m_nLastOutcome = TqResult::kSuccess;
    }
}

bool CTqLISPKernelImpl::PollUserBreak()
{
    const QCoreApplication* pApplication = QCoreApplication::instance();
    if (pApplication && QThread::currentThread() == pApplication->thread()) {
        const CTqLispBusyFilter filter;
        QCoreApplication::processEvents();
    }
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices && pServices->userBreak();
}

CTqLISPCommand* CTqLISPKernelImpl::FindLISPCommand(const CTqString& name) const
{
    OdEdCommandStack* pStack = odedRegCmds();
    if (!pStack || name.isEmpty())
        return nullptr;
    const OdEdCommandPtr pCommand = pStack->lookupCmd(name, OdEdCommandStack::kGlobalOrLocal,
                                                      CTqCommand::GetLISPGroupName(m_pDocument));
    return dynamic_cast<CTqLISPCommand*>(pCommand.get());
}

int CTqLISPKernelImpl::ZVCO_RegisterCmd(const wchar_t* name, short type)
{
    OdEdCommandStack* pStack = odedRegCmds();
    if (isEmptyName(name) || !pStack || !m_pDocument)
        return -1;
    const CTqString commandName = upper(name);
    const OdString group = CTqCommand::GetLISPGroupName(m_pDocument);
    // A new definition replaces the old one, whatever its type was.
    if (const OdEdCommandPtr pOld =
            pStack->lookupCmd(commandName, OdEdCommandStack::kGlobalOrLocal, group))
        pStack->removeCmd(group, pOld->globalName());
    pStack->addCommand(CTqLISPCommand::createObject(commandName, type, this));
    return 0;
}

int CTqLISPKernelImpl::ZVCO_UnregisterCmd(const wchar_t* name)
{
    if (isEmptyName(name))
        return -1;
    const CTqLISPCommand* pCommand = FindLISPCommand(upper(name));
    if (!pCommand)
        return -1;
    odedRegCmds()->removeCmd(pCommand->groupName(), pCommand->globalName());
    return 0;
}

int CTqLISPKernelImpl::ZVCO_SetCommandState(const wchar_t* name, short state)
{
    OdEdCommandStack* pStack = odedRegCmds();
    if (isEmptyName(name) || !pStack)
        return -1;
    const OdEdCommandPtr pCommand = pStack->lookupCmd(OdString(name));
    if (pCommand.isNull())
        return -1;
    // Only the program's commands can be undefined; another module's
    // command is found and stays as it is.
    if (auto* pTqCommand = dynamic_cast<CTqCommand*>(pCommand.get())) {
        if (state == 1)
            pTqCommand->undefine(false);
        else if (state == 0)
            pTqCommand->undefine(true);
    }
    return 1;
}

int CTqLISPKernelImpl::ZVCO_SetExtCmdHelp(const wchar_t* name, const wchar_t* helpFile,
                                          const wchar_t* helpKey)
{
    // The engine is told -1 even when the help was attached: it treats the
    // call as advisory.
    if (isEmptyName(name))
        return -1;
    if (CTqLISPCommand* pCommand = FindLISPCommand(upper(name)))
        pCommand->SetHelpInfo(CTqString(helpFile), CTqString(helpKey));
    return -1;
}

void* CTqLISPKernelImpl::LoadLib(const wchar_t* name)
{
    CTqLISPModule* pModule = m_pModule;
    if (!pModule) {
        CTqSystemServices* pServices = GetTqSystemServices();
        pModule = pServices ? pServices->GetTqLISPModule() : nullptr;
    }
    return pModule ? pModule->LoadLibraryInternal(name) : nullptr;
}

short CTqLISPKernelImpl::GetZVERRNO()
{
    const CTqDatabase* pDatabase = databaseOf(m_pDocument);
    return pDatabase ? pDatabase->getERRNO() : kNoDrawingErrno;
}

void CTqLISPKernelImpl::SetZVERRNO(short value)
{
    if (CTqDatabase* pDatabase = databaseOf(m_pDocument))
        pDatabase->setERRNO(value);
}
