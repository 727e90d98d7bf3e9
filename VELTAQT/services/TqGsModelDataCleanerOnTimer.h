#pragma once

#include <kit/TqExport.h>

#include <QObject>

#include <vector>

class CTqDocument;

// Frees the in-memory graphics of inactive drawings a while after memory
// ran short: each listed document waits for its own timer, and when it
// fires the oldest entry loses its graphics unless it is the active
// document by then. An entry turns null when its document is activated or
// destroyed, so no timer ever reaches a document that is gone.
class TQ_EXPORT CTqGsModelDataCleanerOnTimer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 5000;

    using QObject::QObject;

    // Lists the document (oldest first) and starts its single-shot timer.
    void AddToList(CTqDocument* pDocument);
    // Nulls every entry of the document: a document listed at several
    // deactivations must leave none behind.
    void RemoveFromList(CTqDocument* pDocument);
    // The entries, oldest first; null for removed ones.
    const std::vector<CTqDocument*>& List() const { return m_documents; }

    // The wait of timers started from now on; a seam for tests, which must
    // not wait seconds. A value below 0 restores the default.
    static void SetIntervalMs(int intervalMs);

public slots:
    void onTimer();

private:
    std::vector<CTqDocument*> m_documents;   // not owned; null once removed
};
