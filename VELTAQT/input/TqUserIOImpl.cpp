#include "TqUserIOImpl.h"

#include "TqMainSelectionSet.h"
#include "TqMainTracker.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqModule.h>
#include <kernel/TqSystemServices.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <vector>

CTqUserIOImpl::CTqUserIOImpl(CTqDocument* pDocument)
    : CTqInputPointManagerImpl(pDocument)
    , m_pDocument(pDocument)
{
    GetHitTestInfoImpl()->SetDocument(pDocument);
    // The base context. The document that owns the engine is still being
    // made: it has no drawing to take OSMODE and LASTPOINT from yet.
    PushContext()->SetDefaultTrackers(kInputNone);
}

CTqUserIOImpl::~CTqUserIOImpl()
{
    EndInput();
}

CTqUserIOContext* CTqUserIOImpl::PushContext()
{
    m_contexts.push_back(std::make_unique<CTqUserIOContext>(m_pDocument));
    CTqUserIOContext* pContext = m_contexts.back().get();
    pContext->SetExecutionContext(CTqExecutionContext::GetActiveTqExecutionContext());
    pContext->ClearOsnapPointNodes();
    return pContext;
}

void CTqUserIOImpl::BeginInput()
{
    CTqUserIOContext* pEnclosing = GetCurrentIOContext();
    CTqUserIOContext* pContext = PushContext();
    if (pEnclosing) {
        pContext->SetInitGetFlags(pEnclosing->GetInitGetFlags());
        // A selection being built is not abandoned by a request inside it.
        if (CTqSelectionSetImplPrivate* pSet = GetSelectionSetPtr(1))
            pSet->SetIsAbortAllowed(false);
    }
    CTqDatabase* pDb = GetTqDatabase();
    if (!pDb)
        return;
    CTqSystemServices* pServices = GetTqSystemServices();
    if (CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr)
        SetCurrentOSMODE(pHost->getOSMODE());
    SetPrimaryPoint(pEnclosing ? pEnclosing->GetPrimaryPoint() : pDb->getLASTPOINT(), false);
}

void CTqUserIOImpl::EndInput()
{
    const OdGePoint3d primary = GetPrimaryPoint();
    GetKeywordsResolver()->Clear();
    SetCurrentPrompt(CTqString(), false);
    if (m_contexts.empty())
        return;
    std::unique_ptr<CTqUserIOContext> pEnded = std::move(m_contexts.back());
    pEnded->FinalRelease();
    m_contexts.pop_back();
    if (m_contexts.size() == 1)
        m_contexts.front()->SetInitGetFlags(0);
    pEnded.reset();
    SetPrimaryPoint(primary, false);
    GetHitTestInfoImpl()->ClearCursorDisableCount();
}

CTqUserIOContext* CTqUserIOImpl::GetCurrentIOContext() const
{
    return m_contexts.empty() ? nullptr : m_contexts.back().get();
}

CTqInputContext* CTqUserIOImpl::GetCurrentInputContext()
{
    if (CTqUserIOContext* pContext = GetCurrentIOContext())
        return pContext;
    return CTqInputPointManagerImpl::GetCurrentInputContext();
}

bool CTqUserIOImpl::IsPending() const
{
    const CTqUserIOContext* pContext = GetCurrentIOContext();
    return pContext && pContext->GetPendingCount() > 0;
}

CTqExecutionContext* CTqUserIOImpl::GetLastExecutionContext() const
{
    const CTqUserIOContext* pContext = GetCurrentIOContext();
    return pContext ? pContext->GetExecutionContext() : nullptr;
}

int CTqUserIOImpl::InitgetFlags() const
{
    const CTqUserIOContext* pContext = GetCurrentIOContext();
    return pContext ? pContext->GetInitGetFlags() : 0;
}

void CTqUserIOImpl::InvalidateWorkingPlane()
{
    for (const std::unique_ptr<CTqUserIOContext>& pContext : m_contexts)
        pContext->SetWorkingPlaneValid(false);
    // The plane kept between requests too.
    CTqInputPointManagerImpl::GetCurrentInputContext()->SetWorkingPlaneValid(false);
}

void CTqUserIOImpl::PushTrackers(CTqTracker* pTracker, const std::vector<CTqTracker*>* pExtra)
{
    if (!m_tempTrackers.empty()) {
        const TempTrackers& interrupted = m_tempTrackers.back();
        RemoveTracker(interrupted.pTracker);
        if (interrupted.pExtra) {
            for (CTqTracker* pOther : *interrupted.pExtra)
                RemoveTracker(pOther);
        }
    }
    m_tempTrackers.push_back(TempTrackers{pExtra, pTracker});
    if (pExtra) {
        for (CTqTracker* pOther : *pExtra)
            AddTracker(pOther, false);
    }
    AddTracker(pTracker, false);
}

void CTqUserIOImpl::PopTrackers(CTqTracker* pTracker, const std::vector<CTqTracker*>* pExtra)
{
    RemoveTracker(pTracker);
    if (pExtra) {
        for (CTqTracker* pOther : *pExtra)
            RemoveTracker(pOther);
    }
    if (m_tempTrackers.size() >= 2) {
        const TempTrackers& interrupted = m_tempTrackers[m_tempTrackers.size() - 2];
        if (interrupted.pExtra) {
            for (CTqTracker* pOther : *interrupted.pExtra)
                AddTracker(pOther, false);
        }
        AddTracker(interrupted.pTracker, false);
    }
    if (!m_tempTrackers.empty())
        m_tempTrackers.pop_back();
}

void CTqUserIOImpl::SetDefaultTracker(CTqTracker* pTracker)
{
    if (m_pDefaultTracker && m_pDefaultTracker != pTracker)
        RemoveTracker(m_pDefaultTracker);
    m_pDefaultTracker = pTracker;
    AddTracker(pTracker, true);
}

void CTqUserIOImpl::SetCurrentPrompt(const CTqString& prompt, bool bShow)
{
    if (bShow && !prompt.isEmpty()) {
        if (CTqSystemServices* pServices = GetTqSystemServices())
            pServices->ExactWrite(prompt, m_pDocument);
    }
    m_currentPrompt = prompt;
    // TODO(dynamic input): the document's dynamic-input tracker shows the
    // prompt too, unless a script runs; there is none in this build.
}

void CTqUserIOImpl::Write(const CTqString& text) const
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(text, m_pDocument);
}

void CTqUserIOImpl::FinalRelease()
{
    CTqInputPointManagerImpl::FinalRelease();
    for (const std::unique_ptr<CTqUserIOContext>& pContext : m_contexts)
        pContext->FinalRelease();
    GetHitTestInfoImpl()->Uninit();
}
