#include "TqMainWindowImpl.h"

#include "TqDockWidgetImpl.h"
#include "TqDockWidgetMac.h"
#include "TqDockWidgetWin.h"
#include "customization/TqMainWindowLayout.h"
#include "docwindows/TqDocumentWindowManager.h"

#include <kernel/TqUtils.h>

#include <ui/TqUIBaseView.h>
#include <ui/TqUIDockWidget.h>

#include <QDockWidget>
#include <QIcon>

#include <algorithm>

namespace {

constexpr int kUnbounded = QWIDGETSIZE_MAX;

// Every descendant of the window of that kind, in Qt's child order.
template <typename Kind>
std::vector<CTqDockWidgetImpl*> DocksOfKind(const QObject* pWindow)
{
    std::vector<CTqDockWidgetImpl*> docks;
    for (Kind* pDock : pWindow->findChildren<Kind*>())
        docks.push_back(pDock);
    return docks;
}

} // namespace

bool CTqMainWindowImpl::IsTopLevelDocks() const
{
    // The document mode is fixed when the window is built.
    return m_pDocumentWindowManager && m_pDocumentWindowManager->IsTopLevelMode();
}

CTqUIDockWidget* CTqMainWindowImpl::AddDockableWidget(
    CTqUIBaseView* pView, int area, int allowedAreas, const CTqString& title,
    const CTqString& name, int minWidth, int minHeight, int maxWidth, int maxHeight, int width,
    int height, bool bVisible, bool bForceVisibleRestart, bool bVisibleOnNoDocument,
    const CTqString& iconPath)
{
    if (!pView)
        return nullptr;
    auto* pUIDock = new CTqUIDockWidget(area);
    QWidget* pDock = AddDockableWidget(
        qobject_cast<QWidget*>(pView->getHandle()), area, allowedAreas, title, name, minWidth,
        minHeight, maxWidth, maxHeight, width, height, bVisible, bForceVisibleRestart,
        bVisibleOnNoDocument, iconPath);
    pUIDock->setHandle(pDock);
    return pUIDock;
}

QWidget* CTqMainWindowImpl::AddDockableWidget(
    QWidget* pWidget, int area, int allowedAreas, const CTqString& title, const CTqString& name,
    int minWidth, int minHeight, int maxWidth, int maxHeight, int width, int height,
    bool bVisible, bool bForceVisibleRestart, bool bVisibleOnNoDocument,
    const CTqString& iconPath)
{
    minWidth = std::max(minWidth, 0);
    minHeight = std::max(minHeight, 0);
    if (maxWidth < 0)
        maxWidth = kUnbounded;
    if (maxHeight < 0)
        maxHeight = kUnbounded;
    const QString objectName = name.toQString();
    const QString iconFile = iconPath.toQString();

    // A panel added again under a dock's name goes into that dock, which
    // keeps its place, size and visibility. The names are compared as they
    // are: two docks whose names differ in case are two docks.
    const std::vector<CTqDockWidgetImpl*> docks = GetDockWidgetList();
    for (CTqDockWidgetImpl* pDock : docks) {
        QWidget* pDockWidget = pDock->GetQWidget();
        if (pDockWidget->objectName() != objectName)
            continue;
        pDock->SetInternalWidget(pWidget);
        pDockWidget->setWindowTitle(title.toQString());
        if (auto* pQtDock = qobject_cast<QDockWidget*>(pDockWidget))
            pQtDock->setAllowedAreas(static_cast<Qt::DockWidgetAreas>(allowedAreas));
        if (!iconFile.isEmpty())
            pDock->SetDockIcon(QIcon(iconFile));
        return pDockWidget;
    }
    if (!pWidget)
        return nullptr;

    // The palettes' menu lists them in the order they were made.
    const auto index = static_cast<uint>(docks.size());
    CTqDockWidgetImpl* pDock = nullptr;
    if (IsTopLevelDocks()) {
        auto* pWindow = new CTqDockWidgetMac(this);
        pWindow->setWindowFlags(Qt::Tool);
        pWindow->setWindowFlags(pWindow->windowFlags() | Qt::CustomizeWindowHint);
        pDock = pWindow;
    } else {
        pDock = new CTqDockWidgetWin(this);
    }
    QWidget* pDockWidget = pDock->GetQWidget();
    pDock->SetObjectName(name);
    pDockWidget->hide();
    pDock->SetForceVisibleRestart(bForceVisibleRestart);
    pDockWidget->setWindowTitle(title.toQString());
    if (!iconFile.isEmpty())
        pDock->SetDockIcon(QIcon(iconFile));
    pDock->SetVisibleOnNoDocument(bVisibleOnNoDocument);

    // The dock decides the panel's size, not the panel's own hints.
    pWidget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    pWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pDock->SetInternalWidget(pWidget);
    auto* pQtDock = qobject_cast<QDockWidget*>(pDockWidget);
    if (pQtDock)
        pQtDock->setAllowedAreas(static_cast<Qt::DockWidgetAreas>(allowedAreas));
    pDockWidget->setProperty("index", index);

    // A maximum is given in the pixels of a screen at scale 1; a minimum is
    // left as it is, so a panel never gets larger than it asked to be at
    // least. Unbounded stays unbounded.
    const double scale = CTqUtils::dpiFactor();
    if (scale > 1.0) {
        maxWidth = static_cast<int>(std::min<double>(maxWidth * scale, kUnbounded));
        maxHeight = static_cast<int>(std::min<double>(maxHeight * scale, kUnbounded));
    }
    pDock->setMinimumSize(minWidth, minHeight);
    pDock->setMaximumSize(maxWidth, maxHeight);
    if (pQtDock)
        addDockWidget(static_cast<Qt::DockWidgetArea>(area), pQtDock);
    pDockWidget->resize(width == -1 ? minWidth : width, height == -1 ? minHeight : height);

    // The stored layout with drawings knows where the user left the dock.
    CTqMainWindowLayout* pLayout = GetLayout(1);
    if (pLayout)
        pLayout->applyTo(this, CTqMainWindowLayout::kDocks, pDock);
    if (!pLayout || !pLayout->dockWidgetData(name))
        pDockWidget->setVisible(bVisible);
    return pDockWidget;
}

bool CTqMainWindowImpl::RemoveDockableWidget(CTqUIDockWidget* pDock)
{
    return pDock && RemoveDockableWidget(qobject_cast<QWidget*>(pDock->getHandle()));
}

bool CTqMainWindowImpl::RemoveDockableWidget(QWidget* pDockWidget)
{
    CTqDockWidgetImpl* pDock = GetDockWidget(pDockWidget);
    if (!pDock)
        return false;
    pDock->SetInternalWidget(nullptr);
    if (!IsTopLevelDocks())
        removeDockWidget(qobject_cast<QDockWidget*>(pDockWidget));
    pDockWidget->setParent(nullptr);
    return true;
}

std::vector<CTqDockWidgetImpl*> CTqMainWindowImpl::GetDockWidgetList() const
{
    if (IsTopLevelDocks())
        return DocksOfKind<CTqDockWidgetMac>(this);
    return DocksOfKind<CTqDockWidgetWin>(this);
}

std::vector<CTqMainFrame::CTqDock*> CTqMainWindowImpl::GetDocks() const
{
    const std::vector<CTqDockWidgetImpl*> docks = GetDockWidgetList();
    return std::vector<CTqDock*>(docks.begin(), docks.end());
}

CTqDockWidgetImpl* CTqMainWindowImpl::GetDockWidget(QWidget* pWidget) const
{
    if (IsTopLevelDocks())
        return qobject_cast<CTqDockWidgetMac*>(pWidget);
    return qobject_cast<CTqDockWidgetWin*>(pWidget);
}

CTqDockWidgetImpl* CTqMainWindowImpl::GetDockWidgetByInternalWidget(const QWidget* pPanel) const
{
    for (CTqDockWidgetImpl* pDock : GetDockWidgetList()) {
        if (pDock->GetInternalWidget() == pPanel)
            return pDock;
    }
    return nullptr;
}

int CTqMainWindowImpl::DockWidgetArea(CTqDockWidgetImpl* pDock) const
{
    auto* pQtDock = pDock ? qobject_cast<QDockWidget*>(pDock->GetQWidget()) : nullptr;
    if (!pQtDock || pQtDock->parentWidget() != this)
        return Qt::NoDockWidgetArea;
    return dockWidgetArea(pQtDock);
}
