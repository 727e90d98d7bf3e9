#include "TqSelectionRequestScope.h"

#include "TqUserIOImpl.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

CTqSelectionRequestScope::CTqSelectionRequestScope(CTqUserIOImpl* pUserIO,
                                                   CTqSelectionSetImplPrivate* pSet,
                                                   int inputKind)
    : m_pUserIO(pUserIO), m_pSet(pSet)
{
    m_pUserIO->BeginInput();
    CTqUserIOContext* pContext = m_pUserIO->GetCurrentIOContext();
    pContext->SetSelectionSet(pSet);
    pContext->SetPendingSelection(&m_pending);
    pContext->SetDefaultTrackers(inputKind);
    m_pending.pSet = pSet;
    m_pOuterSet = m_pUserIO->GetSelectionSetPtr(1);
    m_pUserIO->SetSelectionSetPtr(1, pSet);
    m_nRemoveFlags = pSet->GetRemoveFlags();
    m_pFilter = pSet->GetFilter();
    m_bNested = pSet->IsNestedEntSelect();
}

CTqSelectionRequestScope::~CTqSelectionRequestScope()
{
    Restore();
    m_pUserIO->SetSelectionSetPtr(1, m_pOuterSet);
    if (CTqUserIOContext* pContext = m_pUserIO->GetCurrentIOContext()) {
        pContext->SetAnswerHook(nullptr);
        pContext->SetPendingSelection(nullptr);
        pContext->SetSelectionSet(nullptr);
    }
    if (m_pickdrag) {
        if (CTqHostAppServices* pHost = GetTqHostAppServices())
            pHost->setPICKDRAG(*m_pickdrag);
    }
    m_pUserIO->EndInput();
}

void CTqSelectionRequestScope::SuspendPickDrag()
{
    if (CTqHostAppServices* pHost = GetTqHostAppServices()) {
        m_pickdrag = pHost->getPICKDRAG();
        pHost->setPICKDRAG(0);
    }
}

void CTqSelectionRequestScope::Restore()
{
    if (m_bRestored)
        return;
    m_bRestored = true;
    m_pUserIO->SetIsPrintSelectResults(true);
    if (m_bRestoreNested)
        m_pSet->SetNestedEntSelect(m_bNested);
    m_pSet->ClearObjectFilters();
    if (!m_bKeepFilter)
        m_pSet->SetFilter(m_pFilter);
    m_pSet->SetRemoveFlags(m_nRemoveFlags);
    if (m_bDropInvalid)
        m_pSet->RemoveInvalid(16, nullptr, false);
}
