#pragma once

#include <kit/TqExport.h>

#include <QString>

class CTqCIPDataStore;
class CTqCIPRecord;
class CTqCIPRecorder;

// The usage-data collector. This product collects nothing, so GetTqCIP() is
// null and every caller copes; a test registers a recording one with
// SetTqCIP to see what the program would report.
class TQ_EXPORT CTqCIP
{
public:
    virtual ~CTqCIP();

    // The store entries go to; null when the collector keeps none.
    virtual CTqCIPDataStore* GetDataStore() = 0;
    // What a crash report carries of the collector (its user's id, say);
    // empty when it has nothing to add.
    virtual QString GetCrashReportText() const { return QString(); }

    // The recorders that feed the collector; not owned. A collector that
    // takes no recorders ignores them.
    virtual void AddRecorder(CTqCIPRecorder* /*pRecorder*/) {}
    virtual void RemoveRecorder(CTqCIPRecorder* /*pRecorder*/) {}
    // The record recorders write to now; null: nothing is recorded.
    virtual CTqCIPRecord* GetCurrentRecord() { return nullptr; }
};

// Null unless a collector was set; setting does not take ownership.
TQ_EXPORT void SetTqCIP(CTqCIP* pCollector);
TQ_EXPORT CTqCIP* GetTqCIP();
