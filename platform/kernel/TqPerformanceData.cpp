#include "TqPerformanceData.h"

#include <QMutexLocker>

void CTqPerformanceData::Add(const QString& name, OdInt64 nAmount)
{
    QMutexLocker lock(&m_mutex);
    m_counts[name] += nAmount;
}

OdInt64 CTqPerformanceData::GetCount(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_counts.find(name);
    return found == m_counts.end() ? 0 : found->second;
}

QStringList CTqPerformanceData::GetNames() const
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const auto& entry : m_counts)
        names << entry.first;
    return names;
}

void CTqPerformanceData::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_counts.clear();
}

CTqPerformanceData* GetPerformanceData()
{
    static CTqPerformanceData s_data;
    return &s_data;
}
