#include "TqDDUserTracker.h"

int CTqDDUserTracker::addDrawables(OdGsView* pView)
{
    return m_pTracker ? m_pTracker->addDrawables(pView) : 0;
}

void CTqDDUserTracker::removeDrawables(OdGsView* pView)
{
    if (m_pTracker)
        m_pTracker->removeDrawables(pView);
}
