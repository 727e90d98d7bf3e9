#include "TqWorkspaceImpl.h"

#include "TqDrawingTabCtrl.h"

// Stub bodies: the window-manager helper replaces this file.
CTqWorkspaceImpl::CTqWorkspaceImpl(QWidget* pParent) : QMdiArea(pParent)
{
    setObjectName(QStringLiteral("Workspace"));
}
CTqWorkspaceImpl::~CTqWorkspaceImpl() = default;
QMdiSubWindow* CTqWorkspaceImpl::AddWindow(CTqDocumentWindow*) { return nullptr; }
void CTqWorkspaceImpl::RemoveWindow(CTqDocumentWindow*) {}
void CTqWorkspaceImpl::SwitchDrawingTabVisibility() {}
void CTqWorkspaceImpl::ShowDocumentTabCtrl() {}
void CTqWorkspaceImpl::HideDocumentTabCtrl() {}
void CTqWorkspaceImpl::SetViewportMargins(int) {}
void CTqWorkspaceImpl::OnChangeFullScreenState(bool) {}
void CTqWorkspaceImpl::AdjustInplaceOLEControlBars(const QMargins&) {}
void CTqWorkspaceImpl::sysVarChanged(OdDbDatabase*, const OdString&) {}
bool CTqWorkspaceImpl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return QMdiArea::eventFilter(pWatched, pEvent);
}
void CTqWorkspaceImpl::resizeEvent(QResizeEvent* pEvent) { QMdiArea::resizeEvent(pEvent); }
