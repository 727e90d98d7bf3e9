#pragma once

#include <kernel/TqCIP.h>
#include <kernel/TqCIPDataStore.h>

#include <QString>
#include <QStringList>

// A usage-data collector that is its own store and writes down each entry
// as "category|key|value|count" and each commit as "commit", in order.
// Register it with SetTqCIP and unregister it before it goes; with
// m_bHasStore false it offers no store.
class CTqRecordingCIP : public CTqCIP, public CTqCIPDataStore
{
public:
    CTqCIPDataStore* GetDataStore() override { return m_bHasStore ? this : nullptr; }

    void add(const CTqString& category, const CTqString& key, const CTqString& value,
             int count) override
    {
        m_log << QStringLiteral("%1|%2|%3|%4")
                     .arg(category.toQString(), key.toQString(), value.toQString())
                     .arg(count);
    }
    void commit() override { m_log << QStringLiteral("commit"); }

    bool m_bHasStore = true;
    QStringList m_log;
};
