#include "TqUserIOTracker.h"

#include <kernel/TqEdInputTracker.h>

CTqUserIOTracker::CTqUserIOTracker(CTqEdInputTracker* pUserTracker)
    : CTqUserIOTracker(QStringLiteral("CTqUserIOTracker"), pUserTracker)
{
}

CTqUserIOTracker::CTqUserIOTracker(const QString& name, CTqEdInputTracker* pUserTracker)
    : CTqTracker(name), m_pUserTracker(pUserTracker)
{
}

CTqUserIOTracker::~CTqUserIOTracker() = default;

void CTqUserIOTracker::Track(const OdGePoint3d& point)
{
    if (m_pUserTracker)
        m_pUserTracker->setValue(point);
}
