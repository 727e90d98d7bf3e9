#include "TqUserIOImpl.h"

#include "TqMainSelectionSet.h"
#include "TqMainTracker.h"

#include <kernel/TqModule.h>
#include <kernel/TqSystemServices.h>

#include <vector>

CTqUserIOImpl::CTqUserIOImpl(CTqDocument* pDocument)
    : CTqInputPointManagerImpl(pDocument)
    , m_pDocument(pDocument)
{
    GetHitTestInfoImpl()->SetDocument(pDocument);
}

CTqUserIOImpl::~CTqUserIOImpl() = default;

void CTqUserIOImpl::SetDefaultTracker(CTqMainTracker* pTracker)
{
    if (m_pDefaultTracker && m_pDefaultTracker != pTracker)
        RemoveTracker(m_pDefaultTracker);
    m_pDefaultTracker = pTracker;
    AddTracker(pTracker, true);
}

void CTqUserIOImpl::SetCurrentPrompt(const CTqString& prompt, bool /*bShow*/)
{
    m_currentPrompt = prompt;
}

void CTqUserIOImpl::Write(const CTqString& text) const
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->Write(text, m_pDocument);
}

void CTqUserIOImpl::FinalRelease()
{
    CTqInputPointManagerImpl::FinalRelease();
    GetHitTestInfoImpl()->Uninit();
}
