#include "TqApplication.h"

#include "TqEventFilter.h"
#include "mainwindow/TqMainWindowImpl.h"
#include "settings/TqProfileManagerImpl.h"

#include <kernel/TqCustomEvent.h>
#include <kernel/TqMainFrame.h>

#include <QTranslator>
#include <QWidget>

#include <clocale>
#include <deque>

CTqApplication::CTqApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_switches(argc, argv, QStringList())
{
    // Numbers are read and written the same way whatever the user's locale;
    // characters use a Unicode locale so wide conversions never fail.
    std::setlocale(LC_NUMERIC, "POSIX");
    std::setlocale(LC_CTYPE, "C.UTF-8");
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    CTqProfileManagerImpl::SetApplicationSwitches(&m_switches);
    // The program's own events go through the application's filter.
    GetTqEventFilter()->Install();
}

CTqApplication::~CTqApplication()
{
    CTqProfileManagerImpl::SetApplicationSwitches(nullptr);
}

CTqMainWindowImpl* CTqApplication::GetMainFrameImpl()
{
    return qobject_cast<CTqMainWindowImpl*>(GetTqMainWindow());
}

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
    CTqApplication::GetTqEventFilter()->Install();
    QCoreApplication::postEvent(
        pMainWindow, new QEvent(static_cast<QEvent::Type>(CTqCustomEvent::kRunPostedExpression)));
    return true;
}

} // namespace

void CTqApplication::SetMainFrameImpl(CTqMainWindowImpl* pMainWindow)
{
    SetTqMainWindow(pMainWindow);
    // Expressions queued before the window existed get their turn now.
    if (pMainWindow && s_bPostedExprEventWaits && !postedExprs().empty())
        s_bPostedExprEventWaits = !postRunPostedExprEvent();
}

void CTqApplication::AppendPostedExpr(const OdResBufPtr& pChain)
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

OdResBufPtr CTqApplication::GetPostedExpr()
{
    if (postedExprs().empty())
        return OdResBufPtr();
    OdResBufPtr pChain = postedExprs().front();
    postedExprs().pop_front();
    return pChain;
}

size_t CTqApplication::GetPostedExprCount()
{
    return postedExprs().size();
}

CTqMainFrame* CTqApplication::GetMainFrame()
{
    return GetMainFrameImpl();
}

void CTqApplication::Startup(const QStringList& drawingFiles)
{
    GetStartupRequests().push_back(drawingFiles);
}

std::vector<QStringList>& CTqApplication::GetStartupRequests()
{
    static std::vector<QStringList> s_requests;
    return s_requests;
}

namespace {

std::vector<QTranslator*>& installedTranslators()
{
    static std::vector<QTranslator*> s_translators;
    return s_translators;
}

} // namespace

void CTqApplication::SetTranslators(const std::vector<QTranslator*>& translators)
{
    std::vector<QTranslator*>& installed = installedTranslators();
    for (QTranslator* pTranslator : installed) {
        QCoreApplication::removeTranslator(pTranslator);
        delete pTranslator;
    }
    installed = translators;
    for (QTranslator* pTranslator : installed)
        QCoreApplication::installTranslator(pTranslator);
}

const std::vector<QTranslator*>& CTqApplication::GetTranslators()
{
    return installedTranslators();
}

CTqEventFilter* CTqApplication::GetTqEventFilter()
{
    static CTqEventFilter s_filter;
    return &s_filter;
}

CTqApplication* GetApp()
{
    return qobject_cast<CTqApplication*>(QCoreApplication::instance());
}
