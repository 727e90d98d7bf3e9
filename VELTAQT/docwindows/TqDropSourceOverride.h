#pragma once

#include <kit/TqExport.h>

class QDropEvent;
class QObject;

// Where a drop on a drawing window came from: QDropEvent::source(), which
// Qt sets only while a drag of this program runs (null for a drag from
// another program). A headless screen runs no drag, so a test stands a
// source in for the life of one of these; nothing else makes one.
class TQ_EXPORT CTqDropSourceOverride
{
public:
    explicit CTqDropSourceOverride(QObject* pSource);
    ~CTqDropSourceOverride();
    CTqDropSourceOverride(const CTqDropSourceOverride&) = delete;
    CTqDropSourceOverride& operator=(const CTqDropSourceOverride&) = delete;

    // The stood-in source while one is set, else the event's own.
    static QObject* SourceOf(const QDropEvent* pEvent);

private:
    QObject* m_pPrevious;
};
