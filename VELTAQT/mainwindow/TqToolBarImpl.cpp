#include "TqToolBarImpl.h"

#include "TqFlyoutToolButton.h"
#include "TqMainWindowImpl.h"
#include "TqMatrixToolbar.h"
#include "TqMatrixToolbarWidget.h"
#include "TqToolBarWidget.h"
#include "TqToolBarsImpl.h"
#include "commands/TqDIESELParser.h"
#include "customization/TqMainWindowLayout.h"

#include <kernel/TqAutomationServer.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIItemDefinition.h>
#include <kernel/TqUIMenuItem.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

#include <cmath>

CTqUIToolbarItemCollection* CTqToolBarImpl::m_pChildrenViewTiles = nullptr;

namespace {

// LOCKUI bits: docked and floating toolbars keep their place.
constexpr int kLockDocked = 1;
constexpr int kLockFloating = 4;

CTqMainWindowImpl* MainWindow()
{
    return CTqMainWindowImpl::GetRegistered();
}

int LockUI()
{
    const CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost ? pHost->getLOCKUI() : 0;
}


int ToolbarIconSize()
{
    const CTqUI* pUI = GetTqUI();
    return pUI ? pUI->GetToolbarIconSize() : -1;
}

// The file and output commands an automation client must not reach from
// a toolbar when the palettes are restricted.
bool IsRestrictedUnderAutomation(const CTqString& commandId)
{
    static const char* const kIds[] = {
        "ID_NEW",
        "ID_TB_NEW",
        "ID_OPEN",
        "ID_SAVE",
        "ID_SAVETOCLOUDSTORAGE",
        "ID_OPENFROMCLOUDSTORAGE",
        "ID_PLOT",
        "ID_BATCHPRINT",
        "ID_PREVIEW",
    };
    const QString id = commandId.toQString();
    for (const char* pId : kIds) {
        if (id.compare(QLatin1String(pId), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

Qt::ToolBarArea AreaOf(int area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
    case Qt::RightToolBarArea:
    case Qt::TopToolBarArea:
    case Qt::BottomToolBarArea:
        return static_cast<Qt::ToolBarArea>(area);
    default:
        return Qt::TopToolBarArea;
    }
}

// Whether the window holds a docked toolbar other than pExcept in area.
bool AreaHoldsToolBars(QMainWindow* pWindow, Qt::ToolBarArea area, const QToolBar* pExcept)
{
    const QList<QToolBar*> toolBars = pWindow->findChildren<QToolBar*>();
    for (QToolBar* pToolBar : toolBars) {
        if (pToolBar != pExcept && !pToolBar->isFloating() && pWindow->toolBarArea(pToolBar) == area)
            return true;
    }
    return false;
}

} // namespace

bool CheckItemOfViewTiles(const CTqString& itemId)
{
    static const char* const kIds[] = {"TTB_47", "TTB_48", "TTB_49", "TTB_50", "TTB_511", "TTB_512"};
    const QString id = itemId.toQString();
    for (const char* pId : kIds) {
        if (id.compare(QLatin1String(pId), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

CTqToolBarImpl::CTqToolBarImpl(CTqUIToolbarItem* pItem) : m_pItem(pItem)
{
    m_pAction = new QAction(pItem ? pItem->GetName().toQString() : QString(), nullptr);
    m_pAction->setCheckable(true);
    connect(m_pAction, &QAction::triggered, this, &CTqToolBarImpl::OnToolBarToggled);
    if (CTqToolBarsImpl* pSet = tqToolBarsImpl())
        pSet->OnToolBarCreated(this);
}

CTqToolBarImpl::~CTqToolBarImpl()
{
    if (CTqToolBarsImpl* pSet = tqToolBarsImpl())
        pSet->OnToolBarDestroyed(this);
    // The widget belongs to the window; it must not call back into a
    // wrapper that is gone.
    if (m_pWidget)
        m_pWidget->ForgetOwner();
    delete m_pAction;
}

ToolBarData CTqToolBarImpl::Placement() const
{
    CTqMainWindowLayout* pLayout = tqMainWindowLayout(-1);
    if (ToolBarData* pData = pLayout ? pLayout->toolBarData(m_pItem->GetObjectName(), true) : nullptr)
        return *pData;
    // Without a stored layout the toolbar goes where the customisation
    // puts it.
    return m_pItem->GetData();
}

void CTqToolBarImpl::ApplyIconSize()
{
    // -1: no profile says; the style's own size stays.
    const int size = ToolbarIconSize();
    if (m_pWidget && size > 0)
        m_pWidget->setIconSize(QSize(size, size));
}

void CTqToolBarImpl::CreateWidget(int flags)
{
    if (!m_pItem)
        return;
    if (m_pWidget)
        DestroyWidget(0);
    CTqMainWindowImpl* pWindow = MainWindow();
    m_pWidget = new CTqToolBarWidget(pWindow, this);
    ApplyIconSize();
    m_pWidget->setFloatable(true);
    m_pWidget->setObjectName(m_pItem->GetObjectName().toQString());
    m_pWidget->setWindowTitle(m_pItem->GetName().toQString());

    CreateSubToolbar(m_pWidget, m_pItem->GetChildren());
    if (CTqUI* pUI = GetTqUI())
        pUI->Fire_OnToolbarWidgetCreated(m_pItem, m_pWidget);
    m_pAction->setChecked(true);

    const ToolBarData data = Placement();
    if (CTqToolBarsImpl::IsTopLevelMode() || data.floating) {
        if (pWindow)
            pWindow->addToolBar(m_pWidget);
        m_pWidget->setFloatable(true);
        m_pWidget->setWindowFlags(m_pWidget->windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
        if (!(flags & kKeepPosition))
            m_pWidget->move(data.position);
        if (!(flags & kLeaveHidden))
            m_pWidget->show();
        return;
    }
    PlaceDocked(data, flags);
}

void CTqToolBarImpl::PlaceDocked(const ToolBarData& data, int flags)
{
    CTqMainWindowImpl* pWindow = MainWindow();
    CTqToolBarsImpl* pSet = tqToolBarsImpl();
    if (pWindow && pSet) {
        const Qt::ToolBarArea area = AreaOf(data.area);
        const SortedToolBars sorted = GetSortedToolBars(pSet->ToolBars(), area);
        const auto row = sorted.find(data.row);
        const auto laterRow = sorted.upper_bound(data.row);
        const bool bRowExists = row != sorted.end();
        const bool bLaterRowExists = laterRow != sorted.end();

        // The toolbar goes before a reference toolbar: the first of its
        // row that sorts after it (a), else the first of the next row,
        // after the end of its own row (b) or in a row of its own (c).
        CTqToolBarWidget* pBefore = nullptr;
        bool bEndsRow = false;
        bool bOwnRow = false;
        if (bRowExists) {
            const auto after = row->second.upper_bound(data);
            if (after != row->second.end()) {
                pBefore = after->second;
            } else if (bLaterRowExists) {
                pBefore = laterRow->second.begin()->second;
                bEndsRow = true;
            }
        } else if (bLaterRowExists) {
            pBefore = laterRow->second.begin()->second;
            bEndsRow = true;
            bOwnRow = true;
        }

        if (pBefore) {
            const bool bBeganRow = pWindow->toolBarBreak(pBefore);
            if (bBeganRow)
                pWindow->removeToolBarBreak(pBefore);
            if ((bBeganRow && !bEndsRow) || bOwnRow)
                pWindow->insertToolBarBreak(pBefore);
            pWindow->insertToolBar(pBefore, m_pWidget);
            if (bEndsRow)
                pWindow->insertToolBarBreak(pBefore);
        } else if (bRowExists) {
            pWindow->addToolBar(area, m_pWidget);
        } else {
            // A new last row; the first toolbar of an empty area needs no
            // break before it.
            if (AreaHoldsToolBars(pWindow, area, m_pWidget))
                pWindow->addToolBarBreak(area);
            pWindow->addToolBar(area, m_pWidget);
        }
    }
    if (!(flags & kLeaveHidden))
        m_pWidget->show();
}

CTqToolBarImpl::SortedToolBars CTqToolBarImpl::GetSortedToolBars(
    const std::vector<CTqToolBarImpl*>& toolBars, Qt::ToolBarArea area)
{
    SortedToolBars sorted;
    CTqMainWindowLayout* pLayout = tqMainWindowLayout(-1);
    for (CTqToolBarImpl* pToolBar : toolBars) {
        if (!pToolBar || !pToolBar->m_pWidget || pToolBar->GetArea() != area)
            continue;
        const CTqString name = pToolBar->m_pItem->GetObjectName();
        const ToolBarData* pData = pLayout ? pLayout->toolBarData(name, true) : nullptr;
        const ToolBarData data = pData ? *pData : pToolBar->m_pItem->GetData();
        // A multimap puts an equal placement after those already there.
        sorted[data.row].emplace(data, pToolBar->m_pWidget);
    }
    return sorted;
}

void CTqToolBarImpl::DestroyWidget(int /*mode*/)
{
    if (!m_pWidget)
        return;
    CTqToolBarWidget* pWidget = m_pWidget;
    m_pWidget = nullptr;
    CTqMainWindowImpl* pWindow = MainWindow();
    if (pWindow && pWindow->toolBarArea(pWidget) != Qt::NoToolBarArea)
        pWindow->removeToolBar(pWidget);
    pWidget->ForgetOwner();
    pWidget->hide();
    pWidget->setParent(nullptr);
    if (m_pItem)
        m_pItem->destroy();
    pWidget->clear();
    pWidget->deleteLater();
    m_pAction->setChecked(false);
}

bool CTqToolBarImpl::CreateSubToolbar(CTqToolBarWidget* pWidget, CTqUIToolbarItemCollection* pItems)
{
    if (!pWidget || !pItems)
        return true;
    const CTqResources* pResources = GetTqResources();
    const bool bRestricted = IsTqAutomationServer() && pResources && pResources->IsPaletteRestricted();
    bool bViewTilesFound = false;
    for (int i = 0; i < pItems->GetCount(); ++i) {
        CTqUIToolbarItem* pItem = pItems->GetItem(i);
        if (!pItem)
            continue;
        if (!bViewTilesFound && CheckItemOfViewTiles(pItem->GetUID())) {
            bViewTilesFound = true;
            m_pChildrenViewTiles = pItems;
            QCoreApplication::postEvent(pWidget, new QEvent(QEvent::ToolBarChange));
        }
        CTqUIItemDefinition* pDefinition = pItem->GetDefinition();
        const CTqString commandId = pDefinition ? pDefinition->GetId() : CTqString();
        if (bRestricted && IsRestrictedUnderAutomation(commandId))
            continue;

        switch (pItem->GetType()) {
        case CTqUIToolbarItem::kButton: {
            if (pItem->IsSeparator()) {
                pWidget->addSeparator();
                break;
            }
            QAction* pAction = pItem->GetAction();
            if (!pAction && pDefinition)
                pAction = pDefinition->CreateToolbarAction();
            if (!pAction)
                break;
            pItem->SetAction(pAction);
            pAction->setParent(pWidget);
            if (pItem->IsRuntime()) {
                CTqDIESELParser parser(ACTIVE_DOCUMENT(), true);
                CTqString text;
                bool bDisabled = false;
                bool bChecked = false;
                CTqUIMenuItem::SplitMenuModifiers(parser.ParseString(pItem->GetName()), text,
                                                  bDisabled, bChecked);
                pAction->setEnabled(!bDisabled);
                pAction->setIconText(text.toQString());
            }
            pWidget->addAction(pAction);
            pAction->setText(pItem->GetName().toQString());
            pAction->setEnabled(true);
            break;
        }
        case CTqUIToolbarItem::kControl: {
            // A combo box does not fit a vertical toolbar.
            if (pWidget->orientation() != Qt::Horizontal || !pDefinition)
                break;
            if (QWidget* pControl = pDefinition->CreateControl(pWidget, false)) {
                pItem->SetAction(pControl);
                pWidget->addWidget(pControl);
            }
            break;
        }
        case CTqUIToolbarItem::kFlyout: {
            auto* pButton = new CTqFlyoutToolButton(pItem, pWidget);
            if (pButton->hasFlyoutToolbar())
                pWidget->addWidget(pButton);
            else
                delete pButton;
            break;
        }
        default:
            break;
        }
    }
    pWidget->resize(pWidget->sizeHint());
    return true;
}

void CTqToolBarImpl::UpdateWidget()
{
    ApplyIconSize();
}

void CTqToolBarImpl::OnLOCKUIChanged()
{
    if (!m_pWidget)
        return;
    const int lock = LockUI();
    if (m_pWidget->isFloating() && !m_pItem->IsInMatrixToolbar()) {
        m_pWidget->setMovable(!(lock & kLockFloating));
        m_pWidget->setAllowedAreas((lock & kLockDocked) ? Qt::NoToolBarArea : Qt::AllToolBarAreas);
    } else {
        m_pWidget->setMovable(!(lock & kLockDocked));
    }
}

bool CTqToolBarImpl::IsWidgetVisible() const
{
    return m_pWidget && m_pWidget->isVisible();
}

Qt::ToolBarArea CTqToolBarImpl::GetArea() const
{
    CTqMainWindowImpl* pWindow = MainWindow();
    if (!m_pWidget || !pWindow)
        return Qt::NoToolBarArea;
    return pWindow->toolBarArea(m_pWidget);
}

void CTqToolBarImpl::SetMovable(bool bMovable)
{
    if (m_pWidget)
        m_pWidget->setMovable(bMovable);
}

void CTqToolBarImpl::SetDisabled(bool bDisabled)
{
    if (m_pWidget)
        m_pWidget->setDisabled(bDisabled);
}

void CTqToolBarImpl::SetState(int type, int x, int y)
{
    CTqMainWindowImpl* pWindow = MainWindow();
    CTqMatrixToolbar* pMatrix = pWindow ? pWindow->GetMatrixToolbar() : nullptr;
    if (m_pItem && m_pItem->IsInMatrixToolbar() && pMatrix) {
        // A toolbar kept in the matrix comes out of it first; one whose
        // entry is hidden there stays where it is.
        const CTqString uid = m_pItem->GetUID();
        CTqMatrixToolbarWidget* pEntry = pMatrix->GetMatrixTooBarWidget(uid);
        if (!pEntry || !pEntry->isVisibleTo(pMatrix))
            return;
        pMatrix->RemoveToolbar(uid);
        m_pItem->SetInMatrixToolbar(false);
        CreateWidget(kLeaveHidden | kKeepPosition);
        if (m_pWidget)
            m_pWidget->setFloatable(true);
    }
    if (!m_pWidget)
        return;
    ApplyIconSize();
    switch (type) {
    case kFloatAt:
        // A toolbar that floats already stays where the user put it.
        if (!m_pWidget->isFloating()) {
            m_pWidget->setWindowFlags(m_pWidget->windowFlags() | Qt::Tool);
            m_pWidget->move(x, y);
        }
        m_pWidget->show();
        break;
    case kDockLeft:
    case kDockRight:
    case kDockTop:
    case kDockBottom: {
        static const Qt::ToolBarArea kAreas[] = {Qt::LeftToolBarArea, Qt::RightToolBarArea,
                                                 Qt::TopToolBarArea, Qt::BottomToolBarArea};
        if (pWindow) {
            pWindow->removeToolBar(m_pWidget);
            // A floating toolbar is a window of its own: it docks only as
            // a plain child again.
            if (m_pWidget->isWindow())
                m_pWidget->setWindowFlags(Qt::Widget);
            pWindow->addToolBar(kAreas[type - kDockLeft], m_pWidget);
        }
        m_pWidget->show();
        break;
    }
    case kIntoMatrix:
        DestroyWidget(0);
        m_pItem->SetInMatrixToolbar(true);
        m_pItem->SetMatrixToolbarIndex(-1);
        break;
    default:
        break;
    }
}

bool CTqToolBarImpl::StartDrag(const QPoint& globalPosition)
{
    if (!m_pItem || !m_pItem->GetMovable())
        return true;
    CTqMainWindowImpl* pWindow = MainWindow();
    if (!pWindow || !pWindow->GetMatrixToolbar())
        return false;
    m_pItem->SetInMatrixToolbar(false);
    pWindow->GetMatrixToolbar()->UpdateToolbarsIndices();
    CreateWidget(kLeaveHidden | kKeepPosition);
    if (!m_pWidget)
        return false;
    m_pWidget->setFloatable(true);
    // No bypass of the window manager: on X11 that would leave a window
    // above every application, unmanaged.
    m_pWidget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pWidget->setOrientation(Qt::Horizontal);
    m_pWidget->move(globalPosition);
    m_pWidget->show();

    // The toolbar's own drag follows the mouse from a press on its handle.
    const QRectF children = m_pWidget->childrenRect();
    const QPoint press(static_cast<int>(std::lround(children.left() / 2.0)),
                       static_cast<int>(std::lround(children.bottom() / 2.0)));
    QMouseEvent pressEvent(QEvent::MouseButtonPress, press, m_pWidget->mapToGlobal(press),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pWidget, &pressEvent);
    const QPoint local = m_pWidget->mapFromGlobal(globalPosition);
    QMouseEvent moveEvent(QEvent::MouseMove, local, globalPosition, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(m_pWidget, &moveEvent);
    return true;
}

void CTqToolBarImpl::OnToolBarToggled(bool bChecked)
{
    if (!bChecked)
        CTqToolBarsImpl::SaveState(false, 1, false, m_pWidget);
    if (CTqToolBarsImpl* pSet = tqToolBarsImpl())
        pSet->SetVisibleImpl(m_pItem, bChecked, 0);
}
