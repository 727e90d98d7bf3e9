#include "TqUserIOLineTracker.h"

CTqUserIOLineTracker::CTqUserIOLineTracker(CTqEdInputTracker* pUserTracker,
                                           const OdGePoint3d& base, bool bDashed, bool bFlag)
    : CTqUserIOTracker(QStringLiteral("CTqUserIOLineTracker"), pUserTracker)
    , m_base(base)
    , m_end(base)
    , m_bDashed(bDashed)
    , m_bFlag(bFlag)
{
}

void CTqUserIOLineTracker::Track(const OdGePoint3d& point)
{
    m_end = point;
    CTqUserIOTracker::Track(point);
}
