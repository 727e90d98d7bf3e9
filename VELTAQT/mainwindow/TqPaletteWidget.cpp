#include "TqPaletteWidget.h"

#include "DockWidgetResizeHandler.h"
#include "TqPaletteTitleBarWidget.h"
#include "TqQtWidgetGeometrySaveState.h"

#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QLayout>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>

bool CTqPaletteWidget::sm_bInsideRestoreState = false;
bool CTqPaletteWidget::sm_bPaintedAfterRestore = true;
int CTqPaletteWidget::sm_iWidthOnLeft = -1;
int CTqPaletteWidget::sm_iWidthOnRight = -1;

namespace {

constexpr int kTitleBarOnRight = 0x10;
constexpr int kSeparated = 0x60;
constexpr int kVerticalTitleBarFeatures = 15;
constexpr int kHorizontalTitleBarFeatures = 7;
constexpr int kFirstDarkTheme = 2;

bool IsSideArea(int area)
{
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

int RibbonTheme()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetRibbonTheme() : 0;
}

CTqPreferencesDisplay* DisplayPreferences()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pManager = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pManager ? pManager->ProfileGetCurrent() : nullptr;
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    return pPreferences ? pPreferences->Display() : nullptr;
}

int ShowDelay()
{
    CTqPreferencesDisplay* pDisplay = DisplayPreferences();
    return pDisplay ? pDisplay->GetDisplayPaletteShowDelay()
                    : CTqPaletteWidget::default_show_delay;
}

int HideDelay()
{
    CTqPreferencesDisplay* pDisplay = DisplayPreferences();
    return pDisplay ? pDisplay->GetDisplayPaletteHideDelay()
                    : CTqPaletteWidget::default_hide_delay;
}

bool HasAncestor(QObject* pObject, const QObject* pAncestor)
{
    for (QObject* p = pObject ? pObject->parent() : nullptr; p; p = p->parent()) {
        if (p == pAncestor)
            return true;
    }
    return false;
}

} // namespace

CTqPaletteWidget::CTqPaletteWidget(QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(pParent, flags)
{
    m_pOwnGeometry = new CTqQtWidgetGeometrySaveState(this);
    m_pOwnGeometry->setWidget(this);
    m_pContentGeometry = new CTqQtWidgetGeometrySaveState(this);
    m_pPlaceholder = new QWidget(this);
    m_pPlaceholder->setFixedWidth(0);
    m_pPlaceholder->hide();
    m_enterTimer.setSingleShot(true);
    m_leaveTimer.setSingleShot(true);
    connect(&m_enterTimer, &QTimer::timeout, this, &CTqPaletteWidget::onEnterTimeout);
    connect(&m_leaveTimer, &QTimer::timeout, this, &CTqPaletteWidget::onLeaveTimeout);
    connect(this, &QDockWidget::dockLocationChanged, this,
            &CTqPaletteWidget::onDockLocationChanged);
    connect(this, &QWidget::windowTitleChanged, this, &CTqPaletteWidget::onWindowTitleChanged);
    connect(this, &QDockWidget::topLevelChanged, this, &CTqPaletteWidget::onTopLevelChanged);
    // The dock's own toggle only hides; closing goes through the close
    // handling, where a palette may refuse (the command window asks).
    QAction* pToggle = toggleViewAction();
    pToggle->disconnect();
    connect(pToggle, &QAction::triggered, this, &CTqPaletteWidget::onToggleViewAction);
    m_bPendingRelocation = !isVisible();
    // Hover over the separated content, its popups and the main window's
    // own moves all arrive at other objects.
    qApp->installEventFilter(this);
}

CTqPaletteWidget::~CTqPaletteWidget()
{
    // The events of its own teardown are none of the palette's business.
    qApp->removeEventFilter(this);
    // A separated content belongs to the main window now; it goes with the
    // palette all the same, as it would have inside the dock.
    if (m_bSeparated && m_pInternalWidget)
        delete m_pInternalWidget.data();
}

void CTqPaletteWidget::SetInternalWidget(QWidget* pWidget)
{
    if (pWidget && m_pInternalWidget)
        return;
    if (!pWidget && m_bSeparated)
        separateOrJoinWidgets(false);
    QWidget* pOld = m_pInternalWidget;
    m_pInternalWidget = pWidget;
    setWidget(pWidget);
    if (pWidget) {
        m_pResizeHandler = new DockWidgetResizeHandler(this, pWidget);
        m_pContentGeometry->setWidget(pWidget);
    }
    // The panel belongs to whoever added it: once let go of, it must not
    // go with the palette.
    if (pOld && pOld != pWidget && pOld->parentWidget() == this)
        pOld->setParent(nullptr);
}

void CTqPaletteWidget::SetDockIcon(const QIcon& icon)
{
    m_bHasDockIcon = true;
    m_dockIcon = icon;
    if (m_pTitleBar)
        m_pTitleBar->setDockIcon(icon);
}

QIcon CTqPaletteWidget::GetDockIcon() const
{
    return m_pTitleBar ? m_pTitleBar->getDockIcon() : QIcon();
}

bool CTqPaletteWidget::IsOnTop() const
{
    if (m_bSeparated && m_pInternalWidget)
        return !m_pInternalWidget->visibleRegion().isEmpty();
    return !visibleRegion().isEmpty();
}

void CTqPaletteWidget::setMinimumSize(const QSize& size)
{
    m_recordedMinimumSize = size;
    m_pOwnGeometry->externalMinSizeUpdate(size);
    // While a size is forced the new limit waits for the give-back.
    if (!m_pOwnGeometry->isSaved())
        QDockWidget::setMinimumSize(size);
}

void CTqPaletteWidget::setMinimumSize(int width, int height)
{
    setMinimumSize(QSize(width, height));
}

void CTqPaletteWidget::setMaximumSize(const QSize& size)
{
    m_recordedMaximumSize = size;
    m_pOwnGeometry->externalMaxSizeUpdate(size);
    if (!m_pOwnGeometry->isSaved())
        QDockWidget::setMaximumSize(size);
}

void CTqPaletteWidget::setMaximumSize(int width, int height)
{
    setMaximumSize(QSize(width, height));
}

void CTqPaletteWidget::setVisible(bool bVisible)
{
    if (m_pTitleBar)
        m_pTitleBar->setAutohideButtonEnabled(!m_bNoDocMode);
    const bool bWasVisible = isVisible();
    QDockWidget::setVisible(bVisible);
    if (isVisible() == bWasVisible)
        return;
    if (m_bSeparated && m_pInternalWidget) {
        m_pInternalWidget->setVisible(bVisible);
        if (bVisible)
            m_pInternalWidget->raise();
    }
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
    if (m_pTitleBar)
        AnnounceLeaving(OtherPalettesIn(m_eDockArea));
}

void CTqPaletteWidget::AnnounceLeaving(const QList<CTqPaletteWidget*>& left)
{
    if (left.isEmpty())
        return;
    emit tabified(false);
    // The one palette left behind is a group no more.
    if (left.size() == 1)
        emit left.front()->tabified(false);
}

void CTqPaletteWidget::TakeSize(CTqPaletteWidget* pFrom)
{
    // The size is taken in the form the giver has it: collapsed, separated
    // or joined.
    if (pFrom->m_bAutohidden) {
        m_iContentWidth = pFrom->m_iContentWidth;
    } else if (pFrom->m_bSeparated && pFrom->m_pInternalWidget) {
        if (m_pInternalWidget)
            m_pInternalWidget->setFixedSize(pFrom->m_pInternalWidget->size());
    } else {
        m_pOwnGeometry->save();
        setFixedSize(pFrom->size());
        if (!m_pOwnGeometry->isWaitingForRestore())
            m_pOwnGeometry->restoreLater();
    }
}

int CTqPaletteWidget::ContentOrOwnWidth() const
{
    if (m_bAutohidden)
        return m_iContentWidth;
    if (m_bSeparated && m_pInternalWidget)
        return m_pInternalWidget->width();
    return width();
}

void CTqPaletteWidget::ApplyWidth(int width)
{
    if (m_bAutohidden) {
        m_iContentWidth = width;
    } else if (m_bSeparated && m_pInternalWidget) {
        m_pInternalWidget->setFixedWidth(width - this->width());
    } else {
        m_pOwnGeometry->save();
        setFixedWidth(width);
        if (!m_pOwnGeometry->isWaitingForRestore())
            m_pOwnGeometry->restoreLater();
    }
}

void CTqPaletteWidget::onDockLocationChanged(Qt::DockWidgetArea area)
{
    if (area == Qt::NoDockWidgetArea || sm_bInsideRestoreState)
        return;
    if (!isFloating()) {
        if (IsSideArea(area)) {
            if (m_pTitleBar) {
                if (titleBarWidget() != m_pTitleBar)
                    setTitleBarWidget(m_pTitleBar);
            } else {
                createVerticalTitlebar();
            }
        } else if (m_pHorizontalTitleBar) {
            if (titleBarWidget() != m_pHorizontalTitleBar)
                setTitleBarWidget(m_pHorizontalTitleBar);
        } else {
            separateOrJoinWidgets(false);
            createHorizontalTitlebar();
        }
    }
    if (!m_pTitleBar) {
        if (isVisible())
            m_bPendingRelocation = false;
        if (!isFloating())
            m_eDockArea = area;
        return;
    }
    SetExtraFeature(kTitleBarOnRight, area == Qt::RightDockWidgetArea);
    if (m_pResizeHandler)
        m_pResizeHandler->setIsDockedRight(area == Qt::RightDockWidgetArea);
    if (!isVisible()) {
        if (!isFloating())
            m_eDockArea = area;
        return;
    }
    if (area == m_eDockArea) {
        if (!m_bPendingRelocation)
            return;
        m_bPendingRelocation = false;
    }
    if (isFloating())
        return;

    // The group left behind closes up and hears of it.
    if (m_eDockArea != Qt::NoDockWidgetArea && m_eDockArea != area) {
        const QList<CTqPaletteWidget*> left = OtherPalettesIn(m_eDockArea);
        for (CTqPaletteWidget* pPalette : left) {
            if (pPalette->m_bAutohideEnabled)
                pPalette->hideNowAutohiddenContent();
        }
        AnnounceLeaving(left);
    }
    m_eDockArea = area;

    const QList<CTqPaletteWidget*> others = OtherPalettesIn(area);
    if (!others.isEmpty()) {
        // Joining a group: its auto-hide state, its size, its tabs.
        CTqPaletteWidget* pGroup = others.front();
        const int groupWidth = pGroup->ContentOrOwnWidth();
        applyAutohideState(pGroup->m_bAutohideEnabled);
        if (pGroup->m_bAutohideEnabled && pGroup->m_bAutohidden)
            hideNowAutohiddenContent();
        if (m_bAutohidden) {
            m_iContentWidth = groupWidth;
        } else if (m_bSeparated && m_pInternalWidget) {
            m_pInternalWidget->setFixedWidth(groupWidth);
        } else {
            m_pOwnGeometry->save();
            setFixedWidth(groupWidth);
            if (!m_pOwnGeometry->isWaitingForRestore())
                m_pOwnGeometry->restoreLater();
        }
        MainWindow()->tabifyDockWidget(pGroup, this);
        emit tabified(true);
        if (pGroup->m_bAutohideEnabled && !pGroup->m_bAutohidden) {
            pGroup->m_leaveTimer.stop();
            for (CTqPaletteWidget* pSibling : pGroup->tabSiblings())
                pSibling->m_leaveTimer.stop();
            hideOnTimerAutohiddenContent();
        }
        if (others.size() == 1)
            emit pGroup->tabified(true);
    } else {
        const bool bWasRelocating = m_bRelocating;
        m_bRelocating = true;
        if (m_bAutohideEnabled) {
            showNowAutohiddenContent();
            if (!m_bSeparated)
                separateOrJoinWidgets(true);
            hideOnTimerAutohiddenContent();
        }
        int remembered = -1;
        if (area == Qt::RightDockWidgetArea) {
            remembered = sm_iWidthOnRight >= 1 ? sm_iWidthOnRight : sm_iWidthOnLeft;
            if (sm_iWidthOnRight < 1 && sm_iWidthOnLeft >= 1)
                sm_iWidthOnRight = sm_iWidthOnLeft;
        } else if (area == Qt::LeftDockWidgetArea) {
            remembered = sm_iWidthOnLeft >= 1 ? sm_iWidthOnLeft : sm_iWidthOnRight;
            if (sm_iWidthOnLeft < 1 && sm_iWidthOnRight >= 1)
                sm_iWidthOnLeft = sm_iWidthOnRight;
        }
        if (remembered >= 1) {
            ApplyWidth(remembered);
        } else if (sm_iWidthOnLeft < 1 && sm_iWidthOnRight < 1) {
            // The first palette ever docked sets the width both sides start
            // from.
            sm_iWidthOnLeft = width() + (m_bSeparated && m_pInternalWidget
                                             ? m_pInternalWidget->width()
                                             : 0);
        }
        m_bRelocating = bWasRelocating;
    }
    adjustInternalWidgetGeometry();
    if (m_pInternalWidget)
        m_pInternalWidget->update();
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
    if (m_bEnablePinAfterPaint && !m_bNoDocMode) {
        m_bEnablePinAfterPaint = false;
        setAutohideButtonEnabled(true);
    }
    if (!IsSideDocked())
        return;
    QPainter painter(this);
    painter.setPen(FrameColour());
    painter.setBrush(Qt::NoBrush);
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (!m_bSeparated) {
        painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    } else if (m_eDockArea == Qt::RightDockWidgetArea) {
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
    } else {
        const int end = m_bAutohidden ? width() - 3 : right;
        painter.drawLine(0, 0, end, 0);
        painter.drawLine(0, 0, 0, bottom);
        painter.drawLine(0, bottom, end, bottom);
    }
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
    if (m_pTitleBar) {
        if (m_bSeparated) {
            data.w = width() + (m_bAutohidden ? m_iContentWidth : m_pInternalWidget->width());
            if (m_bAutohidden)
                data.widW = m_iContentWidth;
        } else if (m_bAutohidden) {
            // A floating palette collapsed in place: the record keeps the
            // open window, whose strip on the right sat further left.
            if (data.dockpos == Qt::RightDockWidgetArea || hasRightVerticalTitleBar())
                data.x -= m_iContentWidth;
            data.w = width() + m_iContentWidth;
            data.widW = m_iContentWidth;
        }
        data.isautohideenabled = m_bNoDocMode ? m_restoredData.isautohideenabled
                                              : m_bAutohideEnabled;
    }
    data.visible = isVisible();
    // Without a drawing the window shows fewer palettes and their tabs
    // regroup; a palette still where the layout put it keeps the tab and
    // the front place the layout gave it, for when drawings come back.
    if (m_bNoDocMode && data.floating == m_restoredData.floating
        && data.dockpos == m_restoredData.dockpos) {
        data.ontop = m_restoredData.ontop;
        data.docktabindex = m_restoredData.docktabindex;
        return;
    }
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

    reset();
    m_bNoDocMode = false;
    sm_bPaintedAfterRestore = false;
    m_restoredData = data;

    const bool bSideAllowed =
        allowed & (Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    if ((data.floating && bSideAllowed) || (!data.floating && IsSideArea(area))) {
        createVerticalTitlebar();
        SetExtraFeature(kTitleBarOnRight, area == Qt::RightDockWidgetArea);
        if (m_pResizeHandler)
            m_pResizeHandler->setIsDockedRight(area == Qt::RightDockWidgetArea);
    } else {
        createHorizontalTitlebar();
    }

    updateGeometry();
    m_eDockArea = data.floating ? Qt::NoDockWidgetArea : area;
    if (pMainWindow && area != Qt::NoDockWidgetArea)
        pMainWindow->addDockWidget(area, this);
    setFloating(data.floating);
    if (data.floating) {
        if (!m_pTitleBar)
            setTitleBarWidget(nullptr);
        setGeometry(data.x, data.y, data.w, data.h);
    } else if (pMainWindow && area != Qt::NoDockWidgetArea) {
        // The window lays its docks out from its own record of their sizes;
        // the palette's own size would be overruled.
        const bool bSide = IsSideArea(area);
        const int extent = bSide ? data.w : data.h;
        if (extent > 0)
            pMainWindow->resizeDocks({this}, {extent}, bSide ? Qt::Horizontal : Qt::Vertical);
    }

    const bool bShown = isVisible() || bWillShow;
    if (bShown && !data.floating)
        tabify(area);
    else
        emit tabified(false);

    if (!m_pTitleBar) {
        m_bAutohideEnabled = false;
        emit autohideStateChanged(false);
        return;
    }

    bool bAutohide = data.isautohideenabled;
    if (bShown && !data.floating) {
        // A palette joining an auto-hidden group hides with it.
        for (CTqPaletteWidget* pSibling : tabSiblings()) {
            if (pSibling->m_bAutohideEnabled) {
                bAutohide = true;
                break;
            }
        }
    }
    applyAutohideState(bAutohide);

    const int contentWidth = data.widW != 0 && data.widW <= data.w
                                 ? data.widW
                                 : data.w - (m_bSeparated ? width() : getTitleBarWidth());
    if (m_bSeparated) {
        // A restored auto-hide palette starts closed.
        const bool bWasAdjusting = m_bAdjusting;
        m_bAdjusting = true;
        m_bAutohidden = true;
        m_iContentWidth = contentWidth;
        m_pInternalWidget->setFixedWidth(0);
        update();
        m_pInternalWidget->update();
        if (data.ontop)
            RepaintOppositeSide();
        if (pMainWindow)
            pMainWindow->update();
        m_bAdjusting = bWasAdjusting;
    } else if (m_bAutohideEnabled && contentWidth > 0 && contentWidth < data.w) {
        // Floating: closed in place, the strip where the record has it.
        m_bAutohidden = true;
        m_iContentWidth = contentWidth;
        m_pOwnGeometry->save();
        m_pContentGeometry->save();
        m_pInternalWidget->setFixedWidth(0);
        setFixedWidth(data.w - contentWidth);
        if (isFloating() && hasRightVerticalTitleBar())
            move(x() + contentWidth, y());
    }

    if (!bShown)
        return;
    const QList<CTqPaletteWidget*> siblings = data.floating ? QList<CTqPaletteWidget*>()
                                                            : tabSiblings();
    if (data.ontop) {
        raise();
        if (data.floating)
            return;
        // The window lays the restored size out only later; until then the
        // palette still has the size it was added with, which its tab
        // siblings would take over and so pin the whole group to it.
        if (!m_bSeparated && !m_bAutohidden && data.w > 0 && data.h > 0)
            resize(data.w, data.h);
        if (!m_bAutohidden) {
            const int sideWidth =
                width() + (m_bSeparated ? m_pInternalWidget->width() : 0);
            (area == Qt::LeftDockWidgetArea ? sm_iWidthOnLeft : sm_iWidthOnRight) = sideWidth;
        }
        for (CTqPaletteWidget* pSibling : siblings)
            pSibling->TakeSize(this);
    } else if (!data.floating && !siblings.isEmpty()) {
        TakeSize(siblings.front());
    }
}

void CTqPaletteWidget::reset()
{
    separateOrJoinWidgets(false);
    if (m_pTitleBar || m_pHorizontalTitleBar)
        setTitleBarWidget(nullptr);
    delete m_pTitleBar;
    m_pTitleBar = nullptr;
    delete m_pHorizontalTitleBar;
    m_pHorizontalTitleBar = nullptr;
    m_eDockArea = Qt::NoDockWidgetArea;
    m_bAutohideEnabled = false;
    m_bBlockAutohiding = false;
    m_bAutohidden = false;
    m_bHovered = false;
    m_bAdjusting = false;
    m_bPendingRelocation = false;
    m_bHeldOpen = false;
    m_bNoDocMode = false;
    m_bMousePressed = false;
    m_bFloatDragPending = false;
    m_bRelocating = false;
    m_bSeparating = false;
    m_bEnablePinAfterPaint = false;
    m_bMovedWithMouse = false;
    m_iExtraFeatures = 0;
    m_enterTimer.stop();
    m_leaveTimer.stop();
    m_iContentWidth = 0;
    if (m_pResizeHandler)
        m_pResizeHandler->setEnabled(false);
    for (CTqQtWidgetGeometrySaveState* pGeometry : {m_pOwnGeometry, m_pContentGeometry}) {
        if (pGeometry->isSaved())
            pGeometry->restoreNowPurgeQueue();
    }
}

void CTqPaletteWidget::onTopLevelChanged(bool bTopLevel)
{
    if (sm_bInsideRestoreState || !bTopLevel)
        return;
    if (!m_pTitleBar) {
        if (m_bMousePressed) {
            m_bFloatDragPending = true;
        } else if (allowedAreas() & (Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)) {
            QTimer::singleShot(0, this, &CTqPaletteWidget::onUndockWidgetFromAboveBelow);
        } else {
            setTitleBarWidget(nullptr);
        }
        return;
    }
    if (m_eDockArea != Qt::NoDockWidgetArea) {
        const QList<CTqPaletteWidget*> left = OtherPalettesIn(m_eDockArea);
        for (CTqPaletteWidget* pPalette : left) {
            if (pPalette->m_bAutohideEnabled)
                pPalette->hideNowAutohiddenContent();
        }
        m_eDockArea = Qt::NoDockWidgetArea;
        AnnounceLeaving(left);
    }
    const bool bWasSeparated = m_bSeparated;
    separateOrJoinWidgets(false);
    if (m_pInternalWidget)
        m_pInternalWidget->update();
    if (!m_bMousePressed) {
        KeepOnScreen();
        return;
    }
    m_bFloatDragPending = true;
    if (bWasSeparated && hasRightVerticalTitleBar() && titleBarWidget()) {
        // The joined window grew to the left of the strip the user grabbed:
        // the drag goes on from the strip, not from inside the content.
        const QPoint cursor = mapFromGlobal(QCursor::pos());
        QMouseEvent release(QEvent::MouseButtonRelease, cursor, Qt::LeftButton,
                            QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
        QDockWidget::event(&release);
        const QPoint strip = titleBarWidget()->mapToParent(QPoint(getTitleBarWidth() / 2, 0));
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(strip.x(), cursor.y()), Qt::LeftButton,
                          QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
        QDockWidget::event(&press);
    }
}

void CTqPaletteWidget::onUndockWidgetFromAboveBelow()
{
    if (isFloating())
        setTitleBarWidget(nullptr);
    if (!isFloating() || !(allowedAreas() & (Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)))
        return;
    const int oldHeight = height();
    createVerticalTitlebar();
    resize(width(), oldHeight);
    if (x() < 0)
        move(0, y());
}

void CTqPaletteWidget::KeepOnScreen()
{
    QMainWindow* pMainWindow = MainWindow();
    if (!pMainWindow)
        return;
    if (pMainWindow->dockWidgetArea(this) == Qt::LeftDockWidgetArea) {
        if (x() < 0)
            move(0, y());
    } else if (x() + width() > pMainWindow->width()) {
        move(pMainWindow->width() - width(), y());
    }
}

// --- title bars --------------------------------------------------------

void CTqPaletteWidget::createVerticalTitlebar()
{
    if (m_pTitleBar)
        return;
    if (m_pHorizontalTitleBar) {
        if (titleBarWidget() == m_pHorizontalTitleBar)
            setTitleBarWidget(nullptr);
        delete m_pHorizontalTitleBar;
        m_pHorizontalTitleBar = nullptr;
    }
    m_pTitleBar = new CTqPaletteTitleBarWidget(this);
    m_pTitleBar->updateAutohideButtonState(m_bAutohideEnabled);
    setTitleBarWidget(m_pTitleBar);
    setFeatures(QDockWidget::DockWidgetFeatures(kVerticalTitleBarFeatures));
    if (m_bHasDockIcon)
        m_pTitleBar->setDockIcon(m_dockIcon);
    onWindowTitleChanged(windowTitle());
}

void CTqPaletteWidget::createHorizontalTitlebar()
{
    if (m_pHorizontalTitleBar)
        return;
    if (m_pTitleBar) {
        m_enterTimer.stop();
        m_leaveTimer.stop();
        m_bAutohideEnabled = false;
        m_pTitleBar->updateAutohideButtonState(false);
        emit autohideStateChanged(false);
        separateOrJoinWidgets(false);
        showNowAutohiddenContent();
        if (titleBarWidget() == m_pTitleBar)
            setTitleBarWidget(nullptr);
        delete m_pTitleBar;
        m_pTitleBar = nullptr;
        SetExtraFeature(kTitleBarOnRight, false);
    }

    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("CTqHorizontalTitlebarWidget"));
    pFrame->setFrameStyle(1);
    pFrame->setLineWidth(1);
    if (RibbonTheme() < kFirstDarkTheme) {
        pFrame->setStyleSheet(
            QStringLiteral("QFrame#CTqHorizontalTitlebarWidget {background-color:silver; color: "
                           "black; border: 1px solid gray; }"));
    } else {
        pFrame->setStyleSheet(
            QStringLiteral("QFrame#CTqHorizontalTitlebarWidget {background-color: %1; color: %2; "
                           "border: 1px solid black; border-bottom: 0px; }")
                .arg(CTqUtils::GetMosvaneColor(CTqUtils::kGradientEnd).name(),
                     CTqUtils::GetMosvaneColor(CTqUtils::kText).name()));
    }
    auto* pLabel = new QLabel(windowTitle(), pFrame);
    QFont labelFont = pLabel->font();
    labelFont.setWeight(75);
    pLabel->setFont(labelFont);

    auto* pFloat = new QPushButton(pFrame);
    pFloat->setFlat(true);
    pFloat->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton, nullptr, this));
    pFloat->setMaximumSize(16, 16);
    connect(pFloat, &QPushButton::clicked, this, &CTqPaletteWidget::toggleFloating);
    auto* pClose = new QPushButton(pFrame);
    pClose->setFlat(true);
    pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    pClose->setMaximumSize(16, 16);
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);

    auto* pLayout = new QHBoxLayout(pFrame);
    pLayout->setContentsMargins(3, 3, 3, 3);
    pLayout->addWidget(pLabel);
    pLayout->addStretch();
    pLayout->addWidget(pFloat);
    pLayout->addWidget(pClose);

    m_pHorizontalTitleBar = pFrame;
    // A floating palette from the top or bottom is a plain window.
    setTitleBarWidget(isFloating() ? nullptr : pFrame);
    if (isFloating())
        pFrame->hide();
    setFeatures(QDockWidget::DockWidgetFeatures(kHorizontalTitleBarFeatures));
    onWindowTitleChanged(windowTitle());
}

void CTqPaletteWidget::onWindowTitleChanged(const QString& title)
{
    if (m_pTitleBar) {
        m_pTitleBar->setWindowTitle(title);
    } else if (m_pHorizontalTitleBar) {
        if (auto* pLabel = m_pHorizontalTitleBar->findChild<QLabel*>())
            pLabel->setText(title);
    }
}

void CTqPaletteWidget::toggleFloating()
{
    if (!sm_bInsideRestoreState)
        setFloating(!isFloating());
}

bool CTqPaletteWidget::hasRightVerticalTitleBar() const
{
    return m_pTitleBar && (m_iExtraFeatures & kTitleBarOnRight);
}

int CTqPaletteWidget::getTitleBarWidth() const
{
    return m_pTitleBar ? m_pTitleBar->width() : 0;
}

int CTqPaletteWidget::getTitleBarHeight() const
{
    return m_pTitleBar ? m_pTitleBar->height() : 0;
}

void CTqPaletteWidget::SetExtraFeature(int flag, bool bOn)
{
    if (bOn)
        m_iExtraFeatures |= flag;
    else
        m_iExtraFeatures &= ~flag;
}

bool CTqPaletteWidget::IsSideDocked() const
{
    return !isFloating() && IsSideArea(m_eDockArea);
}

QColor CTqPaletteWidget::FrameColour() const
{
    return RibbonTheme() < kFirstDarkTheme ? QColor(137, 140, 149)
                                           : CTqUtils::GetMosvaneColor(CTqUtils::kFrame);
}

// --- auto-hide -----------------------------------------------------------

void CTqPaletteWidget::applyAutohideState(bool bOn)
{
    m_bAutohideEnabled = bOn;
    if (m_pTitleBar)
        m_pTitleBar->updateAutohideButtonState(bOn);
    emit autohideStateChanged(bOn);
    separateOrJoinWidgets(bOn && !isFloating());
}

void CTqPaletteWidget::setAutohideEnabled(bool bOn)
{
    applyAutohideState(bOn);
}

void CTqPaletteWidget::setAutohideButtonEnabled(bool bEnabled)
{
    if (m_pTitleBar)
        m_pTitleBar->setAutohideButtonEnabled(bEnabled);
}

void CTqPaletteWidget::setNoDocMode(bool bMode)
{
    m_bNoDocMode = bMode;
    setAutohideButtonEnabled(!bMode);
    if (!bMode)
        return;
    m_bAutohideEnabled = false;
    if (m_pTitleBar)
        m_pTitleBar->updateAutohideButtonState(false);
    emit autohideStateChanged(false);
    separateOrJoinWidgets(false);
    showNowAutohiddenContent();
}

QList<CTqPaletteWidget*> CTqPaletteWidget::tabSiblings() const
{
    QList<CTqPaletteWidget*> siblings;
    QMainWindow* pMainWindow = MainWindow();
    if (!pMainWindow)
        return siblings;
    for (QDockWidget* pDock :
         pMainWindow->tabifiedDockWidgets(const_cast<CTqPaletteWidget*>(this))) {
        auto* pPalette = qobject_cast<CTqPaletteWidget*>(pDock);
        if (pPalette && pPalette != this && !pPalette->isFloating() && pPalette->isVisible()
            && pPalette->hasVerticalTitleBar())
            siblings << pPalette;
    }
    return siblings;
}

void CTqPaletteWidget::separateOrJoinWidgets(bool bSeparate)
{
    if (bSeparate == m_bSeparated || !m_pInternalWidget || !m_pTitleBar)
        return;
    if (m_bAutohidden)
        showNowAutohiddenContent();
    const bool bWasSeparating = m_bSeparating;
    m_bSeparating = true;
    setAutohideButtonEnabled(false);
    QWidget* pContent = m_pInternalWidget;
    QWidget* pHost = parentWidget();

    if (bSeparate) {
        m_pOwnGeometry->save();
        m_pContentGeometry->save();
        int contentWidth = pContent->width();
        if (contentWidth == 0)
            contentWidth = width() - getTitleBarWidth() + 1;
        pContent->setFixedWidth(0);
        setFixedWidth(getTitleBarWidth());
        setWidget(m_pPlaceholder);
        if (QLayout* pLayout = pContent->layout())
            pLayout->setSizeConstraint(QLayout::SetNoConstraint);
        pContent->setParent(nullptr);
        if (pHost) {
            if (QLayout* pHostLayout = pHost->layout())
                pHostLayout->removeWidget(pContent);
            pContent->setParent(pHost);
            // QMainWindow places only its own kinds of children; the
            // content is placed by adjustInternalWidgetGeometry.
            if (QLayout* pHostLayout = pHost->layout();
                pHostLayout && !qobject_cast<QMainWindow*>(pHost))
                pHostLayout->addWidget(pContent);
        }
        pContent->setAutoFillBackground(true);
        pContent->setFixedSize(contentWidth, height());
        SetExtraFeature(kSeparated, true);
        QPalette colours = pContent->palette();
        const QColor window = palette().color(QPalette::Window);
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            colours.setBrush(static_cast<QPalette::ColorGroup>(group), QPalette::Window,
                             QBrush(window));
        pContent->setPalette(colours);
        if (m_pResizeHandler)
            m_pResizeHandler->setEnabled(true);
        if (isVisible()) {
            pContent->show();
            pContent->raise();
        }
        m_bSeparated = true;
        adjustInternalWidgetGeometry();
    } else {
        m_bSeparated = false;
        if (m_pResizeHandler)
            m_pResizeHandler->setEnabled(false);
        SetExtraFeature(kSeparated, false);
        pContent->setParent(nullptr);
        if (pHost && pHost->layout())
            pHost->layout()->removeWidget(pContent);
        pContent->setAutoFillBackground(false);
        if (QLayout* pLayout = pContent->layout())
            pLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
        const int contentWidth = pContent->width();
        pContent->setFixedWidth(0);
        setWidget(pContent);
        m_pPlaceholder->setParent(this);
        m_pPlaceholder->hide();
        setFixedWidth(contentWidth + width());
        pContent->setFixedWidth(contentWidth);
        pContent->show();
        // The fixed widths hold until the dock layout has taken them.
        m_pOwnGeometry->restoreLater();
        m_pContentGeometry->restoreLater();
    }
    m_bSeparating = bWasSeparating;
    m_bEnablePinAfterPaint = true;
    // From the event loop: a paint now would count as the first paint after
    // a restore that is still under way.
    update();
}

void CTqPaletteWidget::adjustInternalWidgetGeometry()
{
    if (!m_bSeparated || !m_pInternalWidget)
        return;
    QWidget* pContent = m_pInternalWidget;
    const int x = hasRightVerticalTitleBar() ? this->x() - pContent->width()
                                             : this->x() + width();
    pContent->move(x, y());
    pContent->setFixedHeight(height());
}

void CTqPaletteWidget::RepaintOppositeSide()
{
    QMainWindow* pMainWindow = MainWindow();
    if (!pMainWindow)
        return;
    const Qt::DockWidgetArea opposite = m_eDockArea == Qt::RightDockWidgetArea
                                            ? Qt::LeftDockWidgetArea
                                            : Qt::RightDockWidgetArea;
    for (CTqPaletteWidget* pPalette : pMainWindow->findChildren<CTqPaletteWidget*>()) {
        if (pPalette == this || pPalette->isFloating() || !pPalette->isVisible()
            || !pPalette->IsOnTop() || pMainWindow->dockWidgetArea(pPalette) != opposite)
            continue;
        pPalette->update();
        for (QWidget* pChild : pPalette->findChildren<QWidget*>())
            pChild->update();
    }
}

void CTqPaletteWidget::hideNowAutohiddenContent()
{
    if (!m_pTitleBar || !m_pInternalWidget || m_bAutohidden)
        return;
    const bool bWasAdjusting = m_bAdjusting;
    m_bAdjusting = true;
    m_bAutohidden = true;
    QWidget* pContent = m_pInternalWidget;
    if (m_bSeparated) {
        const bool bOnTop = IsOnTop();
        m_iContentWidth = pContent->width();
        pContent->setFixedWidth(0);
        update();
        pContent->update();
        if (bOnTop)
            RepaintOppositeSide();
        // TODO(document windows): the active drawing's window repaints as
        // well once it is reachable from here; it is a child of the main
        // window, which the repaint below covers on screen.
        if (QMainWindow* pMainWindow = MainWindow())
            pMainWindow->update();
    } else {
        m_iContentWidth = pContent->width();
        m_pOwnGeometry->save();
        m_pContentGeometry->save();
        pContent->setFixedWidth(0);
        setFixedWidth(width() - m_iContentWidth);
        // The strip on the right stays where it is on the screen.
        if (isFloating() && hasRightVerticalTitleBar())
            move(x() + m_iContentWidth, y());
    }
    m_bAdjusting = bWasAdjusting;
}

void CTqPaletteWidget::showNowAutohiddenContent()
{
    if (!m_pTitleBar || !m_bAutohidden || !m_pInternalWidget)
        return;
    const bool bWasAdjusting = m_bAdjusting;
    m_bAdjusting = true;
    m_bAutohidden = false;
    QWidget* pContent = m_pInternalWidget;
    if (m_bSeparated) {
        pContent->setFixedWidth(m_iContentWidth);
        adjustInternalWidgetGeometry();
        update();
    } else {
        setFixedWidth(width() + m_iContentWidth);
        pContent->setFixedWidth(m_iContentWidth);
        if (isFloating() && hasRightVerticalTitleBar())
            move(x() - m_iContentWidth, y());
        m_pOwnGeometry->restoreLater();
        m_pContentGeometry->restoreLater();
    }
    m_bAdjusting = bWasAdjusting;
}

void CTqPaletteWidget::showOnTimerAutohiddenContent()
{
    if (!m_bAutohideEnabled)
        return;
    m_leaveTimer.stop();
    m_enterTimer.stop();
    m_enterTimer.setInterval(ShowDelay());
    m_enterTimer.start();
}

void CTqPaletteWidget::hideOnTimerAutohiddenContent()
{
    if (!m_bAutohideEnabled || m_bBlockAutohiding)
        return;
    m_enterTimer.stop();
    m_leaveTimer.stop();
    m_leaveTimer.setInterval(HideDelay());
    m_leaveTimer.start();
}

void CTqPaletteWidget::onEnterTimeout()
{
    m_enterTimer.stop();
    if (sm_bInsideRestoreState || !m_bAutohideEnabled)
        return;
    showNowAutohiddenContent();
    if (isFloating())
        return;
    for (CTqPaletteWidget* pSibling : tabSiblings())
        pSibling->showNowAutohiddenContent();
    if (m_pInternalWidget && m_bSeparated) {
        m_pInternalWidget->show();
        m_pInternalWidget->raise();
    }
}

void CTqPaletteWidget::onLeaveTimeout()
{
    m_leaveTimer.stop();
    if (sm_bInsideRestoreState || !m_bAutohideEnabled)
        return;
    if (isFloating()) {
        if (!m_bMovedWithMouse)
            hideNowAutohiddenContent();
        return;
    }
    const QList<CTqPaletteWidget*> siblings = tabSiblings();
    // One open member keeps the whole group open.
    for (CTqPaletteWidget* pSibling : siblings) {
        if (pSibling->m_bHovered || pSibling->m_bBlockAutohiding
            || pSibling->m_leaveTimer.isActive())
            return;
    }
    hideNowAutohiddenContent();
    for (CTqPaletteWidget* pSibling : siblings)
        pSibling->hideNowAutohiddenContent();
}

// --- events ----------------------------------------------------------------

bool CTqPaletteWidget::HoverFilter(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    QWidget* pContent = m_pInternalWidget;
    if (m_pTitleBar && (pObject == this || (pContent && pObject == pContent))) {
        if (type == QEvent::Enter) {
            m_bHovered = true;
            m_bHeldOpen = false;
            showOnTimerAutohiddenContent();
            return true;
        }
        if (type == QEvent::Leave) {
            if (!m_bHeldOpen) {
                m_bHovered = false;
                m_bHeldOpen = false;
                hideOnTimerAutohiddenContent();
            }
            return true;
        }
    }
    if (m_pTitleBar && type == QEvent::MouseButtonRelease && m_bMovedWithMouse) {
        m_bMovedWithMouse = false;
        hideOnTimerAutohiddenContent();
        return true;
    }
    if (!pContent || (!m_leaveTimer.isActive() && !m_bHovered))
        return false;
    if (qobject_cast<QListView*>(pObject) && HasAncestor(pObject, pContent)) {
        // A completer list of the content holds the palette open while it
        // has the focus.
        if (!m_bHeldOpen && type == QEvent::FocusIn) {
            m_bHovered = m_bHeldOpen = true;
            showOnTimerAutohiddenContent();
        } else if (m_bHeldOpen && type == QEvent::FocusOut) {
            m_bHovered = m_bHeldOpen = false;
            hideOnTimerAutohiddenContent();
        }
        return true;
    }
    if (auto* pMenu = qobject_cast<QMenu*>(pObject); pMenu && HasAncestor(pMenu, pContent)) {
        if (!m_bHeldOpen && type == QEvent::Show) {
            m_bHovered = m_bHeldOpen = true;
            showOnTimerAutohiddenContent();
        } else if (m_bHeldOpen && type == QEvent::Hide
                   && !qobject_cast<QMenu*>(pMenu->parentWidget())) {
            // Closing a submenu leaves its top menu open.
            m_bHovered = m_bHeldOpen = false;
            hideOnTimerAutohiddenContent();
        }
        return true;
    }
    return false;
}

bool CTqPaletteWidget::eventFilter(QObject* pObject, QEvent* pEvent)
{
    HoverFilter(pObject, pEvent);
    if (pObject == this || (pObject && pObject == titleBarWidget())) {
        if (pEvent->type() == QEvent::MouseButtonPress) {
            m_bMousePressed = true;
        } else if (pEvent->type() == QEvent::MouseButtonRelease) {
            m_bMousePressed = false;
            if (m_bFloatDragPending) {
                m_bFloatDragPending = false;
                if (!m_pTitleBar)
                    QTimer::singleShot(0, this, &CTqPaletteWidget::onUndockWidgetFromAboveBelow);
                else
                    KeepOnScreen();
            }
        }
    }
    if (!m_pTitleBar || m_bSeparating)
        return QDockWidget::eventFilter(pObject, pEvent);
    QWidget* pContent = m_pInternalWidget;
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::Resize && m_bSeparated && !m_bAdjusting && !m_bAutohidden
        && (pObject == this || (pContent && pObject == pContent))) {
        auto* pResize = static_cast<QResizeEvent*>(pEvent);
        QSize size = pResize->size();
        adjustNewSize(pObject, size, false);
        if (size != pResize->size())
            return true;
    }
    if (type == QEvent::Resize && !m_bRelocating && !m_pSizePropagator && !sm_bInsideRestoreState
        && ((pObject == this && !m_bSeparated) || (pContent && pObject == pContent && m_bSeparated))
        && isVisible() && !isFloating() && !m_bAdjusting && !m_bAutohidden && IsOnTop())
        PropagateSize(static_cast<QResizeEvent*>(pEvent)->size());
    if ((type == QEvent::Move || type == QEvent::Resize) && m_bSeparated
        && pObject == parentWidget())
        adjustInternalWidgetGeometry();
    if (type == QEvent::Paint && pContent && pObject == pContent && m_bSeparated
        && IsSideDocked()) {
        if (m_bPaintingContent)
            return false;
        // Let the content paint first, then draw the grip and the frame on
        // top of it.
        m_bPaintingContent = true;
        QApplication::sendEvent(pContent, pEvent);
        m_bPaintingContent = false;
        PaintSeparatedContent();
        return true;
    }
    return QDockWidget::eventFilter(pObject, pEvent);
}

void CTqPaletteWidget::PaintSeparatedContent()
{
    QWidget* pContent = m_pInternalWidget;
    QWidget* pHost = parentWidget();
    if (!pContent || !pHost)
        return;
    QPainter painter(pContent);
    const int extent = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, pHost);
    const bool bLeft = m_eDockArea == Qt::LeftDockWidgetArea;
    const int w = pContent->width();
    const int h = pContent->height();
    const QRect grip = bLeft ? QRect(w - extent, 0, extent, h) : QRect(0, 0, extent, h);
    QStyleOption option;
    option.rect = grip;
    option.palette = pHost->palette();
    option.state = pHost->isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    style()->drawPrimitive(QStyle::PE_IndicatorDockWidgetResizeHandle, &option, &painter, pHost);
    painter.setPen(FrameColour());
    if (bLeft) {
        painter.drawLine(0, 0, grip.left(), 0);
        painter.drawLine(0, h - 1, grip.left(), h - 1);
        painter.drawLine(grip.left(), 0, grip.left(), h - 1);
    } else {
        painter.drawLine(grip.right(), 0, w - 1, 0);
        painter.drawLine(grip.right(), h - 1, w - 1, h - 1);
        painter.drawLine(grip.right(), 0, grip.right(), h - 1);
    }
}

void CTqPaletteWidget::moveEvent(QMoveEvent* pEvent)
{
    if (m_bAutohideEnabled && (QGuiApplication::mouseButtons() & Qt::LeftButton))
        m_bMovedWithMouse = true;
    QDockWidget::moveEvent(pEvent);
    adjustInternalWidgetGeometry();
}

void CTqPaletteWidget::resizeEvent(QResizeEvent* pEvent)
{
    QDockWidget::resizeEvent(pEvent);
    adjustInternalWidgetGeometry();
}

void CTqPaletteWidget::adjustNewSize(QObject* pSource, QSize& size, bool bForce)
{
    if (!m_bSeparated || !m_pInternalWidget)
        return;
    const QSize given = size;
    int w = size.width();
    int h = size.height();
    const bool bFromContent = pSource == m_pInternalWidget;
    if (!bFromContent) {
        if (m_pOwnGeometry->isSaved())
            m_pOwnGeometry->adjustHeight(h);
    } else {
        w += getTitleBarWidth();
        if (m_pOwnGeometry->isSaved()) {
            m_pOwnGeometry->adjustWidth(w);
            m_pOwnGeometry->adjustHeight(h);
        }
    }
    if (!isFloating()) {
        for (CTqPaletteWidget* pSibling : tabSiblings()) {
            if (!pSibling->m_bSeparated || !pSibling->m_pOwnGeometry->isSaved())
                continue;
            pSibling->m_pOwnGeometry->adjustHeight(h);
            if (bFromContent)
                pSibling->m_pOwnGeometry->adjustWidth(w);
        }
    }
    if (bFromContent) {
        w -= getTitleBarWidth();
        if (bForce) {
            m_pInternalWidget->setFixedWidth(w);
        } else if (w != given.width()) {
            m_pInternalWidget->setFixedWidth(w);
            if (h == given.height()) {
                size = QSize(w, h);
                return;
            }
        } else if (h == given.height()) {
            size = QSize(w, h);
            return;
        }
    } else if (h == given.height() && !bForce) {
        size = QSize(w, h);
        return;
    }
    resize(width(), h);
    size = QSize(w, h);
}

void CTqPaletteWidget::resetRememberedWidths()
{
    sm_iWidthOnLeft = -1;
    sm_iWidthOnRight = -1;
}

void CTqPaletteWidget::PropagateSize(const QSize& size)
{
    CTqPaletteWidget* pWas = m_pSizePropagator;
    m_pSizePropagator = this;
    const int sideWidth = m_bSeparated ? size.width() + width() : size.width();
    (m_eDockArea == Qt::LeftDockWidgetArea ? sm_iWidthOnLeft : sm_iWidthOnRight) = sideWidth;
    // A tab group keeps one size.
    for (CTqPaletteWidget* pSibling : tabSiblings()) {
        if (m_bSeparated) {
            if (pSibling->m_pInternalWidget)
                pSibling->m_pInternalWidget->setFixedSize(size);
        } else {
            pSibling->m_pOwnGeometry->save();
            pSibling->setFixedSize(size);
            if (!pSibling->m_pOwnGeometry->isWaitingForRestore())
                pSibling->m_pOwnGeometry->restoreLater();
        }
    }
    m_pSizePropagator = pWas;
}
