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
        pServices->Write(text, m_pDocument);
}

void CTqUserIOImpl::FinalRelease()
{
    CTqInputPointManagerImpl::FinalRelease();
    GetHitTestInfoImpl()->Uninit();
}
