#include "TqMatrixToolbar.h"

#include "TqDockWidgetImpl.h"
#include "TqMacStyleMatrixToolbar.h"
#include "TqMainWindowImpl.h"
#include "TqMatrixToolbarWidget.h"
#include "TqPaletteWidget.h"
#include "TqToolBarImpl.h"
#include "TqToolBarWidget.h"
#include "TqToolBarsImpl.h"
#include "TqToolMatrixColumn.h"
#include "docwindows/TqDocumentWindowManager.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesMatrixToolbar.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUtils.h>

#include <kit/OdAlloc.h>

#include <QDebug>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kIconArrowLeft = 82;
constexpr int kIconArrowRight = 83;
constexpr int kFirstDarkTheme = 2;
constexpr int kUnbounded = 16777215;

CTqPreferencesMatrixToolbar* MatrixPreferences()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    return pPreferences ? pPreferences->MatrixToolbar() : nullptr;
}

bool IsSystemTopLevelMode()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return pSystem && pSystem->GetTopLevelMode();
}

// The scroll area's palette, one for every tool matrix: see-through on the
// light look, the scheme's background on the dark one. Made on first use.
const QPalette& SharedPalette()
{
    static const QPalette palette = [] {
        QPalette made;
        CTqSystemServices* pServices = GetTqSystemServices();
        const bool bDark = pServices && pServices->GetRibbonTheme() >= kFirstDarkTheme;
        made.setColor(QPalette::Window,
                      bDark ? CTqUtils::GetMosvaneColor(2) : QColor(255, 255, 255, 0));
        return made;
    }();
    return palette;
}

int ToolbarIconEdge()
{
    return CTqUtils::GetToolbarsIconSize();
}

// The width a tool button of the toolbar icon size asks for.
int ToolButtonWidth(QToolButton::ToolButtonPopupMode mode)
{
    QToolButton button;
    const int edge = ToolbarIconEdge();
    button.setIconSize(QSize(edge, edge));
    button.setPopupMode(mode);
    return button.sizeHint().width();
}

} // namespace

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
    setWindowTitle(tr("Tool Matrix"));

    QPalette own = palette();
    own.setBrush(QPalette::Base, own.window());
    setPalette(own);
    setAutoFillBackground(true);
    setStyle(CTqMacStyleMatrixToolbar::GetInstance());

    m_pSeparator = new QFrame;
    m_pSeparator->setFrameShape(QFrame::HLine);
    m_pSeparator->setFrameShadow(QFrame::Raised);
    m_pSeparator->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    m_pSwitchButton = new QToolButton;
    m_pSwitchButton->setObjectName(QStringLiteral("MatrixToolbarSwitch"));
    m_pSwitchButton->setStyle(CTqMacStyleMatrixToolbar::GetInstance());
    m_pSwitchButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSwitchButton->setIconSize(QSize(42, 15));
    m_pSwitchButton->setAutoRaise(true);
    connect(m_pSwitchButton, &QToolButton::clicked, this, &CTqMatrixToolbar::toggleSmallView);

    m_pDropIndicator = new QFrame;
    m_pDropIndicator->setFrameStyle(QFrame::HLine);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &CTqMatrixToolbar::OnContextMenuRequested);

    CTqPreferencesMatrixToolbar* pPreferences = MatrixPreferences();
    const bool bExtended = pPreferences ? pPreferences->GetExtendedView() : true;
    m_nPreferredColumnCount = pPreferences ? static_cast<int>(pPreferences->GetPreferredColumnCount()) : 1;
    m_bSmallView = !bExtended;

    InitializeLayout();

    m_bSmallView = !bExtended && !m_bSmallViewForbidden;
    m_bRememberedSmallView = m_bSmallView;
    m_bAdjustingSize = false;
    m_bLayoutEnabled = false;

    // The first and the last drawing switch the placing of entries on and
    // off.
    ListenToDocuments();
}

CTqMatrixToolbar::~CTqMatrixToolbar()
{
    if (CTqPreferencesMatrixToolbar* pPreferences = MatrixPreferences()) {
        pPreferences->SetExtendedView(!m_bSmallView);
        pPreferences->SetPreferredColumnCount(
            static_cast<unsigned int>(std::max(m_nPreferredColumnCount, 0)));
    }
    StopListeningToDocuments();
    // Entries taken out of the view have no parent, and the extra columns of
    // a docked small view belong to the main window: neither would go with
    // the tool matrix's children.
    m_bLayoutEnabled = false;
    for (CTqToolMatrixColumn* pColumn : m_columns) {
        pColumn->Clear();
        pColumn->SetMatrixToolbar(nullptr);
        if (!isAncestorOf(pColumn))
            pColumn->deleteLater();
    }
    m_columns.clear();
    for (CTqMatrixToolbarWidget* pEntry : m_entries)
        delete pEntry;
    m_entries.clear();
    delete m_pDropIndicator;
}

// --- entries

bool CTqMatrixToolbar::InsertToolbar(CTqUIToolbarItem* pItem, int index)
{
    if (!pItem)
        return false;
    const int existing = GetIndexOf(pItem->GetUID());

    if (CTqToolBarsImpl* pToolBars = tqToolBarsImpl()) {
        CTqToolBarImpl* pToolBar = pToolBars->Find(pItem->GetObjectName());
        CTqToolBarWidget* pWidget = pToolBar ? pToolBar->GetWidget() : nullptr;
        if (!pItem->IsInMatrixToolbar() && pWidget && pWidget->isVisible())
            pToolBars->SetVisibleImpl(pItem, false, 0);
    }
    pItem->SetInMatrixToolbar(true);
    pItem->SetMatrixToolbarIndex(index);
    if (existing != -1)
        return false;

    auto* pEntry = new CTqMatrixToolbarWidget(false, nullptr);
    pEntry->setToolbarItem(pItem);

    const int size = static_cast<int>(m_entries.size());
    if (index < 0) {
        m_entries.push_back(pEntry);
        index = size;
    } else if (index < size) {
        if (m_entries[index])
            m_entries.insert(m_entries.begin() + index, pEntry);
        else
            m_entries[index] = pEntry;
    } else {
        m_entries.resize(index, nullptr);
        m_entries.push_back(pEntry);
    }

    pItem->SetMatrixToolbarIndex(index);
    pEntry->setParent(this);
    PlaceEntry(pEntry, index);
    return true;
}

void CTqMatrixToolbar::RemoveToolbar(const CTqString& uid)
{
    const int index = GetIndexOf(uid);
    if (index != -1)
        RemoveToolbar(m_entries[index]);
}

void CTqMatrixToolbar::RemoveToolbar(CTqMatrixToolbarWidget* pEntry)
{
    if (!pEntry)
        return;
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), pEntry), m_entries.end());
    if (m_bSmallView) {
        const auto found = std::find_if(m_columns.begin(), m_columns.end(),
                                        [pEntry](CTqToolMatrixColumn* pColumn) {
                                            return pColumn->Has(pEntry);
                                        });
        if (found != m_columns.end()) {
            CTqToolMatrixColumn* pColumn = *found;
            pColumn->Remove(pEntry);
            if (pColumn->IsEmpty() && m_columns.size() > 1)
                RemoveColumn(pColumn);
        }
    } else if (m_pExpandedList) {
        m_pExpandedList->removeWidget(pEntry);
    }
    pEntry->setParent(nullptr);
    pEntry->deleteLater();
}

void CTqMatrixToolbar::RemoveAll()
{
    const std::vector<CTqMatrixToolbarWidget*> entries = m_entries;
    for (CTqMatrixToolbarWidget* pEntry : entries)
        RemoveToolbar(pEntry);
}

int CTqMatrixToolbar::GetIndexOf(const CTqString& uid) const
{
    const QString name = uid.toQString();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i] && m_entries[i]->objectName() == name)
            return static_cast<int>(i);
    }
    return -1;
}

CTqMatrixToolbarWidget* CTqMatrixToolbar::GetMatrixTooBarWidget(const CTqString& uid) const
{
    const int index = GetIndexOf(uid);
    return index == -1 ? nullptr : m_entries[index];
}

void CTqMatrixToolbar::InvalidateToolbar(const CTqString& uid)
{
    if (CTqMatrixToolbarWidget* pEntry = GetMatrixTooBarWidget(uid))
        pEntry->syncToolbar();
}

void CTqMatrixToolbar::setToolbarVisible(const CTqString& uid, bool bVisible)
{
    if (bVisible && !m_bLayoutEnabled)
        return;
    CTqMatrixToolbarWidget* pEntry = GetMatrixTooBarWidget(uid);
    if (!pEntry)
        return;

    const bool bWasVisible = pEntry->isVisible();
    pEntry->setVisible(bVisible);
    if (CTqUIToolbarItem* pItem = pEntry->toolbarItem())
        pItem->SetVisibleInMatrixToolbar(bVisible);

    if (m_bSmallView && m_bLayoutEnabled) {
        if (auto* pColumn = qobject_cast<CTqToolMatrixColumn*>(pEntry->parentWidget())) {
            if (bVisible)
                ShiftItemsRight(pColumn);
            else
                ShiftItemsLeft(GetNextColumn(pColumn), pColumn);
        }
        return;
    }
    if (!bVisible || !m_pScrollArea)
        return;
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->ensureWidgetVisible(pEntry, 0, pEntry->height());
    if (!bWasVisible)
        pEntry->syncToolbar();
}

void CTqMatrixToolbar::UpdateToolbarsIndices()
{
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), nullptr), m_entries.end());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (CTqUIToolbarItem* pItem = m_entries[i]->toolbarItem())
            pItem->SetMatrixToolbarIndex(static_cast<int>(i));
    }
    if (m_bSmallView) {
        for (CTqToolMatrixColumn* pColumn : m_columns)
            pColumn->UpdateIndexRange();
    }
}

// --- views

void CTqMatrixToolbar::InitializeLayout()
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(1, 1, 1, 1);

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setPalette(SharedPalette());
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setFrameStyle(0);
    QSizePolicy policy = m_pScrollArea->sizePolicy();
    policy.setHeightForWidth(false);
    m_pScrollArea->setSizePolicy(policy);
    auto* pContent = new QWidget;
    auto* pRow = new QHBoxLayout(pContent);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(0);
    m_pScrollArea->setWidget(pContent);

    if (m_bSmallView) {
        if (CTqToolMatrixColumn* pColumn = AddColumn())
            pColumn->show();
    } else {
        m_pExpandedList = new QVBoxLayout;
        m_pExpandedList->setContentsMargins(0, 0, 0, 0);
        m_pExpandedList->setSpacing(0);
        m_pExpandedList->addItem(
            new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        pRow->addLayout(m_pExpandedList);
    }

    pOuter->addWidget(m_pScrollArea, 1);
    pOuter->addStretch(0);
    pOuter->addWidget(m_pSeparator);
    pOuter->addWidget(m_pSwitchButton);

    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(m_bSmallView ? Qt::ScrollBarAlwaysOff
                                                           : Qt::ScrollBarAsNeeded);
}

void CTqMatrixToolbar::PlaceEntry(CTqMatrixToolbarWidget* pEntry, int i)
{
    if (!m_bLayoutEnabled || !pEntry)
        return;
    if (m_bSmallView)
        LayoutSmallMode(pEntry, i);
    else
        LayoutExpandedMode(pEntry, i);
}

void CTqMatrixToolbar::LayoutExpandedMode(CTqMatrixToolbarWidget* pEntry, int i)
{
    if (!m_bLayoutEnabled || !pEntry || !m_pExpandedList)
        return;
    pEntry->setSmallView(false);
    const int count = m_pExpandedList->count();
    // Never after the trailing spacer.
    m_pExpandedList->insertWidget(i < count ? std::max(i, 0) : count - 1, pEntry);
    AdjustSize();
}

void CTqMatrixToolbar::UpdateLayout()
{
    DeleteLayout();
    InitializeLayout();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (CTqMatrixToolbarWidget* pEntry = m_entries[i]) {
            pEntry->setSmallView(m_bSmallView);
            PlaceEntry(pEntry, static_cast<int>(i));
        }
    }
}

void CTqMatrixToolbar::EnableLayout()
{
    if (m_bLayoutEnabled)
        return;
    m_bLayoutEnabled = true;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        PlaceEntry(m_entries[i], static_cast<int>(i));
}

void CTqMatrixToolbar::Clear()
{
    // The drop line lives in the view while a drag shows it; it outlives
    // every view.
    hideDropIndicator();
    // By what the view holds rather than by the view flag: setSmallView
    // and allowOnlyExtendedView change the flag without a rebuild.
    for (CTqMatrixToolbarWidget* pEntry : m_entries) {
        if (!pEntry)
            continue;
        // A column lets go of its own entries below.
        if (qobject_cast<CTqToolMatrixColumn*>(pEntry->parentWidget()))
            continue;
        if (m_pExpandedList)
            m_pExpandedList->removeWidget(pEntry);
        pEntry->setParent(nullptr);
    }
    while (!m_columns.empty()) {
        CTqToolMatrixColumn* pLast = m_columns.back();
        pLast->Clear();
        DropColumn(pLast);
    }
}

void CTqMatrixToolbar::DeleteLayout()
{
    Clear();
    delete m_pExpandedList;
    m_pExpandedList = nullptr;
    delete m_pScrollArea;
    m_pScrollArea = nullptr;
    delete layout();
}

void CTqMatrixToolbar::setSmallView(bool bSmallView)
{
    m_bSmallView = bSmallView && !m_bSmallViewForbidden;
}

void CTqMatrixToolbar::toggleSmallView()
{
    DeleteLayout();
    m_bSmallView = !m_bSmallView && !m_bSmallViewForbidden;
    m_bRememberedSmallView = m_bSmallView;
    InitializeLayout();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (CTqMatrixToolbarWidget* pEntry = m_entries[i]) {
            pEntry->setSmallView(m_bSmallView);
            PlaceEntry(pEntry, static_cast<int>(i));
        }
    }
    AdjustSize();
    updateSwitchButton();
}

void CTqMatrixToolbar::allowOnlyExtendedView(bool bAllowed)
{
    if (!bAllowed)
        m_bSmallView = false;
    m_bSmallViewForbidden = !bAllowed;
    m_pSeparator->setVisible(bAllowed);
    m_pSwitchButton->setVisible(bAllowed);
}

void CTqMatrixToolbar::setSmallViewButtonEnabled(bool bEnabled)
{
    m_pSwitchButton->setEnabled(bEnabled);
}

bool CTqMatrixToolbar::isSmallViewButtonEnabled() const
{
    return m_pSwitchButton->isEnabled();
}

void CTqMatrixToolbar::onDockWidgetTabified(bool bTabified)
{
    DeleteLayout();
    const bool bWasForbidden = m_bSmallViewForbidden;
    if (bTabified) {
        m_bSmallView = false;
        m_pSeparator->hide();
    } else {
        m_pSeparator->show();
        // Leaving a tab group brings the user's small view back only once
        // the group's own expanded view has been released.
        if (m_bRememberedSmallView)
            m_bSmallView = !bWasForbidden;
    }
    m_bSmallViewForbidden = bTabified;
    m_pSwitchButton->setVisible(!m_bSmallViewForbidden);
    InitializeLayout();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        PlaceEntry(m_entries[i], static_cast<int>(i));
}

void CTqMatrixToolbar::onAutohideStateChanged(bool bIsAutohideEnabled)
{
    m_pSwitchButton->setEnabled(!bIsAutohideEnabled);
    if (bIsAutohideEnabled && m_bSmallView)
        toggleSmallView();
    updateSwitchButton();
}

void CTqMatrixToolbar::onDockWidgetTopLevel(bool)
{
    if (m_bSmallView) {
        DeleteLayout();
        InitializeLayout();
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i])
                LayoutSmallMode(m_entries[i], static_cast<int>(i));
        }
    }
    AdjustSize();
}

void CTqMatrixToolbar::positionChanged(QPoint, QPoint)
{
    if (m_bSmallView)
        AdjustColumns();
}

void CTqMatrixToolbar::onDockLocationChanged(Qt::DockWidgetArea)
{
    updateSwitchButton();
}

bool CTqMatrixToolbar::IsTabified() const
{
    QWidget* pDockWidget = DockWidget();
    return pDockWidget && !pDockWidget->isWindow();
}

bool CTqMatrixToolbar::isAcceptingToolbars() const
{
    auto* pMain = qobject_cast<CTqMainWindowImpl*>(MainWindow());
    CTqDocumentWindowManager* pManager = pMain ? pMain->GetDocumentWindowManager() : nullptr;
    if (pManager && pManager->IsTopLevelMode())
        return true;
    CTqDockWidgetImpl* pDock = Dock();
    QWidget* pDockWidget = pDock ? pDock->GetQWidget() : nullptr;
    return pDockWidget && pDockWidget->isVisible() && pDock->IsOnTop();
}

void CTqMatrixToolbar::updateSwitchButton()
{
    QWidget* pDockWidget = DockWidget();
    if (!pDockWidget)
        return;
    const bool bFloating = pDockWidget->isWindow();
    bool bRight = false;
    if (!bFloating) {
        auto* pQtDock = qobject_cast<QDockWidget*>(pDockWidget);
        QMainWindow* pMain = MainWindow();
        bRight = pQtDock && pMain && pMain->dockWidgetArea(pQtDock) == Qt::RightDockWidgetArea;
    }
    // The arrow points the way the view grows: towards the free side.
    int id = m_bSmallView ? kIconArrowLeft : kIconArrowRight;
    if (bRight)
        id = m_bSmallView ? kIconArrowRight : kIconArrowLeft;
    m_pSwitchButton->setIcon(CTqUtils::GetIcon(id, true, false));
    // TODO(menus on screen): a floating tool matrix has the user-interface
    // manager refresh the toolbars' internals here.

    if (!m_pSwitchButton->isEnabled()) {
        QPalette buttonPalette = m_pSwitchButton->palette();
        buttonPalette.setColor(QPalette::Button, Qt::darkGray);
        m_pSwitchButton->setPalette(buttonPalette);
        m_pSwitchButton->setAutoFillBackground(true);
    } else {
        m_pSwitchButton->setAutoFillBackground(false);
    }
    m_pSwitchButton->update();
}

void CTqMatrixToolbar::AdjustSize()
{
    CTqDockWidgetImpl* pDock = Dock();
    if (!pDock)
        return;
    QWidget* pDockWidget = pDock->GetQWidget();
    const QScopedValueRollback<bool> adjusting(m_bAdjustingSize, true);

    if (m_bSmallView) {
        const bool bFloating = !pDockWidget || pDockWidget->isWindow();
        int h = 2;
        int n = 1;
        if (bFloating) {
            int tallest = 0;
            for (CTqToolMatrixColumn* pColumn : m_columns)
                tallest = std::max(tallest, pColumn->GetMinimumHeight());
            h = tallest + 2;
            n = VisibleColumnCount();
        }
        const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
        const int s = getSmallMinWidth();
        int width = bFloating ? margins.left() + margins.right() + n * (s + 3) - 3
                              : margins.left() + s + margins.right();
        if (width < 0)
            width = s;
        resize(width, height());
        pDock->setMinimumSize(width, h + m_pSwitchButton->height() - 1 + m_pSeparator->height() - 1);
        pDock->setMaximumSize(width, kUnbounded);
    } else {
        const int b = ToolButtonWidth(QToolButton::DelayedPopup);
        pDock->setMinimumSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6 * b + 7, 100);
        pDock->setMaximumSize(kUnbounded, kUnbounded);
    }

    auto* pPalette = qobject_cast<CTqPaletteWidget*>(pDockWidget);
    if (pPalette && pPalette->hasVerticalTitleBar())
        pPalette->adjustInternalWidgetGeometry();
}

int CTqMatrixToolbar::getSmallMinWidth() const
{
    // A tool button is measured once per icon edge; the program keeps the
    // last pair.
    static int s_iconEdge = -1;
    static int s_buttonWidth = 0;
    const int edge = ToolbarIconEdge();
    if (edge != s_iconEdge) {
        s_buttonWidth = ToolButtonWidth(QToolButton::MenuButtonPopup);
        s_iconEdge = edge;
    }
    int width = 2 * s_buttonWidth + 7;
    if (auto* pPalette = qobject_cast<CTqPaletteWidget*>(DockWidget()))
        width += pPalette->getTitleBarWidth();
    return width;
}

int CTqMatrixToolbar::getLargeMinWidth() const
{
    return 6 * ToolButtonWidth(QToolButton::DelayedPopup) + 7;
}

void CTqMatrixToolbar::initStyleOption(QStyleOptionToolBar* pOption) const
{
    if (!pOption)
        return;
    pOption->initFrom(this);
    pOption->lineWidth = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    pOption->toolBarArea = Qt::NoToolBarArea;
}

// --- the document manager's news

void CTqMatrixToolbar::DocumentCreated(CTqDocument*)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager || pManager->GetDocumentCount() != 1)
        return;
    EnableLayout();
    if (m_bSmallView) {
        for (int i = 0; i < m_nPreferredColumnCount && i < static_cast<int>(m_columns.size()); ++i) {
            m_columns[i]->show();
            AdjustSize();
        }
    }
    if (IsSystemTopLevelMode())
        AdjustSize();
}

void CTqMatrixToolbar::DocumentToBeDestroyed(CTqDocument*)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager || pManager->GetDocumentCount() != 1)
        return;
    if (m_bSmallView)
        m_nPreferredColumnCount = VisibleColumnCount();
    m_bLayoutEnabled = false;
}

// --- the dock's news and events

void CTqMatrixToolbar::visibilityChanged(bool bVisible)
{
    if (bVisible) {
        EnableLayout();
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            CTqMatrixToolbarWidget* pEntry = m_entries[i];
            if (!pEntry) {
                qDebug() << "NULL toolbar pointer inside toolmatrix";
                continue;
            }
            try {
                CTqUIToolbarItem* pItem = pEntry->toolbarItem();
                if (pItem && !pEntry->isVisible() && pItem->IsVisibleInMatrixToolbar())
                    setToolbarVisible(pItem->GetUID(), true);
            } catch (...) {
                qDebug() << "NULL toolbar pointer inside toolmatrix";
            }
        }
    }
    if (m_bSmallView && m_columns.size() >= 2)
        SetColumnsVisibility(m_columns[1], isVisible());
}

void CTqMatrixToolbar::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (!m_bSmallView || m_bAdjustingSize || m_columns.empty())
        return;
    const QSize oldSize = pEvent->oldSize();
    if (oldSize.width() < 0 || oldSize.height() < 0)
        return;
    AdjustColumns();
    if (pEvent->size().height() > oldSize.height()) {
        if (m_columns.size() >= 2)
            ShiftItemsLeft(m_columns[1], m_columns[0]);
    } else if (!m_columns.empty()) {
        ShiftItemsRight(m_columns[0]);
    }
}

void CTqMatrixToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionToolBar option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_ToolBar, &option, &painter, this);
}

void CTqMatrixToolbar::showEvent(QShowEvent* pEvent)
{
    updateSwitchButton();
    QWidget::showEvent(pEvent);
}

void CTqMatrixToolbar::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
}

void CTqMatrixToolbar::OnContextMenuRequested(const QPoint& pos)
{
    QMainWindow* pMain = MainWindow();
    std::unique_ptr<QMenu> pMenu(pMain ? pMain->createPopupMenu() : nullptr);
    if (pMenu)
        pMenu->exec(mapToGlobal(pos));
}

// --- the dock

QMainWindow* CTqMatrixToolbar::MainWindow()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    return pFrame ? qobject_cast<QMainWindow*>(pFrame->GetQWidget()) : nullptr;
}

CTqDockWidgetImpl* CTqMatrixToolbar::Dock() const
{
    auto* pMain = qobject_cast<CTqMainWindowImpl*>(MainWindow());
    return pMain ? pMain->GetDockWidgetByInternalWidget(this) : nullptr;
}

QWidget* CTqMatrixToolbar::DockWidget() const
{
    CTqDockWidgetImpl* pDock = Dock();
    return pDock ? pDock->GetQWidget() : nullptr;
}

int CTqMatrixToolbar::VisibleColumnCount() const
{
    return static_cast<int>(std::count_if(
        m_columns.begin(), m_columns.end(),
        [this](CTqToolMatrixColumn* pColumn) { return pColumn->isVisibleTo(this); }));
}
