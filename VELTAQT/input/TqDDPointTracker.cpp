#include "TqDDPointTracker.h"

void CTqDDPointTracker::setValue(const OdGePoint3d& value)
{
    CTqEdInputTracker::setValue(value);
    if (m_pPointTracker)
        m_pPointTracker->setValue(value);
}
