#include "TqEdInputTracker.h"

CTqEdInputTracker::~CTqEdInputTracker() = default;

void CTqEdInputTracker::setValue(const OdGePoint3d& value)
{
    m_value = value;
}

void CTqEdInputTracker::setValueFinal(const OdGePoint3d& value)
{
    m_value = value;
    m_bFinal = true;
}
