#include "TqInputPointManagerImpl.h"

#include <kernel/TqTracker.h>

#include <algorithm>

CTqInputPointManagerImpl::CTqInputPointManagerImpl(CTqDocument* pDocument)
    : m_pDocument(pDocument)
    , m_hitTestInfo(this)
{
}

CTqInputPointManagerImpl::~CTqInputPointManagerImpl() = default;

void CTqInputPointManagerImpl::AddTracker(CTqTracker* pTracker, bool bPermanent)
{
    if (!pTracker)
        return;
    for (TrackerEntry& entry : m_trackers) {
        if (entry.pTracker == pTracker) {
            entry.bPermanent = entry.bPermanent || bPermanent;
            return;
        }
    }
    m_trackers.push_back(TrackerEntry{pTracker, bPermanent});
}

bool CTqInputPointManagerImpl::RemoveTracker(CTqTracker* pTracker)
{
    const auto it = std::find_if(m_trackers.begin(), m_trackers.end(),
                                 [&](const TrackerEntry& entry) { return entry.pTracker == pTracker; });
    if (it == m_trackers.end())
        return false;
    m_trackers.erase(it);
    return true;
}

bool CTqInputPointManagerImpl::HasTracker(const CTqTracker* pTracker) const
{
    return std::any_of(m_trackers.begin(), m_trackers.end(),
                       [&](const TrackerEntry& entry) { return entry.pTracker == pTracker; });
}

bool CTqInputPointManagerImpl::IsPermanentTracker(const CTqTracker* pTracker) const
{
    return std::any_of(m_trackers.begin(), m_trackers.end(), [&](const TrackerEntry& entry) {
        return entry.pTracker == pTracker && entry.bPermanent;
    });
}

std::vector<CTqTracker*> CTqInputPointManagerImpl::GetTrackers() const
{
    std::vector<CTqTracker*> result;
    for (const bool bEager : {true, false}) {
        for (const TrackerEntry& entry : m_trackers) {
            if (entry.pTracker->IsEager() == bEager)
                result.push_back(entry.pTracker);
        }
    }
    return result;
}

void CTqInputPointManagerImpl::UpdateOnMainSelectionChanged()
{
    for (CTqTracker* pTracker : GetTrackers()) {
        if (HasTracker(pTracker))
            pTracker->OnMainSelectionSetChanged();
    }
}

bool CTqInputPointManagerImpl::UpdateTrackers(QEvent* /*pEvent*/)
{
    return false;
}

void CTqInputPointManagerImpl::AddInputContextReactor(CTqInputContextReactor* pReactor)
{
    if (pReactor && !HasInputContextReactor(pReactor))
        m_inputContextReactors.push_back(pReactor);
}

void CTqInputPointManagerImpl::RemoveInputContextReactor(CTqInputContextReactor* pReactor)
{
    m_inputContextReactors.erase(
        std::remove(m_inputContextReactors.begin(), m_inputContextReactors.end(), pReactor),
        m_inputContextReactors.end());
}

bool CTqInputPointManagerImpl::HasInputContextReactor(const CTqInputContextReactor* pReactor) const
{
    return std::find(m_inputContextReactors.begin(), m_inputContextReactors.end(), pReactor)
           != m_inputContextReactors.end();
}

void CTqInputPointManagerImpl::FinalRelease()
{
    m_trackers.erase(std::remove_if(m_trackers.begin(), m_trackers.end(),
                                    [](const TrackerEntry& entry) { return !entry.bPermanent; }),
                     m_trackers.end());
    m_inputContextReactors.clear();
}
