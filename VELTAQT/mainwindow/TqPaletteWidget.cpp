#include "TqPaletteWidget.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QTabBar>
#include <QTimer>

bool CTqPaletteWidget::sm_bInsideRestoreState = false;
bool CTqPaletteWidget::sm_bPaintedAfterRestore = true;

namespace {

bool IsSideArea(int area)
{
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

} // namespace

CTqPaletteWidget::CTqPaletteWidget(QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(pParent, flags)
{
    connect(this, &QDockWidget::dockLocationChanged, this,
            &CTqPaletteWidget::onDockLocationChanged);
    // The dock's own toggle only hides; closing goes through the close
    // handling, where a palette may refuse (the command window asks).
    QAction* pToggle = toggleViewAction();
    pToggle->disconnect();
    connect(pToggle, &QAction::triggered, this, &CTqPaletteWidget::onToggleViewAction);
    m_bPendingRelocation = !isVisible();
}

CTqPaletteWidget::~CTqPaletteWidget() = default;

void CTqPaletteWidget::SetInternalWidget(QWidget* pWidget)
{
    if (pWidget && m_pInternalWidget)
        return;
    QWidget* pOld = m_pInternalWidget;
    m_pInternalWidget = pWidget;
    setWidget(pWidget);
    // The panel belongs to whoever added it: once let go of, it must not
    // go with the palette.
    if (pOld && pOld != pWidget && pOld->parentWidget() == this)
        pOld->setParent(nullptr);
}

void CTqPaletteWidget::SetDockIcon(const QIcon& icon)
{
    // TODO(palettes): the vertical title bar shows the icon.
    m_dockIcon = icon;
}

QIcon CTqPaletteWidget::GetDockIcon() const
{
    return m_dockIcon;
}

bool CTqPaletteWidget::IsOnTop() const
{
    return !visibleRegion().isEmpty();
}

void CTqPaletteWidget::setMinimumSize(const QSize& size)
{
    m_recordedMinimumSize = size;
    QDockWidget::setMinimumSize(size);
}

void CTqPaletteWidget::setMinimumSize(int width, int height)
{
    setMinimumSize(QSize(width, height));
}

void CTqPaletteWidget::setMaximumSize(const QSize& size)
{
    m_recordedMaximumSize = size;
    QDockWidget::setMaximumSize(size);
}

void CTqPaletteWidget::setMaximumSize(int width, int height)
{
    setMaximumSize(QSize(width, height));
}

void CTqPaletteWidget::setVisible(bool bVisible)
{
    const bool bWasVisible = isVisible();
    QDockWidget::setVisible(bVisible);
    if (isVisible() == bWasVisible)
        return;
    if (bVisible) {
        if (m_bPendingRelocation)
            onDockLocationChanged(m_eDockArea);
    } else if (!m_bPendingRelocation) {
        // From the event loop: a palette shown again at once (a tab switch,
        // a restore) has not left its place.
        QTimer::singleShot(0, this, &CTqPaletteWidget::onCheckIfReallyInvisible);
    }
}

void CTqPaletteWidget::onCheckIfReallyInvisible()
{
    if (sm_bInsideRestoreState || isVisible() || m_bPendingRelocation)
        return;
    m_bPendingRelocation = true;
    // TODO(palettes): with the vertical title bar, the tab group hears that
    // the palette left it.
}

void CTqPaletteWidget::onDockLocationChanged(Qt::DockWidgetArea area)
{
    if (area == Qt::NoDockWidgetArea || sm_bInsideRestoreState)
        return;
    // TODO(palettes): with the vertical title bar, a palette arriving at a
    // side takes the side's group, auto-hide state and remembered width.
    if (isVisible())
        m_bPendingRelocation = false;
    if (!isFloating())
        m_eDockArea = area;
}

void CTqPaletteWidget::onToggleViewAction()
{
    QAction* pToggle = toggleViewAction();
    if (pToggle->isChecked()) {
        show();
        raise();
    } else if (!close()) {
        // Refused (the command window's question): the action still says
        // the palette is open.
        pToggle->setChecked(true);
    }
}

void CTqPaletteWidget::paintEvent(QPaintEvent* pEvent)
{
    QDockWidget::paintEvent(pEvent);
    sm_bPaintedAfterRestore = true;
}

QMainWindow* CTqPaletteWidget::MainWindow() const
{
    return qobject_cast<QMainWindow*>(parentWidget());
}

QList<CTqPaletteWidget*> CTqPaletteWidget::OtherPalettesIn(Qt::DockWidgetArea area) const
{
    QList<CTqPaletteWidget*> others;
    QMainWindow* pMainWindow = MainWindow();
    if (!pMainWindow)
        return others;
    for (CTqPaletteWidget* pPalette : pMainWindow->findChildren<CTqPaletteWidget*>()) {
        if (pPalette != this && pPalette->parentWidget() == pMainWindow
            && !pPalette->isFloating() && pPalette->isVisible()
            && pMainWindow->dockWidgetArea(pPalette) == area)
            others << pPalette;
    }
    return others;
}

void CTqPaletteWidget::tabify(Qt::DockWidgetArea area)
{
    const QList<CTqPaletteWidget*> others = OtherPalettesIn(area);
    if (others.isEmpty()) {
        emit tabified(false);
        return;
    }
    MainWindow()->tabifyDockWidget(others.front(), this);
    emit tabified(true);
    // The one palette that was alone in the area now has a group as well.
    if (others.size() == 1)
        emit others.front()->tabified(true);
}

void CTqPaletteWidget::saveState(DockWidgetData& data) const
{
    if (!m_pInternalWidget)
        return;
    QMainWindow* pMainWindow = MainWindow();
    if (!sm_bPaintedAfterRestore) {
        if (updatesEnabled()) {
            data = m_restoredData;
            return;
        }
        // The window does not paint: waiting for a paint would keep the
        // restored record for good and lose whatever changed since.
        if (QLayout* pLayout = pMainWindow ? pMainWindow->layout() : nullptr)
            pLayout->activate();
    }
    data.x = x();
    data.y = y();
    data.w = width();
    data.h = height();
    data.widW = m_pInternalWidget->width();
    data.widH = m_pInternalWidget->height();
    data.floating = isFloating();
    data.dockpos = pMainWindow ? static_cast<int>(pMainWindow->dockWidgetArea(
                                     const_cast<CTqPaletteWidget*>(this)))
                               : -1;
    data.isautohideenabled = getAutohideEnabled();
    data.visible = isVisible();
    data.ontop = !data.floating && IsOnTop();
    data.docktabindex = -1;
    if (!pMainWindow)
        return;
    // The main window's tab bars carry, as each tab's data, the dock widget
    // the tab stands for.
    const auto self = static_cast<quint64>(reinterpret_cast<quintptr>(this));
    for (QTabBar* pBar : pMainWindow->findChildren<QTabBar*>()) {
        for (int index = 0; index < pBar->count(); ++index) {
            if (pBar->tabData(index).toULongLong() == self) {
                data.docktabindex = index;
                data.ontop = index == pBar->currentIndex();
                return;
            }
        }
    }
}

void CTqPaletteWidget::restoreState(const DockWidgetData& data, bool bWillShow)
{
    if (!m_pInternalWidget)
        return;
    QMainWindow* pMainWindow = MainWindow();
    const int allowed = static_cast<int>(allowedAreas());
    const bool bAllowedArea = data.dockpos > 0 ? (data.dockpos & allowed) == data.dockpos
                                               : data.dockpos == 0 && allowed == 0;
    Qt::DockWidgetArea area =
        bAllowedArea ? static_cast<Qt::DockWidgetArea>(data.dockpos) : m_eDockArea;
    // A palette that never settled anywhere stays where the window has it.
    if (area == Qt::NoDockWidgetArea && pMainWindow)
        area = pMainWindow->dockWidgetArea(this);

    sm_bPaintedAfterRestore = false;
    m_restoredData = data;

    updateGeometry();
    m_eDockArea = data.floating ? Qt::NoDockWidgetArea : area;
    if (pMainWindow && area != Qt::NoDockWidgetArea)
        pMainWindow->addDockWidget(area, this);
    setFloating(data.floating);
    if (data.floating) {
        setGeometry(data.x, data.y, data.w, data.h);
    } else if (pMainWindow && area != Qt::NoDockWidgetArea) {
        // The window lays its docks out from its own record of their sizes;
        // the palette's own size would be overruled.
        const bool bSide = IsSideArea(area);
        const int extent = bSide ? data.w : data.h;
        if (extent > 0)
            pMainWindow->resizeDocks({this}, {extent}, bSide ? Qt::Horizontal : Qt::Vertical);
    }

    if ((isVisible() || bWillShow) && !data.floating)
        tabify(area);
    else
        emit tabified(false);
}
