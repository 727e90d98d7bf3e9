#include "TqPendingOutput.h"

#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>
#include <utility>

CTqPendingOutput::CTqPendingOutput(std::function<void(const Entry&)> writeQueued)
    : m_writeQueued(std::move(writeQueued))
{
}

void CTqPendingOutput::Queue(Entry entry)
{
    bool bFirst = false;
    {
        QMutexLocker lock(&m_mutex);
        bFirst = m_queued.empty();
        m_queued.push_back(std::move(entry));
    }
    // One write pass per batch: later calls join the list it will take.
    // Should this object go first, Qt drops the posted call with it.
    if (bFirst)
        QMetaObject::invokeMethod(&m_guiThread, [this] { WriteQueued(); }, Qt::QueuedConnection);
}

void CTqPendingOutput::WriteQueued()
{
    std::vector<Entry> batch;
    {
        QMutexLocker lock(&m_mutex);
        batch.swap(m_queued);
    }
    for (const Entry& entry : batch)
        m_writeQueued(entry);
}

void CTqPendingOutput::Keep(const CTqString& text, const CTqDocument* pDocument)
{
    if (m_kept.size() >= kMaxKept)
        m_kept.pop_front();
    m_kept.push_back(Entry{Kind::kExactWrite, text, pDocument});
}

void CTqPendingOutput::DocumentDestroyed(CTqDocument* pDocument, const CTqString& /*fileName*/)
{
    const auto ofDocument = [pDocument](const Entry& entry) {
        return entry.pDocument == pDocument;
    };
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(), ofDocument), m_kept.end());
    QMutexLocker lock(&m_mutex);
    m_queued.erase(std::remove_if(m_queued.begin(), m_queued.end(), ofDocument), m_queued.end());
}
