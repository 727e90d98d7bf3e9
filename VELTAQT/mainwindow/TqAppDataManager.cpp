#include "TqAppDataManager.h"

CTqAppDataManager* CTqAppDataManager::get()
{
    static CTqAppDataManager s_manager;
    return &s_manager;
}

void CTqAppDataManager::setSteps(int steps)
{
    m_nSteps = steps < 0 ? 0 : steps;
    if (m_nCurrent > m_nSteps)
        m_nCurrent = m_nSteps;
}

void CTqAppDataManager::startManager()
{
    m_nCurrent = 0;
    m_bRunning = true;
}

void CTqAppDataManager::updateProgressbar()
{
    if (m_bRunning && m_nCurrent < m_nSteps)
        ++m_nCurrent;
}

void CTqAppDataManager::finishManager()
{
    m_bRunning = false;
    m_bDisplay = false;
}
