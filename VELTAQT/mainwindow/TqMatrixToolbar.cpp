#include "TqMatrixToolbar.h"

#include "TqMatrixToolbarWidget.h"
#include "TqToolMatrixColumn.h"

#include <kit/OdAlloc.h>

#include <QFrame>
#include <QStyleOptionToolBar>

// TODO(tool matrix core): the whole class; this stub only links.

CTqMatrixToolbar* CTqMatrixToolbar::Create(QWidget* pParent)
{
    return new CTqMatrixToolbar(pParent);
}

void* CTqMatrixToolbar::operator new(std::size_t size)
{
    return odrxAlloc(size);
}

void CTqMatrixToolbar::operator delete(void* p)
{
    odrxFree(p);
}

CTqMatrixToolbar::CTqMatrixToolbar(QWidget* pParent) : QWidget(pParent), CTqUIControl(nullptr, false)
{
    setObjectName(QStringLiteral("CTqMatrixToolbar"));
}

CTqMatrixToolbar::~CTqMatrixToolbar() = default;

bool CTqMatrixToolbar::InsertToolbar(CTqUIToolbarItem*, int) { return false; }
void CTqMatrixToolbar::RemoveToolbar(const CTqString&) {}
void CTqMatrixToolbar::RemoveToolbar(CTqMatrixToolbarWidget*) {}
void CTqMatrixToolbar::RemoveAll() {}
int CTqMatrixToolbar::GetIndexOf(const CTqString&) const { return -1; }
CTqMatrixToolbarWidget* CTqMatrixToolbar::GetMatrixTooBarWidget(const CTqString&) const { return nullptr; }
void CTqMatrixToolbar::InvalidateToolbar(const CTqString&) {}
void CTqMatrixToolbar::setToolbarVisible(const CTqString&, bool) {}
void CTqMatrixToolbar::UpdateToolbarsIndices() {}
void CTqMatrixToolbar::UpdateLayout() {}
void CTqMatrixToolbar::EnableLayout() {}
void CTqMatrixToolbar::Clear() {}
void CTqMatrixToolbar::DeleteLayout() {}
void CTqMatrixToolbar::allowOnlyExtendedView(bool) {}
void CTqMatrixToolbar::setSmallViewButtonEnabled(bool) {}
bool CTqMatrixToolbar::isSmallViewButtonEnabled() const { return false; }
bool CTqMatrixToolbar::IsTabified() const { return false; }
bool CTqMatrixToolbar::isAcceptingToolbars() const { return false; }
void CTqMatrixToolbar::AdjustSize() {}
int CTqMatrixToolbar::getSmallMinWidth() const { return 0; }
int CTqMatrixToolbar::getLargeMinWidth() const { return 0; }
void CTqMatrixToolbar::initStyleOption(QStyleOptionToolBar*) const {}
void CTqMatrixToolbar::DocumentCreated(CTqDocument*) {}
void CTqMatrixToolbar::DocumentToBeDestroyed(CTqDocument*) {}
void CTqMatrixToolbar::setSmallView(bool) {}
void CTqMatrixToolbar::toggleSmallView() {}
void CTqMatrixToolbar::onDockWidgetTabified(bool) {}
void CTqMatrixToolbar::onAutohideStateChanged(bool) {}
void CTqMatrixToolbar::onDockWidgetTopLevel(bool) {}
void CTqMatrixToolbar::visibilityChanged(bool) {}
void CTqMatrixToolbar::positionChanged(QPoint, QPoint) {}
void CTqMatrixToolbar::onDockLocationChanged(Qt::DockWidgetArea) {}
void CTqMatrixToolbar::OnContextMenuRequested(const QPoint&) {}
void CTqMatrixToolbar::paintEvent(QPaintEvent* pEvent) { QWidget::paintEvent(pEvent); }
void CTqMatrixToolbar::resizeEvent(QResizeEvent* pEvent) { QWidget::resizeEvent(pEvent); }
void CTqMatrixToolbar::showEvent(QShowEvent* pEvent) { QWidget::showEvent(pEvent); }
void CTqMatrixToolbar::hideEvent(QHideEvent* pEvent) { QWidget::hideEvent(pEvent); }
void CTqMatrixToolbar::InitializeLayout() {}
void CTqMatrixToolbar::PlaceEntry(CTqMatrixToolbarWidget*, int) {}
void CTqMatrixToolbar::LayoutExpandedMode(CTqMatrixToolbarWidget*, int) {}
void CTqMatrixToolbar::updateSwitchButton() {}
QWidget* CTqMatrixToolbar::DockWidget() const { return nullptr; }
int CTqMatrixToolbar::VisibleColumnCount() const { return 0; }
