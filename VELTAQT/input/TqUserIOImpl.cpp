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

void CTqUserIOImpl::Fire_BeginQuiescentState()
{
    for (CTqInputContextReactor* pReactor : InputContextReactors()) {
        // One removed by an earlier observer is not told.
        if (HasInputContextReactor(pReactor))
            pReactor->BeginQuiescentState();
    }
}

void CTqUserIOImpl::Fire_EndQuiescentState()
{
    for (CTqInputContextReactor* pReactor : InputContextReactors()) {
        if (HasInputContextReactor(pReactor))
            pReactor->EndQuiescentState();
    }
}

void CTqUserIOImpl::SetCurrentPrompt(const CTqString& prompt, bool /*bShow*/)
{
    m_currentPrompt = prompt;
}

void CTqUserIOImpl::Initget(int flags, const std::vector<CTqString>& keywords,
                            const std::vector<CTqString>& localKeywords)
{
    m_nInitGetFlags = flags;
    GetKeywordsResolver()->SetKeywords(keywords, localKeywords);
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
