#include "TqMainWindowImpl.h"

#include "app/TqApplication.h"

CTqMainWindowImpl::CTqMainWindowImpl(QWidget* pParent) : QMainWindow(pParent)
{
    setObjectName(QStringLiteral("MainWindow"));
    CTqApplication::SetMainFrameImpl(this);
}

CTqMainWindowImpl::~CTqMainWindowImpl()
{
    if (CTqApplication::GetMainFrameImpl() == this)
        CTqApplication::SetMainFrameImpl(nullptr);
}
