#pragma once

#include <kernel/TqCIP.h>
#include <kernel/TqCIPDataStore.h>
#include <kernel/TqCIPRecord.h>
#include <kernel/TqCIPRecorder.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// A usage-data collector that is its own store and its own current record.
// The store writes down each entry as "category|key|value|count" and each
// commit as "commit"; the record writes down each value as
// "category|key|index|value" and each submission as "submit", in order.
// It keeps the recorders added to it. Register it with SetTqCIP and
// unregister it before it goes; with m_bHasStore false it offers no store,
// with m_bHasRecord false no current record.
class CTqRecordingCIP : public CTqCIP, public CTqCIPDataStore, public CTqCIPRecord
{
public:
    CTqCIPDataStore* GetDataStore() override { return m_bHasStore ? this : nullptr; }
    QString GetCrashReportText() const override { return m_crashReportText; }
    void AddRecorder(CTqCIPRecorder* pRecorder) override { m_recorders.push_back(pRecorder); }
    void RemoveRecorder(CTqCIPRecorder* pRecorder) override
    {
        m_recorders.erase(std::remove(m_recorders.begin(), m_recorders.end(), pRecorder),
                          m_recorders.end());
    }
    CTqCIPRecord* GetCurrentRecord() override { return m_bHasRecord ? this : nullptr; }

    void add(const CTqString& category, const CTqString& key, const CTqString& value,
             int count) override
    {
        m_log << QStringLiteral("%1|%2|%3|%4")
                     .arg(category.toQString(), key.toQString(), value.toQString())
                     .arg(count);
    }
    void commit() override { m_log << QStringLiteral("commit"); }

    void SetValue(const CTqString& category, const CTqString& key, int index,
                  const CTqString& value) override
    {
        m_log << QStringLiteral("%1|%2|%3|%4")
                     .arg(category.toQString(), key.toQString())
                     .arg(index)
                     .arg(value.toQString());
    }
    void Submit() override { m_log << QStringLiteral("submit"); }

    bool HasRecorder(const CTqCIPRecorder* pRecorder) const
    {
        return std::find(m_recorders.begin(), m_recorders.end(), pRecorder) != m_recorders.end();
    }

    bool m_bHasStore = true;
    bool m_bHasRecord = true;
    QString m_crashReportText;
    QStringList m_log;
    std::vector<CTqCIPRecorder*> m_recorders;   // not owned
};

// Registers the collector for the scope's life and puts the one before back.
class TqScopedCIP
{
public:
    explicit TqScopedCIP(CTqCIP* pCollector) : m_pBefore(GetTqCIP()) { SetTqCIP(pCollector); }
    ~TqScopedCIP() { SetTqCIP(m_pBefore); }
    TqScopedCIP(const TqScopedCIP&) = delete;
    TqScopedCIP& operator=(const TqScopedCIP&) = delete;

private:
    CTqCIP* m_pBefore;
};
