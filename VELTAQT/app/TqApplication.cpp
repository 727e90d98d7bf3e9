#include "TqApplication.h"

#include "mainwindow/TqMainWindowImpl.h"

#include <QPointer>

#include <clocale>

namespace {

// Turns null by itself when the window is destroyed without unregistering.
QPointer<CTqMainWindowImpl> s_pMainWindow;

} // namespace

CTqApplication::CTqApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_switches(argc, argv, QStringList())
{
    // Numbers are read and written the same way whatever the user's locale;
    // characters use a Unicode locale so wide conversions never fail.
    std::setlocale(LC_NUMERIC, "POSIX");
    std::setlocale(LC_CTYPE, "C.UTF-8");
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
}

CTqApplication::~CTqApplication() = default;

CTqMainWindowImpl* CTqApplication::GetMainFrameImpl()
{
    return s_pMainWindow.data();
}

void CTqApplication::SetMainFrameImpl(CTqMainWindowImpl* pMainWindow)
{
    s_pMainWindow = pMainWindow;
}

CTqApplication* GetApp()
{
    return qobject_cast<CTqApplication*>(QCoreApplication::instance());
}

OdResBufPtr CTqApplication::GetPostedExpr()
{
    return OdResBufPtr();
}
