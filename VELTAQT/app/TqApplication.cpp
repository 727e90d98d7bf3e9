#include "TqApplication.h"

#include "TqEventFilter.h"
#include "mainwindow/TqMainWindowImpl.h"
#include "settings/TqProfileManagerImpl.h"

#include <kernel/TqMainFrame.h>

#include <clocale>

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
}

CTqApplication::~CTqApplication()
{
    CTqProfileManagerImpl::SetApplicationSwitches(nullptr);
}

CTqMainWindowImpl* CTqApplication::GetMainFrameImpl()
{
    return qobject_cast<CTqMainWindowImpl*>(GetTqMainWindow());
}

void CTqApplication::SetMainFrameImpl(CTqMainWindowImpl* pMainWindow)
{
    SetTqMainWindow(pMainWindow);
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

CTqEventFilter* CTqApplication::GetTqEventFilter()
{
    static CTqEventFilter s_filter;
    return &s_filter;
}

CTqApplication* GetApp()
{
    return qobject_cast<CTqApplication*>(QCoreApplication::instance());
}
