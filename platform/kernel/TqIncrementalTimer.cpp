#include "TqIncrementalTimer.h"

#include <QMutexLocker>

#include <algorithm>

CTqIncrementalTimer::CTqIncrementalTimer(const QString& name) : m_name(name)
{
}

CTqIncrementalTimerInfo CTqIncrementalTimer::getInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_info;
}

void CTqIncrementalTimer::reset()
{
    QMutexLocker lock(&m_mutex);
    const OdInt32 openScopes = m_info.m_nOpenScopes;
    m_info = CTqIncrementalTimerInfo();
    m_info.m_nOpenScopes = openScopes;
}

void CTqIncrementalTimer::enable(bool bEnable)
{
    QMutexLocker lock(&m_mutex);
    m_bEnabled = bEnable;
}

bool CTqIncrementalTimer::isEnabled() const
{
    QMutexLocker lock(&m_mutex);
    return m_bEnabled;
}

bool CTqIncrementalTimer::Begin()
{
    QMutexLocker lock(&m_mutex);
    if (!m_bEnabled)
        return false;
    ++m_info.m_nOpenScopes;
    return true;
}

void CTqIncrementalTimer::End(OdUInt64 elapsedNanoseconds)
{
    QMutexLocker lock(&m_mutex);
    m_info.m_nOpenScopes = std::max(m_info.m_nOpenScopes - 1, 0);
    if (m_info.m_nOpenScopes > 0) {
        // The enclosing scope of the same name covers this time already.
        ++m_info.m_nNestedCount;
        return;
    }
    const double seconds = static_cast<double>(elapsedNanoseconds) / 1e9;
    m_info.m_nTotalNanoseconds += elapsedNanoseconds;
    m_info.m_dTotalSeconds = static_cast<double>(m_info.m_nTotalNanoseconds) / 1e9;
    m_info.m_dMinSeconds =
        m_info.m_nCount == 0 ? seconds : std::min(m_info.m_dMinSeconds, seconds);
    m_info.m_dMaxSeconds = std::max(m_info.m_dMaxSeconds, seconds);
    ++m_info.m_nCount;
}

void CTqIncrementalTimer::NoteStart(OdInt64 startNanoseconds, OdInt32 depth)
{
    QMutexLocker lock(&m_mutex);
    if (m_info.m_nFirstStartNanoseconds >= 0)
        return;
    m_info.m_nFirstStartNanoseconds = startNanoseconds;
    m_info.m_nFirstDepth = depth;
}
