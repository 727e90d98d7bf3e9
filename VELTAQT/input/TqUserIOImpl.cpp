#include "TqUserIOImpl.h"

#include "TqMainTracker.h"

#include <kernel/TqModule.h>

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

void CTqUserIOImpl::Fire_BeginQuiescentState()
{
    for (CTqInputContextReactor* pReactor : InputContextReactors()) {
        // One removed by an earlier observer is not told.
        if (HasInputContextReactor(pReactor))
            pReactor->BeginQuiescentState();
    }
}

void CTqUserIOImpl::FinalRelease()
{
    CTqInputPointManagerImpl::FinalRelease();
    GetHitTestInfoImpl()->Uninit();
}
