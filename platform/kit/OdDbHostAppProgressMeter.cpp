#include "OdDbHostAppProgressMeter.h"

OdDbHostAppProgressMeter::~OdDbHostAppProgressMeter() = default;

void OdDbHostAppProgressMeter::start(const OdString& displayString)
{
    m_displayString = displayString;
    m_nProgress = 0;
    m_bRunning = true;
}

void OdDbHostAppProgressMeter::stop()
{
    m_bRunning = false;
}

void OdDbHostAppProgressMeter::meterProgress()
{
    ++m_nProgress;
}

void OdDbHostAppProgressMeter::setLimit(int max)
{
    m_nLimit = max;
}
