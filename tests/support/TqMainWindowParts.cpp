#include "support/TqMainWindowParts.h"

#include <docwindows/TqWorkspaceImpl.h>
#include <mainwindow/TqMainWindowImpl.h>

QMdiArea* TqWorkspaceOf(QMainWindow* pWindow)
{
    auto* pMainWindow = dynamic_cast<CTqMainWindowImpl*>(pWindow);
    return pMainWindow ? pMainWindow->GetWorkspaceImpl() : nullptr;
}
