#include "TqMainWindowImpl.h"

#include "TqDockWidgetImpl.h"

// TODO(main window docks): the docks of the window.

CTqUIDockWidget* CTqMainWindowImpl::AddDockableWidget(CTqUIBaseView*, int, int, const CTqString&,
                                                      const CTqString&, int, int, int, int, int,
                                                      int, bool, bool, bool, const CTqString&)
{
    return nullptr;
}

QWidget* CTqMainWindowImpl::AddDockableWidget(QWidget*, int, int, const CTqString&,
                                              const CTqString&, int, int, int, int, int, int,
                                              bool, bool, bool, const CTqString&)
{
    return nullptr;
}

bool CTqMainWindowImpl::RemoveDockableWidget(CTqUIDockWidget*)
{
    return false;
}

bool CTqMainWindowImpl::RemoveDockableWidget(QWidget*)
{
    return false;
}

std::vector<CTqDockWidgetImpl*> CTqMainWindowImpl::GetDockWidgetList() const
{
    return {};
}

CTqDockWidgetImpl* CTqMainWindowImpl::GetDockWidget(QWidget*) const
{
    return nullptr;
}

CTqDockWidgetImpl* CTqMainWindowImpl::GetDockWidgetByInternalWidget(const QWidget*) const
{
    return nullptr;
}

int CTqMainWindowImpl::DockWidgetArea(CTqDockWidgetImpl*) const
{
    return 0;
}
