#include "TqEventFilter.h"

#include "TqApplication.h"
#include "commands/TqSendCommand.h"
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

void CTqEventFilter::Install()
{
    if (m_bInstalled)
        return;
    if (QCoreApplication* pApplication = QCoreApplication::instance()) {
        pApplication->installEventFilter(this);
        m_bInstalled = true;
    }
}

void CTqEventFilter::RegisterModalLoop(CTqModalEventLoop* pLoop)
{
    Install();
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

// The oldest posted expression runs as typed input of the drawing active
// now; an event that finds the queue empty (a command's end took the
// entry) does nothing.
void CTqEventFilter::RunPostedExpr()
{
    const OdResBufPtr pChain = CTqApplication::GetPostedExpr();
    if (pChain.isNull())
        return;
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
    TqSendCommand(true, ACTIVE_DOCUMENT(), &data, pChain);
}

bool CTqEventFilter::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kRunPostedExpression)) {
        RunPostedExpr();
        return true;
    }
    if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kExitRequest)) {
        // Whatever runs is cancelled first; the exit command asks about
        // unsaved drawings and may be cancelled itself.
        const CTqSystemServices::CTqExpressionParserData defaults;
        TqSendCommand(true, ACTIVE_DOCUMENT(), &defaults, TqResult::kCancel, TqResult::kCancel,
                      OdResBuf::kRtString, L"_EXIT", TqResult::kNone);
        return true;
    }
    if (m_loops.empty())
        return false;
    CTqModalEventLoop* pLoop = GetNewestLoopOf(documentOf(pEvent));
    return pLoop && pLoop->eventFilter(pObject, pEvent);
}
