#include "TqPostedExpressions.h"

#include <kernel/TqApplicationEventFilter.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqMainFrame.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <deque>

namespace {

std::deque<OdResBufPtr>& postedExprs()
{
    static std::deque<OdResBufPtr> s_queue;
    return s_queue;
}

// Whether the queue filled while no main window could take its event.
bool s_bPostedExprEventWaits = false;

// The turn of the oldest posted expression, for the main window; false
// while there is none to take it.
bool postRunPostedExprEvent()
{
    QWidget* pMainWindow = GetTqMainWindow();
    if (!pMainWindow)
        return false;
    // The turn is the filter's to take: it must be on the application first.
    if (CTqApplicationEventFilter* pFilter = GetTqApplicationEventFilter())
        pFilter->Install();
    QCoreApplication::postEvent(
        pMainWindow, new QEvent(static_cast<QEvent::Type>(CTqCustomEvent::kRunPostedExpression)));
    return true;
}

} // namespace

void CTqPostedExpressions::OnMainWindowRegistered()
{
    // Expressions queued before the window existed get their turn now.
    if (GetTqMainWindow() && s_bPostedExprEventWaits && !postedExprs().empty())
        s_bPostedExprEventWaits = !postRunPostedExprEvent();
}

void CTqPostedExpressions::Append(const OdResBufPtr& pChain)
{
    if (pChain.isNull())
        return;
    const bool bWasEmpty = postedExprs().empty();
    postedExprs().push_back(pChain);
    // One event per filling of the queue: each later entry runs as the
    // command before it ends.
    if (bWasEmpty)
        s_bPostedExprEventWaits = !postRunPostedExprEvent();
}

OdResBufPtr CTqPostedExpressions::Take()
{
    if (postedExprs().empty())
        return OdResBufPtr();
    OdResBufPtr pChain = postedExprs().front();
    postedExprs().pop_front();
    return pChain;
}

std::size_t CTqPostedExpressions::Count()
{
    return postedExprs().size();
}
