#include "TqMainWindowImpl.h"

#include "TqMainWindowServices.h"

#include "TqDockWidgetImpl.h"
#include "TqStatusBarImpl.h"
#include "TqToolBarImpl.h"
#include "commands/TqCommandDocument.h"
#include "commands/TqCommandWindow.h"
#include "commands/TqSendCommand.h"

#include <commandsbase/TqPropertiesWindow.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainWindowHooks.h>
#include <kernel/TqMenu.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqModule.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>
#include <kernel/TqUtils.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStatusTipEvent>

#include <functional>
#include <map>
#include <memory>

namespace {

// The program's own events the window handles (the drawing lists are the
// drops' side).
constexpr int kRefreshPropertiesEvent = 1268;
constexpr int kStartupDrawingsEvent = 1279;
constexpr int kCloseDocumentEvent = 1283;
constexpr int kOpenQueuedDrawingsEvent = 1286;
constexpr int kAddSelectionEvent = 1287;
constexpr int kRemoveSelectionEvent = 1288;
constexpr int kCloseAndExitEvent = 1296;
constexpr int kReleaseDocumentEvent = 1297;

// The window type the editor's reactors know the main window by.
constexpr int kMainWindowType = 1;

// LOCKUI bits of the toolbars' lock.
constexpr int kLockDockedToolbars = 1;
constexpr int kLockFloatingToolbars = 4;

CTqSystemServices* Services()
{
    return GetTqSystemServices();
}

// The kit's editor; null while the kit is stopped or a host put something
// else in its place.
OdEditorImplPtr KitEditor()
{
    try {
        return odedEditor();
    } catch (const OdError&) {
        return OdEditorImplPtr();
    }
}

// Tells each of the editor's kernel reactors, in registration order.
void ForEachEditorReactor(const std::function<void(CTqEditorReactor*)>& notify)
{
    const OdEditorImplPtr pEditor = KitEditor();
    if (pEditor.isNull())
        return;
    for (const OdEditorReactorPtr& pReactor : pEditor->reactors()) {
        if (auto* pKernelReactor = dynamic_cast<CTqEditorReactor*>(pReactor.get()))
            notify(pKernelReactor);
    }
}

// The palettes a restricted product offers in the toolbar menu.
bool IsOfferedWhenRestricted(const CTqString& dockName)
{
    static const char* const kNames[] = {
        "PropertyWindow",
        "Legends",
        "globalFeatureHighlighterWidget",
        "globalFeatureSelectorWidget",
        "GISLayerManager",
        "globalLocatorWidget",
        "ArcGIS Portal",
        "globalCommandOutputDeviceWidget",
    };
    const QString name = dockName.toQString();
    for (const char* pName : kNames) {
        if (name.compare(QLatin1String(pName), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right
        || key == Qt::Key_Down;
}

// A LOCKUI bit switched over, sent as the lock command (transparent, so
// it may run inside a command).
void SendInterfaceLock(int bit)
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    if (!pHost)
        return;
    const int value = pHost->getLOCKUI() ^ bit;
    TqSendCommand(true, ACTIVE_DOCUMENT(), nullptr, OdResBuf::kRtString, L"'_LOCKINTERFACE",
                  OdResBuf::kRtInt32, value, TqResult::kNone);
}

} // namespace

using namespace TqMainWindowServices;

bool CTqMainWindowImpl::event(QEvent* pEvent)
{
    const int type = static_cast<int>(pEvent->type());
    if (type == CTqCustomEvent::kInputToken) {
        // The application's event filter has handed the input to the
        // waiting request's loop before the window sees the event.
        ++m_nInputEvents;
        return true;
    }
    if (type == CTqCustomEvent::kMissingReferences) {
        auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent);
        std::unique_ptr<QString> pText(
            pCustom ? static_cast<QString*>(pCustom->GetPayload()) : nullptr);
        if (!pText)
            return true;
        // The message is freed before the box opens: the box's own event
        // loop may take the window down.
        const QString text = *pText;
        pText.reset();
        CTqMessageBox::information(MainFrameWidget(this), ProgramName(), text);
        return true;
    }
    if (HandleDrawingEvent(pEvent))
        return QMainWindow::event(pEvent);

    auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent);
    switch (type) {
    case QEvent::MouseButtonPress: {
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pMouse->button() == Qt::LeftButton && isSeparator(pMouse->localPos().toPoint()))
            m_bSeparatorMoving = true;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
            layout()->update();
            m_bSeparatorMoving = false;
        }
        break;
    case QEvent::ContextMenu: {
        // Only a menu asked for over the window itself; a request routed
        // here from elsewhere shows none.
        const auto* pMenuEvent = static_cast<QContextMenuEvent*>(pEvent);
        if (!frameGeometry().contains(mapToGlobal(pMenuEvent->pos()))) {
            pEvent->accept();
            return true;
        }
        break;
    }
    case QEvent::WindowBlocked:
        m_bBlocked = true;
        ForEachEditorReactor([](CTqEditorReactor* pReactor) { pReactor->beginModalState(); });
        break;
    case QEvent::WindowUnblocked:
        m_bBlocked = false;
        ForEachEditorReactor([](CTqEditorReactor* pReactor) { pReactor->endModalState(); });
        // Drawings that came meanwhile wait in the queue.
        QCoreApplication::postEvent(
            this, new QEvent(static_cast<QEvent::Type>(kOpenQueuedDrawingsEvent)));
        break;
    case QEvent::WindowStateChange: {
        const int states = static_cast<int>(windowState());
        ForEachEditorReactor([states](CTqEditorReactor* pReactor) {
            pReactor->windowStateChanged(kMainWindowType, states);
        });
        break;
    }
    case QEvent::StatusTip:
        if (m_pStatusBar)
            m_pStatusBar->SetText(CTqString(static_cast<QStatusTipEvent*>(pEvent)->tip()), true);
        else
            pEvent->ignore();
        return true;
    case kRefreshPropertiesEvent:
        if (m_pPropertiesWindow)
            m_pPropertiesWindow->ForcedUpdate();
        break;
    case kStartupDrawingsEvent:
        // The application knows what its start names; without one
        // registered, nothing opens.
        if (const TqStartupDrawingsFunction openStartupDrawings = TqGetStartupDrawings())
            openStartupDrawings();
        break;
    case kCloseDocumentEvent:
        if (CTqDocumentManager* pManager = DocumentManager(); pManager && pCustom)
            pManager->CloseDocument(pCustom->GetDocument());
        break;
    case CTqUI::kRebuildEvent:
        // TODO(customization): the user-interface manager rebuilds the
        // toolbars, menus and docks here; there is none yet.
        break;
    case kAddSelectionEvent:
    case kRemoveSelectionEvent:
        if (m_pPropertiesWindow && pCustom) {
            // The sender puts the selection where a document would go.
            auto* pSelection = reinterpret_cast<CTqAdditionalSelection*>(pCustom->GetDocument());
            if (type == kAddSelectionEvent)
                m_pPropertiesWindow->AddSelection(pSelection);
            else
                m_pPropertiesWindow->RemoveSelection(pSelection);
        }
        break;
    case kCloseAndExitEvent: {
        CTqSystemServices* pServices = Services();
        CTqDocumentManager* pManager = DocumentManager();
        if (!pServices)
            break;
        CTqDocument* pDocument = pCustom ? pCustom->GetDocument() : nullptr;
        if (pManager && pDocument)
            pManager->CloseDocument(pDocument);
        if (pManager && pManager->GetDocumentCount() != 0) {
            // The others close through the exit command, each asking to
            // save.
            OdResBufPtr pExit = OdResBuf::newRb(OdResBuf::kRtString);
            pExit->setString(OD_T("_EXIT"));
            pServices->QueueExpr(pExit.get());
        } else {
            pServices->ExitApplication(0);
        }
        break;
    }
    case kReleaseDocumentEvent:
        // The reference kept the document alive until the GUI thread came
        // here; dropping it may close the document.
        if (pCustom)
            delete static_cast<OdSmartPtr<CTqDocument>*>(pCustom->GetPayload());
        break;
    default:
        break;
    }
    return QMainWindow::event(pEvent);
}

void CTqMainWindowImpl::mousePressEvent(QMouseEvent* pEvent)
{
    QMainWindow::mousePressEvent(pEvent);
}

void CTqMainWindowImpl::keyPressEvent(QKeyEvent* pEvent)
{
    QMainWindow::keyPressEvent(pEvent);
    if (pEvent->isAccepted())
        return;
    // Typing anywhere in the window goes to the command line.
    if (pEvent->text().isEmpty() && !IsArrowKey(pEvent->key()))
        return;
    CTqCommandLine* pLine = GetCommandLine();
    if (pLine && pLine->isEnabled())
        SendKeyToCommandLine(pEvent, pLine);
}

void CTqMainWindowImpl::SendKeyToCommandLine(QKeyEvent* pEvent, QWidget* pLine)
{
    if (CTqTestUtils::IsGUIEnabled())
        pLine->setFocus(Qt::OtherFocusReason);
    // A fresh event: the line must not take it for one from the system. Its
    // answer is the sender's, so no one hands the same key on a second time.
    QKeyEvent forwarded(pEvent->type(), pEvent->key(), pEvent->modifiers(),
                        pEvent->nativeScanCode(), pEvent->nativeVirtualKey(),
                        pEvent->nativeModifiers(), pEvent->text(), pEvent->isAutoRepeat(),
                        pEvent->count());
    QCoreApplication::sendEvent(pLine, &forwarded);
    pEvent->setAccepted(forwarded.isAccepted());
}

void CTqMainWindowImpl::keyReleaseEvent(QKeyEvent* pEvent)
{
    QMainWindow::keyReleaseEvent(pEvent);
}

void CTqMainWindowImpl::moveEvent(QMoveEvent* pEvent)
{
    QMainWindow::moveEvent(pEvent);
    if (const OdEditorImplPtr pEditor = KitEditor(); !pEditor.isNull())
        pEditor->fire_mainFrameMovedOrResized(GetWindowHandle(), true);
}

void CTqMainWindowImpl::resizeEvent(QResizeEvent* pEvent)
{
    // Read on each call rather than once: the scale is the screen's, and a
    // test may set its own.
    const int minWidth = static_cast<int>(CTqUtils::dpiScaled(640.0));
    const int minHeight = static_cast<int>(CTqUtils::dpiScaled(480.0));
    if (!m_bAdjustingMinimumSize) {
        const QSize size = pEvent->size();
        const QSize current = minimumSize();
        if (size.width() < minWidth || size.height() < minHeight) {
            m_bAdjustingMinimumSize = true;
            m_savedMinWidth = current.width();
            m_savedMinHeight = current.height();
            setMinimumSize(minWidth, minHeight);
            m_bAdjustingMinimumSize = false;
        } else if (size.width() > minWidth && size.height() > minHeight
                   && QSize(m_savedMinWidth, m_savedMinHeight) != current) {
            setMinimumSize(m_savedMinWidth, m_savedMinHeight);
            m_savedMinWidth = 0;
            m_savedMinHeight = 0;
            update();
        }
    }
    QMainWindow::resizeEvent(pEvent);
    if (const OdEditorImplPtr pEditor = KitEditor(); !pEditor.isNull())
        pEditor->fire_mainFrameMovedOrResized(GetWindowHandle(), false);
}

void CTqMainWindowImpl::closeEvent(QCloseEvent* pEvent)
{
    // The window goes only through the exit command: it asks to save each
    // drawing, and the user may still say no.
    pEvent->ignore();
    if (CTqSystemServices* pServices = Services())
        pServices->SetUserBreak(true);
    QCoreApplication::postEvent(this, new CTqCustomEvent(CTqCustomEvent::kExitRequest, ACTIVE_DOCUMENT()));
}

void CTqMainWindowImpl::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
}

void CTqMainWindowImpl::inputMethodEvent(QInputMethodEvent* pEvent)
{
    QMainWindow::inputMethodEvent(pEvent);
    if (pEvent->isAccepted())
        return;
    CTqCommandLine* pLine = GetCommandLine();
    if (!pLine || !pLine->isEnabled())
        return;
    if (testAttribute(Qt::WA_InputMethodEnabled)) {
        // Off while the line takes the focus, so the input method follows
        // the line rather than the window.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        if (CTqTestUtils::IsGUIEnabled())
            pLine->setFocus(Qt::OtherFocusReason);
        setAttribute(Qt::WA_InputMethodEnabled, true);
    }
    QInputMethodEvent forwarded(pEvent->preeditString(), pEvent->attributes());
    forwarded.setCommitString(pEvent->commitString(), pEvent->replacementStart(),
                              pEvent->replacementLength());
    QCoreApplication::sendEvent(pLine, &forwarded);
    pEvent->setAccepted(forwarded.isAccepted());
}

QMenu* CTqMainWindowImpl::createPopupMenu()
{
    // Toolbars and palettes are switched only while a drawing is open.
    CTqDocumentManager* pManager = DocumentManager();
    if (!pManager || pManager->GetDocumentCount() == 0)
        return nullptr;
    auto* pMenu = new CTqMenu(this);
    const CTqResources* pResources = GetTqResources();
    const bool bRestricted = pResources && pResources->IsPaletteRestricted();

    // The palettes in the order they were added; of two with the same
    // index the later wins.
    std::map<uint, CTqDockWidgetImpl*> docks;
    for (CTqDockWidgetImpl* pDock : GetDockWidgetList()) {
        QWidget* pDockWidget = pDock ? pDock->GetQWidget() : nullptr;
        if (!pDockWidget || (bRestricted && !IsOfferedWhenRestricted(pDock->GetObjectName())))
            continue;
        docks[pDockWidget->property("index").toUInt()] = pDock;
    }
    bool bDockAdded = false;
    for (const auto& entry : docks) {
        QAction* pToggle = entry.second->GetToggleViewAction();
        if (!pToggle)
            continue;
        {
            // Only the tick follows the palette; toggling it now would
            // show or hide the palette.
            const QSignalBlocker blocker(pToggle);
            pToggle->setChecked(entry.second->GetQWidget()->isVisible());
        }
        pMenu->addAction(pToggle);
        bDockAdded = true;
    }
    if (bDockAdded)
        pMenu->addSeparator();

    if (!bRestricted) {
        AddToolbarGroupMenus(pMenu);
        pMenu->addSeparator();
        const CTqHostAppServices* pHost = GetTqHostAppServices();
        const int lock = pHost ? pHost->getLOCKUI() : 0;
        auto* pLockMenu = new CTqMenu(tr("Lock Location"), pMenu);
        QAction* pFloating = pLockMenu->addAction(tr("Floating Toolbars"));
        pFloating->setCheckable(true);
        pFloating->setChecked(lock & kLockFloatingToolbars);
        connect(pFloating, &QAction::triggered, this, &CTqMainWindowImpl::OnLockFloatingToolbar);
        QAction* pDocking = pLockMenu->addAction(tr("Docking Toolbars"));
        pDocking->setCheckable(true);
        pDocking->setChecked(lock & kLockDockedToolbars);
        connect(pDocking, &QAction::triggered, this, &CTqMainWindowImpl::OnLockDockingToolbar);
        pMenu->addMenu(pLockMenu);
        pMenu->addAction(tr("Toolbars..."), this, &CTqMainWindowImpl::OnToolbarConfig);
        pMenu->addAction(tr("Customize Interface..."), this, &CTqMainWindowImpl::OnCustomize);
    }
    if (pResources && pResources->IsStyleSwitchable()) {
        pMenu->addSeparator();
        pMenu->addAction(tr("Switch UI Style"), this,
                         &CTqMainWindowImpl::OnSwitchUserInterfaceStyle);
    }
    return pMenu;
}

void CTqMainWindowImpl::AddToolbarGroupMenus(QMenu* pMenu)
{
    const CTqUI* pUI = GetTqUI();
    if (!pUI)
        return;
    const CTqResources* pResources = GetTqResources();
    const bool bOptionalToolbar = pResources && pResources->IsOptionalToolbarEnabled();
    for (CTqUIGroup* pGroup : pUI->GetUIGroups()) {
        CTqUIToolbarItemCollection* pItems = pGroup ? pGroup->GetToolbars() : nullptr;
        if (!pItems)
            continue;
        // By the toolbar's name; of two with the same name the later wins.
        std::map<QString, QAction*> actions;
        for (int i = 0; i < pItems->GetCount(); ++i) {
            CTqUIToolbarItem* pItem = pItems->GetItem(i);
            if (!pItem || pItem->IsObsolete())
                continue;
            if (!bOptionalToolbar
                && pItem->GetUID().toQString().compare(QLatin1String("ID_TbVSTA"),
                                                       Qt::CaseInsensitive) == 0)
                continue;
            if (const CTqToolBarImpl* pToolBar = m_toolBars.Find(pItem->GetObjectName()))
                actions[pItem->GetName().toQString()] = pToolBar->GetAction();
        }
        if (actions.empty())
            continue;
        auto* pGroupMenu = new CTqMenu(pGroup->GetName().toQString(), pMenu);
        for (const auto& entry : actions)
            pGroupMenu->addAction(entry.second);
        pMenu->addMenu(pGroupMenu);
    }
}

void CTqMainWindowImpl::OnLOCKUIChanged()
{
    for (CTqToolBarImpl* pToolBar : m_toolBars.ToolBars())
        pToolBar->OnLOCKUIChanged();
}

void CTqMainWindowImpl::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        ForEachEditorReactor([](CTqEditorReactor* pReactor) { pReactor->appActivated(); });
    else if (state == Qt::ApplicationInactive)
        ForEachEditorReactor([](CTqEditorReactor* pReactor) { pReactor->appDeactivated(); });
}

void CTqMainWindowImpl::OnActiveDocumentChanged(QWidget* pActivated)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (!pActivated || (pActive && DocumentWindowOf(pActive) == pActivated))
        return;
    CTqDocumentManager* pManager = DocumentManager();
    const OdSmartPtr<CTqDocumentIterator> pDocuments =
        pManager ? pManager->CreateDocumentIterator() : OdSmartPtr<CTqDocumentIterator>();
    if (pDocuments.isNull())
        return;
    CTqDocument* pFound = nullptr;
    for (pDocuments->Start(); !pDocuments->Done(); pDocuments->Step()) {
        if (DocumentWindowOf(pDocuments->Document()) == pActivated) {
            pFound = pDocuments->Document();
            break;
        }
    }
    // The switch is a command, so that it waits its turn: while a command
    // runs, the active document stays.
    if (!pFound || !pActive || !pActive->baseDatabase())
        return;
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pActive);
    if (pCommands && !pCommands->IsQuiescent())
        return;
    // The switch is the program's, not the user's: the drawing's command
    // line shows none of it. Its echo and answers alone would not be
    // enough: the command's prompts would stay on the line, begun and never
    // ended, and what the user types there later would be added to them.
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kSuppressSystemOutput);
    data.Set(CTqSystemServices::CTqExpressionParserData::kSuppressCommandOutput);
    const CTqString number(QString::number(pFound->GetTqNumber()));
    TqSendCommand(true, pActive, &data, TqResult::kCancel, TqResult::kCancel,
                  OdResBuf::kRtString, L"_SETACTIVEDOCUMENT", OdResBuf::kRtString, L"_NU",
                  OdResBuf::kRtString, number.c_str(), TqResult::kNone);
}

void CTqMainWindowImpl::hideApplicationWindows(bool bHide)
{
    // Shared by every call: a show gives back exactly what the hides before
    // it took away.
    static bool restore_matrix_toolbar = false;
    static bool restore_properties = false;
    static bool restore_command_window = false;
    static bool restore_options = false;
    static bool restore_second_command_window = false;

    struct DockRow
    {
        QWidget* pDock;
        bool& bRestore;
    };
    const DockRow docks[] = {
        {m_pMatrixToolbarDock, restore_matrix_toolbar},
        {m_pPropertiesDock, restore_properties},
        {m_pCommandDock, restore_command_window},
        {m_pOptionsDock, restore_options},
    };
    for (const DockRow& row : docks) {
        CTqDockWidgetImpl* pWrapper = row.pDock ? GetDockWidget(row.pDock) : nullptr;
        if (!pWrapper)
            continue;
        QWidget* pDock = pWrapper->GetQWidget();
        if (!pDock)
            continue;
        if (bHide) {
            // Only windows of their own go with the application; a palette
            // docked in the main window goes with it anyway. A tool window
            // of the top-level document mode is no QDockWidget.
            const auto* pQDock = qobject_cast<QDockWidget*>(pDock);
            const bool bSeparate = !pQDock || pQDock->isFloating();
            if (pWrapper->IsOnTop() && pDock->isVisible() && bSeparate) {
                pDock->setVisible(false);
                row.bRestore = true;
            }
        } else if (row.bRestore) {
            pDock->setVisible(true);
            row.bRestore = false;
        }
    }

    CTqCommandWindow* pSecond = m_pCommandWindow ? m_pCommandWindow->GetSecondCommandWindow()
                                                 : nullptr;
    if (!pSecond)
        return;
    if (bHide) {
        if (pSecond->isVisible()) {
            pSecond->setVisible(false);
            restore_second_command_window = true;
        }
    } else if (restore_second_command_window) {
        pSecond->setVisible(true);
        restore_second_command_window = false;
    }
}

void CTqMainWindowImpl::OnToolbarConfig()
{
    TqSendCommand(true, ACTIVE_DOCUMENT(), nullptr, OdResBuf::kRtString, L"_TOOLBARS",
                  TqResult::kNone);
}

void CTqMainWindowImpl::OnCustomize()
{
    TqSendCommand(true, ACTIVE_DOCUMENT(), nullptr, TqResult::kCancel, TqResult::kCancel,
                  OdResBuf::kRtString, L"_CUSTOMIZE", TqResult::kNone);
}

void CTqMainWindowImpl::OnSwitchUserInterfaceStyle()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    if (!pHost)
        return;
    try {
        pHost->setCOLORTHEME(pHost->getCOLORTHEME() == 1 ? 0 : 1);
    } catch (const OdError& error) {
        CTqMessageBox::warning(MainFrameWidget(this), ProgramName(),
                               tr("The user interface style was not changed: %1")
                                   .arg(error.description().toQString()),
                               QMessageBox::Close);
        return;
    }
    // The style is chosen once, when the window is built.
    CTqMessageBox::warning(
        MainFrameWidget(this), ProgramName(),
        tr("The user interface style will be updated after the program is restarted."),
        QMessageBox::Close);
}

void CTqMainWindowImpl::OnLockFloatingToolbar()
{
    // Only the menu entry toggles the lock; other callers would flip it
    // behind the user's back.
    if (qobject_cast<QAction*>(sender()))
        SendInterfaceLock(kLockFloatingToolbars);
}

void CTqMainWindowImpl::OnLockDockingToolbar()
{
    if (qobject_cast<QAction*>(sender()))
        SendInterfaceLock(kLockDockedToolbars);
}
