#include "TqDockWidgetImpl.h"

#include <QWidget>

// TODO(dock wrappers): closing, keys and events shared by both kinds.

CTqDockWidgetImpl::~CTqDockWidgetImpl() = default;

void CTqDockWidgetImpl::SetObjectName(const CTqString& name)
{
    m_objectName = name.toQString().toLower();
    if (QWidget* pWidget = GetQWidget())
        pWidget->setObjectName(name.toQString());
}

void CTqDockWidgetImpl::onCloseEvent(QCloseEvent*) {}
void CTqDockWidgetImpl::onKeyPressEvent(QKeyEvent*) {}

bool CTqDockWidgetImpl::onEvent(QEvent*)
{
    return false;
}

void CTqDockWidgetImpl::OnVisibilityChanged(bool) {}
