#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqString.h>

#include <QMutex>
#include <QObject>

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

class CTqDocument;

// Command-line output that cannot be written where it was asked: calls made
// off the GUI thread, queued until the GUI thread writes them in the order
// they came; and texts written while there is no command window, kept
// (the newest kMaxKept) until one is there. Entries of a document that is
// destroyed meanwhile are dropped, so no pointer outlives its document:
// the hub registers this object with the document manager.
class TQ_EXPORT CTqPendingOutput : public CTqDocumentManagerReactor
{
public:
    enum class Kind
    {
        kWrite,
        kWriteLine,
        kExactWrite,
        kExactWriteLine,
    };

    struct Entry
    {
        Kind kind;
        CTqString text;
        const CTqDocument* pDocument;   // compared only; never read through here
    };

    static constexpr std::size_t kMaxKept = 1000;

    // writeQueued runs on the GUI thread (the thread this object is made
    // on) for every queued call, in order.
    explicit CTqPendingOutput(std::function<void(const Entry&)> writeQueued);

    // Any thread.
    void Queue(Entry entry);

    // GUI thread only. The oldest kept text goes first once the list is
    // full.
    void Keep(const CTqString& text, const CTqDocument* pDocument);
    bool HasKept() const { return !m_kept.empty(); }
    const Entry& OldestKept() const { return m_kept.front(); }
    void DropOldestKept() { m_kept.pop_front(); }

    void DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName) override;

private:
    void WriteQueued();

    std::function<void(const Entry&)> m_writeQueued;
    QObject m_guiThread;              // receives the queued writes on the GUI thread
    QMutex m_mutex;                   // guards m_queued
    std::vector<Entry> m_queued;
    std::deque<Entry> m_kept;
};
