#include "TqUserIOImpl.h"

#include <kernel/TqModule.h>

#include <algorithm>

CTqUserIOImpl::CTqUserIOImpl(CTqDocument* pDocument) : m_pDocument(pDocument) {}

CTqUserIOImpl::~CTqUserIOImpl() = default;

void CTqUserIOImpl::AddInputContextReactor(CTqInputContextReactor* pReactor)
{
    if (pReactor && !HasInputContextReactor(pReactor))
        m_inputContextReactors.push_back(pReactor);
}

void CTqUserIOImpl::RemoveInputContextReactor(CTqInputContextReactor* pReactor)
{
    m_inputContextReactors.erase(
        std::remove(m_inputContextReactors.begin(), m_inputContextReactors.end(), pReactor),
        m_inputContextReactors.end());
}

bool CTqUserIOImpl::HasInputContextReactor(const CTqInputContextReactor* pReactor) const
{
    return std::find(m_inputContextReactors.begin(), m_inputContextReactors.end(), pReactor)
           != m_inputContextReactors.end();
}

void CTqUserIOImpl::Fire_BeginQuiescentState()
{
    // A copy: an observer may remove itself while it is told.
    const std::vector<CTqInputContextReactor*> reactors = m_inputContextReactors;
    for (CTqInputContextReactor* pReactor : reactors) {
        if (HasInputContextReactor(pReactor))
            pReactor->BeginQuiescentState();
    }
}

void CTqUserIOImpl::FinalRelease()
{
    m_inputContextReactors.clear();
}
