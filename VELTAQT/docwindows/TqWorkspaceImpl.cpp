#include "TqWorkspaceImpl.h"

#include "TqDocumentCommands.h"
#include "TqDocumentWindow.h"
#include "TqDrawingPreview.h"
#include "TqDrawingTabCtrl.h"
#include "commands/TqCommandDocument.h"

#include <commandsbase/NoteEditorCommandSettings.h>
#include <commandsbase/TqDynamicInputTracker.h>

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEditorImpl.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

namespace {

// FILETABSTATE of a session without host services.
constexpr short kDefaultFileTabState = 1;

short fileTabState()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost ? pHost->getFILETABSTATE() : kDefaultFileTabState;
}

int dynamicInputMode()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost ? pHost->getDYNMODE() : 0;
}

bool preferTopLevelMode()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return pSystem && pSystem->GetTopLevelMode();
}

bool hasDocuments()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager && pManager->GetDocumentCount() > 0;
}

bool isControlHeld(const QKeyEvent* pEvent)
{
    return (pEvent->modifiers() & Qt::ControlModifier) != 0;
}

bool isSwitchKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Whether the active drawing may switch to another now: its dynamic input
// can take the focus, or it waits idle with no modal window up.
bool maySwitchFrom(CTqDocument* pActive)
{
    if (!pActive)
        return false;
    if (dynamicInputMode() >= 0) {
        CTqDynamicInputTracker* pTracker = CTqDynamicInputTracker::GetTracker(pActive);
        if (pTracker && pTracker->isEditorAvailableToCatchFocus())
            return true;
    }
    return TqIsDocumentIdle(pActive) && !QApplication::activeModalWidget();
}

} // namespace

CTqWorkspaceImpl::CTqWorkspaceImpl(QWidget* pParent) : QMdiArea(pParent)
{
    setObjectName(QStringLiteral("Workspace"));
    setViewMode(QMdiArea::SubWindowView);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_bTabCtrlWanted = fileTabState() != 0;
    if (OdEditorImpl* pEditor = odedEditor())
        pEditor->addReactor(this);
}

CTqWorkspaceImpl::~CTqWorkspaceImpl()
{
    if (OdEditorImpl* pEditor = odedEditor())
        pEditor->removeReactor(this);
    // The documents own their windows and outlive the area: each window
    // leaves its sub-window before the area deletes the sub-windows.
    for (QMdiSubWindow* pSub : subWindowList()) {
        if (qobject_cast<CTqDocumentWindow*>(pSub->widget())) {
            pSub->removeEventFilter(this);
            pSub->setWidget(nullptr);
        }
    }
}

QMdiSubWindow* CTqWorkspaceImpl::AddWindow(CTqDocumentWindow* pWindow)
{
    if (!pWindow)
        return nullptr;
    QMdiSubWindow* pSub = addSubWindow(pWindow, Qt::WindowFlags());
    if (!pSub)
        return nullptr;
    pSub->setAttribute(Qt::WA_DeleteOnClose);
    CTqSystemServices* pServices = GetTqSystemServices();
    if (pServices && pServices->GetRibbonTheme() != 0)
        pSub->setProperty("TQ-IGNORE-DEFAULT-STYLE", true);
    pSub->installEventFilter(this);
    // A drawing stays among the others; it is never kept above them.
    if (QMenu* pMenu = pSub->systemMenu()) {
        const QString stayOnTop = QCoreApplication::translate("QMdiSubWindow", "Stay on &Top");
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text() == stayOnTop) {
                pMenu->removeAction(pAction);
                break;
            }
        }
    }
    FollowFileTabState();
    return pSub;
}

void CTqWorkspaceImpl::RemoveWindow(CTqDocumentWindow* pWindow)
{
    if (!pWindow)
        return;
    auto* pSub = qobject_cast<QMdiSubWindow*>(pWindow->parentWidget());
    QMdiSubWindow* pActive = activeSubWindow();
    const bool bWasMaximized = pActive && pActive->isMaximized();

    blockSignals(true);
    if (pSub && preferTopLevelMode() && !hasDocuments()) {
        removeSubWindow(pSub);
        // The document deletes its window; the sub-window must not.
        pSub->setWidget(nullptr);
    } else if (pSub && pSub->widget() == pWindow) {
        removeSubWindow(pWindow);
    }
    blockSignals(false);

    if (pSub) {
        pSub->removeEventFilter(this);
        pSub->close();
        pSub->deleteLater();
    }
    QMdiSubWindow* pNext = activeSubWindow();
    if (bWasMaximized && pNext && pNext != pSub)
        pNext->showMaximized();
}

void CTqWorkspaceImpl::CreateTabCtrl()
{
    if (!m_pDrawingTabCtrl)
        m_pDrawingTabCtrl = new CTqDrawingTabCtrl(this);
    m_pDrawingTabCtrl->Show();
}

void CTqWorkspaceImpl::DeleteTabCtrl()
{
    if (!m_pDrawingTabCtrl)
        return;
    m_pDrawingTabCtrl->Hide();
    m_pDrawingTabCtrl->deleteLater();
    m_pDrawingTabCtrl = nullptr;
}

void CTqWorkspaceImpl::FollowFileTabState()
{
    const short state = fileTabState();
    if (state == 1 && m_pDrawingTabCtrl)
        setViewportMargins(0, m_pDrawingTabCtrl->height(), 0, 0);
    else if (state != 1)
        setViewportMargins(0, 0, 0, 0);
}

void CTqWorkspaceImpl::SwitchDrawingTabVisibility()
{
    if (m_bFullScreen || m_bInplaceBars)
        return;
    if (m_pDrawingTabCtrl) {
        m_nTabCtrlMinWidth = m_pDrawingTabCtrl->minimumSize().width();
        if (m_pDrawingTabCtrl->isVisible() && width() < m_nTabCtrlMinWidth) {
            DeleteTabCtrl();
            setViewportMargins(0, 0, 0, 0);
        }
        return;
    }
    if (fileTabState() == 1 && m_nTabCtrlMinWidth < width()) {
        CreateTabCtrl();
        setViewportMargins(0, m_pDrawingTabCtrl->height(), 0, 0);
    }
}

void CTqWorkspaceImpl::ShowDocumentTabCtrl()
{
    if (m_bFullScreen || m_bInplaceBars)
        return;
    CreateTabCtrl();
}

void CTqWorkspaceImpl::HideDocumentTabCtrl()
{
    DeleteTabCtrl();
}

void CTqWorkspaceImpl::SetViewportMargins(int mode)
{
    if (mode == 1) {
        if (m_pDrawingTabCtrl)
            setViewportMargins(0, m_pDrawingTabCtrl->height(), 0, 0);
    } else {
        setViewportMargins(0, 0, 0, 0);
    }
}

void CTqWorkspaceImpl::ComeBackFromFullView()
{
    if (m_bTabCtrlWanted) {
        if (!m_bInplaceBars && !m_bFullScreen)
            CreateTabCtrl();
        if (m_pDrawingTabCtrl)
            setViewportMargins(0, m_pDrawingTabCtrl->height(), 0, 0);
    } else {
        DeleteTabCtrl();
        setViewportMargins(0, 0, 0, 0);
    }
}

void CTqWorkspaceImpl::OnChangeFullScreenState(bool bOn)
{
    if (bOn) {
        m_bTabCtrlWanted = fileTabState() != 0;
        m_bFullScreen = true;
        DeleteTabCtrl();
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    m_bFullScreen = false;
    ComeBackFromFullView();
}

void CTqWorkspaceImpl::AdjustInplaceOLEControlBars(const QMargins& margins)
{
    if (!margins.isNull()) {
        m_bTabCtrlWanted = fileTabState() != 0;
        DeleteTabCtrl();
        setViewportMargins(margins);
        m_bInplaceBars = true;
        return;
    }
    m_bInplaceBars = false;
    ComeBackFromFullView();
}

void CTqWorkspaceImpl::sysVarChanged(OdDbDatabase* /*pDb*/, const OdString& name)
{
    if (name != OdString(L"FILETABSTATE") && name != OdString(L"SDI"))
        return;
    const short state = fileTabState();
    if (m_bFullScreen) {
        m_bTabCtrlWanted = state != 0;
        return;
    }
    if (state == 1) {
        if (!m_bInplaceBars)
            CreateTabCtrl();
    } else {
        DeleteTabCtrl();
    }
    FollowFileTabState();
}

void CTqWorkspaceImpl::resizeEvent(QResizeEvent* pEvent)
{
    QMdiArea::resizeEvent(pEvent);
    if (m_pDrawingTabCtrl)
        m_pDrawingTabCtrl->Update();
    SwitchDrawingTabVisibility();
}

bool CTqWorkspaceImpl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pSub = qobject_cast<QMdiSubWindow*>(pWatched);
    if (pSub && pSub->mdiArea() == this) {
        if (pEvent->type() == QEvent::WindowStateChange)
            SubWindowStateChanged(pSub, static_cast<QWindowStateChangeEvent*>(pEvent));
        else if (pEvent->type() == QEvent::MouseButtonPress)
            SubWindowPressed(pSub, static_cast<QMouseEvent*>(pEvent));
        return QMdiArea::eventFilter(pWatched, pEvent);
    }

    if (pEvent->type() == QEvent::KeyRelease && m_pDrawingTabCtrl) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        CTqDocument* pActive = ACTIVE_DOCUMENT();
        if (!NOTE_EDITOR_COMMAND_SETTINGS_CLS::GetEditorTrackerObject(pActive)
            && !QApplication::activeModalWidget()) {
            const bool bControlTab = isControlHeld(pKey) && isSwitchKey(pKey->key());
            const bool bBack = pKey->matches(QKeySequence::PreviousChild)
                               || (bControlTab && pKey->key() == Qt::Key_Backtab);
            const bool bForward = !bBack
                                  && (pKey->matches(QKeySequence::NextChild)
                                      || (bControlTab && pKey->key() == Qt::Key_Tab));
            if (bBack || bForward) {
                // The press of this stroke switched already; the release
                // finds the next drawing active and must not move on again.
                if (m_bSwitchPressActed)
                    m_bSwitchPressActed = false;
                else
                    m_pDrawingTabCtrl->TraverseDocument(bForward);
                return true;
            }
            if (KeyPressed(pKey))
                return true;
        }
    } else if (pEvent->type() == QEvent::KeyPress) {
        if (KeyPressed(static_cast<QKeyEvent*>(pEvent)))
            return true;
    }
    return QMdiArea::eventFilter(pWatched, pEvent);
}

bool CTqWorkspaceImpl::KeyPressed(QKeyEvent* pEvent)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (!pActive || !isControlHeld(pEvent))
        return false;
    const bool bPress = pEvent->type() == QEvent::KeyPress;
    if (isSwitchKey(pEvent->key())) {
        const bool bAllowed = maySwitchFrom(pActive);
        const bool bForward = !(pEvent->modifiers() & Qt::ShiftModifier);
        // With the tabs in view the switch follows their order, which the
        // user may have changed, not the order the drawings were opened in.
        if (bAllowed && m_pDrawingTabCtrl)
            m_pDrawingTabCtrl->TraverseDocument(bForward);
        else if (bAllowed)
            TqSendActivateDocument(TqNeighbourDocumentNumber(bForward));
        if (bPress)
            m_bSwitchPressActed = bAllowed;
        pEvent->accept();
        return true;
    }
    if (pEvent->key() == Qt::Key_W) {
        // Closes on the press only: by the release the next drawing is the
        // active one.
        if (bPress && TqIsDocumentIdle(pActive))
            TqSendCloseActiveDocument();
        pEvent->accept();
        return true;
    }
    return false;
}

void CTqWorkspaceImpl::SubWindowStateChanged(QMdiSubWindow* pSub, QWindowStateChangeEvent* pEvent)
{
    // Thumbnails placed for the old window state would stand in the wrong
    // place.
    if (CTqDrawingPreview::m_Instance)
        CTqDrawingPreview::m_Instance->SetHideMode(true, true);
    if (pEvent->isOverride())
        return;
    auto* pWindow = qobject_cast<CTqDocumentWindow*>(pSub->widget());
    const Qt::WindowStates oldState = pEvent->oldState();
    const Qt::WindowStates newState = pSub->windowState();
    if (!pWindow || oldState == newState)
        return;
    if ((oldState & Qt::WindowMinimized) && (newState & ~Qt::WindowActive) == Qt::WindowNoState)
        pSub->setWindowState(pWindow->GetSavedWndState());
    else if (newState & Qt::WindowMinimized)
        pWindow->SetSavedWndState(oldState);
}

void CTqWorkspaceImpl::SubWindowPressed(QMdiSubWindow* pSub, QMouseEvent* pEvent)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (!pActive || !TqIsDocumentIdle(pActive) || pSub->isEnabled())
        return;
    // A disabled sub-window is an inactive drawing's: the press makes it
    // the active one.
    pSub->setEnabled(true);
    pSub->setFocus(Qt::OtherFocusReason);
    QMouseEvent move(QEvent::MouseMove, QPointF(pEvent->pos()), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(pSub, &move);
    auto* pWindow = qobject_cast<CTqDocumentWindow*>(pSub->widget());
    if (CTqDocument* pDocument = pWindow ? pWindow->GetDocument() : nullptr)
        TqSendActivateDocument(static_cast<unsigned short>(pDocument->GetTqNumber()));
}
