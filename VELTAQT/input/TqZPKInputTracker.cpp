#include "TqZPKInputTracker.h"

#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqTrackerContext.h>

#include <QEvent>

CTqZPKInputTracker::CTqZPKInputTracker(CTqInputPointManagerImpl* pManager, int kinds)
    : CTqTracker(QStringLiteral("CTqZPKInputTracker")), m_pManager(pManager), m_nKinds(kinds)
{
}

CTqZPKInputTracker::~CTqZPKInputTracker() = default;

bool CTqZPKInputTracker::TrackEvent(QEvent* pEvent)
{
    if (!pEvent || !m_pManager || pEvent->type() != QEvent::KeyPress)
        return false;
    const CTqHitTestInfoImpl* pHitInfo = m_pManager->GetHitTestInfoImpl();
    Update(CTqTrackerContext(m_pManager, pHitInfo->GetView()), pHitInfo);
    return false;
}

void CTqZPKInputTracker::Update(const CTqTrackerContext& /*context*/,
                                const CTqHitTestInfoImpl* pHitInfo)
{
    if ((m_nKinds & kNoKeyReading) != 0 || !pHitInfo)
        return;
    if (pHitInfo->IsKeyboardOrCommandStringEvent()) {
        // The render library's Escape query has no effect of its own here,
        // and the answer is not needed: the typed text answers the wait.
        static_cast<void>(pHitInfo->IsEsc());
    }
}

void CTqZPKInputTracker::DrawTracker(const CTqTrackerContext& /*context*/,
                                     const CTqHitTestInfoImpl* /*pHitInfo*/) const
{
}
