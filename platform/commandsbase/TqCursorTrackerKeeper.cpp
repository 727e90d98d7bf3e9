#include "TqCursorTrackerKeeper.h"

CTqCursorTrackerKeeper::CTqCursorTrackerKeeper(bool bPickbox, bool bBigCross,
                                               std::vector<CTqTracker*>& trackers)
    : m_trackers(trackers)
{
    if (bPickbox) {
        m_trackers.push_back(&m_pickbox);
        m_bAdded = true;
    }
    if (bBigCross) {
        m_trackers.push_back(&m_bigCross);
        m_bAdded = true;
    }
}

CTqCursorTrackerKeeper::~CTqCursorTrackerKeeper()
{
    // Only the last entry: callers ask for one cursor at most.
    if (m_bAdded && !m_trackers.empty())
        m_trackers.pop_back();
}
