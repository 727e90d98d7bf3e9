#include "TqMainWindowImpl.h"

#include "TqStatusBarImpl.h"
#include "app/TqApplication.h"

CTqMainWindowImpl::CTqMainWindowImpl(QWidget* pParent)
    : QMainWindow(pParent), m_pStatusBar(new CTqStatusBarImpl(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setStatusBar(m_pStatusBar);
    CTqApplication::SetMainFrameImpl(this);
}

CTqMainWindowImpl::~CTqMainWindowImpl()
{
    if (CTqApplication::GetMainFrameImpl() == this)
        CTqApplication::SetMainFrameImpl(nullptr);
}
