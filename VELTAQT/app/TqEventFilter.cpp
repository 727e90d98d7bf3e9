#include "TqEventFilter.h"

#include "input/TqModalEventLoop.h"

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocumentManager.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

// The document whose waiting loop gets pEvent.
CTqDocument* documentOf(QEvent* pEvent)
{
    if (CTqCustomEvent::IsDocumentEvent(pEvent->type())) {
        if (auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent))
            return pCustom->GetDocument();
    }
    return ACTIVE_DOCUMENT();
}

} // namespace

CTqEventFilter::CTqEventFilter() = default;

CTqEventFilter::~CTqEventFilter() = default;

void CTqEventFilter::RegisterModalLoop(CTqModalEventLoop* pLoop)
{
    if (!m_bInstalled) {
        if (QCoreApplication* pApplication = QCoreApplication::instance()) {
            pApplication->installEventFilter(this);
            m_bInstalled = true;
        }
    }
    m_loops.push_back(pLoop);
}

void CTqEventFilter::UnregisterModalLoop(CTqModalEventLoop* pLoop)
{
    const auto it = std::find(m_loops.begin(), m_loops.end(), pLoop);
    if (it != m_loops.end())
        m_loops.erase(it);
}

CTqModalEventLoop* CTqEventFilter::GetNewestLoopOf(const CTqDocument* pDocument) const
{
    const auto it = std::find_if(m_loops.rbegin(), m_loops.rend(), [&](CTqModalEventLoop* pLoop) {
        return pLoop->GetDocument() == pDocument;
    });
    return it == m_loops.rend() ? nullptr : *it;
}

bool CTqEventFilter::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (m_loops.empty())
        return false;
    CTqModalEventLoop* pLoop = GetNewestLoopOf(documentOf(pEvent));
    return pLoop && pLoop->eventFilter(pObject, pEvent);
}
