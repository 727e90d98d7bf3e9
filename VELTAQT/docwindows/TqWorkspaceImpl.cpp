#include "TqWorkspaceImpl.h"

CTqWorkspaceImpl::CTqWorkspaceImpl(QWidget* pParent) : QMdiArea(pParent)
{
    setObjectName(QStringLiteral("Workspace"));
    setViewMode(QMdiArea::SubWindowView);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
