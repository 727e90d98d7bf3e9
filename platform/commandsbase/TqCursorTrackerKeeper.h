#pragma once

#include <kit/TqExport.h>

#include "TqBigCrossCursor.h"
#include "TqPickboxCursor.h"

#include <vector>

class CTqTracker;

// Puts a pick-box or big-cross cursor on a tracker list for the time of one
// point input and takes it off again at its end. Callers ask for at most
// one of the two; the list must outlive the keeper.
class TQ_EXPORT CTqCursorTrackerKeeper
{
public:
    CTqCursorTrackerKeeper(bool bPickbox, bool bBigCross, std::vector<CTqTracker*>& trackers);
    ~CTqCursorTrackerKeeper();

    CTqCursorTrackerKeeper(const CTqCursorTrackerKeeper&) = delete;
    CTqCursorTrackerKeeper& operator=(const CTqCursorTrackerKeeper&) = delete;

    CTqPickboxCursor& GetPickboxCursor() { return m_pickbox; }
    CTqBigCrossCursor& GetBigCrossCursor() { return m_bigCross; }
    bool IsAdded() const { return m_bAdded; }

private:
    CTqPickboxCursor m_pickbox;
    CTqBigCrossCursor m_bigCross;
    std::vector<CTqTracker*>& m_trackers;
    bool m_bAdded = false;
};
