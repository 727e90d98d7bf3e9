#pragma once

#include <kit/OdTypes.h>
#include <kit/TqExport.h>

#include <QMutex>
#include <QString>
#include <QStringList>

#include <map>

// The kernel's performance counters: named counts that parts of the
// program add to while a drawing is worked on, read for the statistics
// and emptied when a new document starts (Clear), so the counts are of
// one drawing's session.
class TQ_EXPORT CTqPerformanceData
{
public:
    void Add(const QString& name, OdInt64 nAmount = 1);
    // Zero for a counter never added to since the last Clear.
    OdInt64 GetCount(const QString& name) const;
    QStringList GetNames() const;   // sorted
    void Clear();

private:
    mutable QMutex m_mutex;
    std::map<QString, OdInt64> m_counts;
};

// The program's one set of performance counters.
TQ_EXPORT CTqPerformanceData* GetPerformanceData();
