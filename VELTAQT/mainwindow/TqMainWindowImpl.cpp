#include "TqMainWindowImpl.h"

#include "TqMainWindowServices.h"
#include "TqMenuBarImpl.h"
#include "TqStatusBarImpl.h"
#include "commands/TqCommandDocument.h"
#include "commands/TqCommandLine.h"
#include "commands/TqCommandWindow.h"
#include "commands/TqOutputWindow.h"
#include "commands/TqPostedExpressions.h"
#include "TqDockWidgetImpl.h"
#include "TqOptionToolBar.h"
#include "TqMacStyle.h"
#include "TqDockWidgetMac.h"
#include "TqDockWidgetWin.h"
#include "TqMatrixToolbar.h"
#include "TqPaletteWidget.h"
#include "TqPredefinedShortcut.h"
#include "customization/TqMainWindowLayout.h"
#include "docwindows/TqDocumentWindow.h"
#include "docwindows/TqDocumentWindowManager.h"
#include "input/TqMainSelectionSet.h"

#include <kernel/TqCIP.h>
#include <kernel/TqCIPDataStore.h>
#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <commandsbase/TqPropertiesWindow.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <algorithm>

namespace {

CTqDocumentWindow* ActiveDocumentWindow()
{
    return qobject_cast<CTqDocumentWindow*>(
        TqMainWindowServices::DocumentWindowOf(ACTIVE_DOCUMENT()));
}

CTqPreferences* CurrentPreferences()
{
    CTqProfile* pProfile = CTqCommandWindow::CurrentProfile();
    return pProfile ? pProfile->GetPreferences() : nullptr;
}

bool PreferredTopLevelMode(CTqPreferences* pPreferences)
{
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return pSystem && pSystem->GetTopLevelMode();
}

int PreferredOptionsToolbarMode(CTqPreferences* pPreferences)
{
    CTqPreferencesDisplay* pDisplay = pPreferences ? pPreferences->Display() : nullptr;
    return pDisplay ? pDisplay->GetOptionsToolbarMode() : 0;
}

// The colour-theme look of the whole application; Qt owns the style.
void InstallApplicationStyle()
{
    auto* pStyle = new CTqMacStyle;
    pStyle->setTheme(17);
    pStyle->setDialogsIgnored(true);
    pStyle->setScrollBarsIgnored(false);
    pStyle->setMDIWindowTitleIgnored(true);
    QApplication::setStyle(pStyle);
}

// What the palette lists: the active drawing's main selection.
std::vector<OdDbObjectId> MainSelectionOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    const CTqSelectionSetImplPrivate* pSelection =
        pCommandDocument ? pCommandDocument->GetTqMainSelectionSet() : nullptr;
    return pSelection ? pSelection->GetIdArray() : std::vector<OdDbObjectId>();
}

// With DEBUGMODE 0x800000 the shared GL context is made current once on a
// surface of its own, so that drivers that set up lazily do it now.
void WakeSharedGLContext()
{
    QOpenGLContext* pShared = QOpenGLContext::globalShareContext();
    if (!pShared)
        return;
    QOffscreenSurface surface(pShared->screen());
    surface.setFormat(pShared->format());
    surface.create();
    if (surface.isValid() && pShared->makeCurrent(&surface))
        pShared->doneCurrent();
}

// The usage-data record of the look the user works in.
void RecordStyleUsage(int theme)
{
    CTqCIP* pCollector = GetTqCIP();
    CTqCIPDataStore* pStore = pCollector ? pCollector->GetDataStore() : nullptr;
    if (!pStore)
        return;
    pStore->add(L"UserInterface", L"Style", theme > 1 ? L"DARK" : L"LIGHT", 1);
    pStore->commit();
}

} // namespace

using namespace TqMainWindowServices;

CTqMainWindowImpl::CTqMainWindowImpl(QWidget* pParent, Qt::WindowFlags flags)
    : QMainWindow(pParent, flags)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    CTqPreferences* pPreferences = CurrentPreferences();

    // The style is chosen once, here; switching it takes a restart.
    if (pServices) {
        CTqResources* pResources = GetTqResources();
        const bool bSwitchable = pResources && pResources->IsStyleSwitchable();
        pServices->SetRibbonTheme(bSwitchable && pHost && pHost->getCOLORTHEME() != 0 ? 3 : 0);
    }
    const int theme = pServices ? pServices->GetRibbonTheme() : 0;
    if (theme != 0)
        InstallApplicationStyle();

    // Set before the children come: each is styled once as it joins,
    // instead of all of them over again.
    if (CTqCommandWindow::CurrentProfile() && theme <= 1)
        setStyleSheet(QStringLiteral(
            "QMainWindow::separator { background: rgb( 220, 220, 220); width: 3px; height: 3px; }"));
    Register(this);
    m_bInitialized = false;

    const bool bTopLevel = PreferredTopLevelMode(pPreferences);
    m_pDocumentWindowManager = new CTqDocumentWindowManager(this, bTopLevel);
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(ProgramName());

    m_pCommandWindow = new CTqCommandWindow(false, nullptr);
    m_pPropertiesWindow = new CTqPropertiesWindow(nullptr);
    m_pPropertiesWindow->SetDisabledOnCommand(true);
    m_pPropertiesWindow->SetSelectionReader(&MainSelectionOf);
    m_pMatrixToolbar = CTqMatrixToolbar::Create(this);
    // The matrix's buttons stay usable while a command runs, as toolbars do.
    m_pMatrixToolbar->SetDisabledOnCommand(false);

    // Every main window shows the program's one menu bar. Where the system
    // has a global menu bar it would stay without a parent; here the window
    // hosts it, and hands it back when it goes (see the destructor).
    m_pMenuBar = CTqMenuBarImpl::GetShared();
    setMenuBar(m_pMenuBar);
    m_pOptionToolBar = new CTqOptionToolBar(nullptr);
    const int optionsMode = PreferredOptionsToolbarMode(pPreferences);

    setDockNestingEnabled(false);
    setDockOptions(QMainWindow::ForceTabbedDocks);
    m_pPropertiesDock = AddDockableWidget(
        m_pPropertiesWindow, Qt::RightDockWidgetArea,
        Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, CTqString(tr("Properties")),
        L"PropertyWindow", 282, 142, -1, -1, -1, -1, false, false, false, CTqString());
    m_pCommandDock = AddDockableWidget(
        m_pCommandWindow, Qt::BottomDockWidgetArea,
        Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea, CTqString(tr("Command window")),
        L"CommandWindow", 344, 38, -1, -1, -1, 120, false, false, false, CTqString());
    if (optionsMode == 1) {
        // The bar floats in a window of its own that it shows and sizes.
        auto* pOptionsWindow = new QDockWidget(tr("Options"), this);
        pOptionsWindow->setObjectName(QStringLiteral("OptionsWidget"));
        pOptionsWindow->setWidget(m_pOptionToolBar);
        pOptionsWindow->setFeatures(QDockWidget::DockWidgetMovable
                                    | QDockWidget::DockWidgetFloatable);
        pOptionsWindow->hide();
        addDockWidget(Qt::LeftDockWidgetArea, pOptionsWindow);
        pOptionsWindow->setFloating(true);
        pOptionsWindow->setAllowedAreas(Qt::NoDockWidgetArea);
    } else {
        m_pOptionsDock = AddDockableWidget(
            m_pOptionToolBar, Qt::TopDockWidgetArea, Qt::TopDockWidgetArea,
            CTqString(tr("Options Toolbar")), L"OptionToolBar", -1, -1, -1, -1, -1, -1, false,
            false, false, CTqString());
        m_pOptionToolBar->SetDockWidget(GetDockWidget(m_pOptionsDock));
    }

    m_pStatusBar = new CTqStatusBarImpl(this);
    auto* pCommandDockWindow = qobject_cast<QMainWindow*>(m_pCommandDock);
    if (bTopLevel && pCommandDockWindow) {
        // Without a main window on screen the command window's own window
        // carries the status bar.
        if (CTqDockWidgetImpl* pDock = GetDockWidget(m_pCommandDock)) {
            const QSize minimum = m_pCommandDock->minimumSize();
            pDock->setMinimumSize(std::max(minimum.width(), m_pStatusBar->sizeHint().width()),
                                  minimum.height() + m_pStatusBar->height());
        }
        pCommandDockWindow->setStatusBar(m_pStatusBar);
    } else {
        setStatusBar(m_pStatusBar);
    }

    if (m_pMatrixToolbar) {
        m_pMatrixToolbarDock = AddDockableWidget(
            m_pMatrixToolbar, Qt::RightDockWidgetArea,
            Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, CTqString(tr("Tool Matrix")),
            L"MatrixToolbarWindow", -1, -1, -1, -1, -1, -1, false, false, false, CTqString());
        m_pMatrixToolbar->AdjustSize();
        ConnectMatrixToolbarDock();
    }

    setAcceptDrops(true);
    setAnimated(false);
    connect(m_pDocumentWindowManager, &CTqDocumentWindowManager::subWindowActivated, this,
            &CTqMainWindowImpl::OnActiveDocumentChanged);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    if (auto* pApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(pApplication, &QGuiApplication::applicationStateChanged, this,
                &CTqMainWindowImpl::onApplicationStateChanged);
    setAttribute(Qt::WA_InputMethodEnabled);
    m_bBlocked = false;
    m_previousFullScreenState = windowState();
    setTabPosition(Qt::LeftDockWidgetArea, QTabWidget::West);
    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::East);
    if (pHost && (pHost->getDEBUGMODE() & 0x800000))
        WakeSharedGLContext();
    RecordStyleUsage(theme);

    // Until the customisation's keys take them over, the function keys do
    // their fixed jobs everywhere in the window.
    CTqPredefinedShortcut::CreateAll(this);

    SetTqDocumentModesView(this);
    ShowModesOf(ACTIVE_DOCUMENT());
    SetTqCommandWindow(m_pCommandWindow);
    // The command window shows the drawing open already, if any.
    m_pCommandWindow->SwitchDocumentContext(ACTIVE_DOCUMENT());
    if (pServices)
        pServices->FlushKeptOutput();
}

void CTqMainWindowImpl::ConnectMatrixToolbarDock()
{
    QWidget* pDock = m_pMatrixToolbarDock;
    CTqMatrixToolbar* pMatrix = m_pMatrixToolbar;
    if (!pDock || !pMatrix)
        return;
    // A palette and a tool window carry these signals under the same names
    // but on different classes; a tool window's are all declared.
    auto* pPalette = qobject_cast<CTqPaletteWidget*>(pDock);
    const bool bToolWindow = qobject_cast<CTqDockWidgetMac*>(pDock) != nullptr;
    if (pPalette || bToolWindow)
        connect(pDock, SIGNAL(tabified(bool)), pMatrix, SLOT(onDockWidgetTabified(bool)));
    if (pPalette)
        connect(pPalette, &CTqPaletteWidget::autohideStateChanged, pMatrix,
                &CTqMatrixToolbar::onAutohideStateChanged);
    connect(pDock, SIGNAL(topLevelChanged(bool)), pMatrix, SLOT(onDockWidgetTopLevel(bool)));
    connect(pDock, SIGNAL(visibilityChanged(bool)), pMatrix, SLOT(visibilityChanged(bool)));
    if (qobject_cast<CTqDockWidgetWin*>(pDock) || bToolWindow)
        connect(pDock, SIGNAL(positionChanged(QPoint, QPoint)), pMatrix,
                SLOT(positionChanged(QPoint, QPoint)));
    if (auto* pWin = qobject_cast<CTqDockWidgetWin*>(pDock))
        connect(pWin, &QDockWidget::dockLocationChanged, pMatrix,
                &CTqMatrixToolbar::onDockLocationChanged);
}

CTqMainWindowImpl* CTqMainWindowImpl::GetRegistered()
{
    return qobject_cast<CTqMainWindowImpl*>(GetTqMainWindow());
}

void CTqMainWindowImpl::Register(CTqMainWindowImpl* pMainWindow)
{
    SetTqMainWindow(pMainWindow);
    // Expressions posted before there was a window get their turn now.
    if (pMainWindow)
        CTqPostedExpressions::OnMainWindowRegistered();
}

CTqMainWindowImpl::~CTqMainWindowImpl()
{
    // The menu bar outlives the window: the layout lets go of it (unlike
    // setMenuBar, which would delete it) before the children are deleted.
    CTqMenuBarImpl* pMenuBar = CTqMenuBarImpl::GetShared();
    if (layout()->menuBar() == pMenuBar) {
        layout()->setMenuBar(nullptr);
        pMenuBar->setParent(nullptr);
    }
    if (GetTqCommandWindow() == m_pCommandWindow)
        SetTqCommandWindow(nullptr);
    if (GetTqDocumentModesView() == this)
        SetTqDocumentModesView(nullptr);
    if (GetRegistered() == this)
        Register(nullptr);
    // The documents' windows leave their frames before Qt deletes them
    // (the area lets go of its own as it goes).
    delete m_pDocumentWindowManager;
    m_pDocumentWindowManager = nullptr;
}

void CTqMainWindowImpl::ShowModesOf(CTqDocument* pDocument)
{
    m_pStatusBar->UpdateButtons(pDocument);
}

CTqStatusBar* CTqMainWindowImpl::GetStatusBar()
{
    return m_pStatusBar;
}

QMenuBar* CTqMainWindowImpl::GetMenuBar()
{
    return m_pMenuBar;
}

quint64 CTqMainWindowImpl::GetWindowHandle() const
{
    return static_cast<quint64>(winId());
}

QWidget* CTqMainWindowImpl::GetWorkspace()
{
    return m_pDocumentWindowManager ? m_pDocumentWindowManager->GetWorkspaceWidget() : nullptr;
}

CTqWorkspaceImpl* CTqMainWindowImpl::GetWorkspaceImpl() const
{
    return m_pDocumentWindowManager ? m_pDocumentWindowManager->GetWorkspace() : nullptr;
}

void CTqMainWindowImpl::ActivateDocumentWindow(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    auto* pWindow = pCommandDocument
                        ? qobject_cast<CTqDocumentWindow*>(pCommandDocument->GetDocumentWindow())
                        : nullptr;
    if (m_pDocumentWindowManager && pWindow)
        m_pDocumentWindowManager->SetActiveSubWindow(pWindow);
}

CTqCommandLine* CTqMainWindowImpl::GetCommandLine()
{
    return m_pCommandWindow ? m_pCommandWindow->GetCommandLine() : nullptr;
}

quint64 CTqMainWindowImpl::GetCommandLineWindowHandle()
{
    QWidget* pLine = GetCommandLine();
    return pLine ? static_cast<quint64>(pLine->winId()) : 0;
}

quint64 CTqMainWindowImpl::GetCommandHistoryWindowHandle()
{
    QWidget* pHistory = m_pCommandWindow ? m_pCommandWindow->GetCommandOutputWindow() : nullptr;
    return pHistory ? static_cast<quint64>(pHistory->winId()) : 0;
}

QScrollBar* CTqMainWindowImpl::GetHorizontalScroller()
{
    CTqDocumentWindow* pWindow = ActiveDocumentWindow();
    return pWindow ? pWindow->GetHorizontalScroller() : nullptr;
}

QScrollBar* CTqMainWindowImpl::GetVerticalScroller()
{
    CTqDocumentWindow* pWindow = ActiveDocumentWindow();
    return pWindow ? pWindow->GetVerticalScroller() : nullptr;
}

CTqString CTqMainWindowImpl::GetInput() const
{
    return m_pCommandWindow ? m_pCommandWindow->GetCommandLine()->GetUserInput() : CTqString();
}

void CTqMainWindowImpl::SetInput(const CTqString& text)
{
    // Posted, so the text arrives as if typed, after what is queued already.
    if (CTqCommandLine* pLine = GetCommandLine())
        QCoreApplication::postEvent(
            pLine, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, text.toQString(), false, 1));
}

void CTqMainWindowImpl::ShowPropertiesWindow(bool bShow)
{
    if (!m_pPropertiesDock)
        return;
    if (!bShow) {
        m_pPropertiesDock->hide();
        return;
    }
    m_pPropertiesDock->show();
    m_pPropertiesDock->raise();
    // Typing stays on the command line.
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    if (QWidget* pLine = pFrame ? pFrame->GetCommandLine() : nullptr)
        pLine->activateWindow();
}

void CTqMainWindowImpl::ShowCommandWindow(bool bShow)
{
    if (!m_pCommandDock)
        return;
    if (bShow)
        m_pCommandDock->show();
    else
        m_pCommandDock->close();
}

void CTqMainWindowImpl::ShowMatrixToolbarWindow(bool bShow)
{
    if (!m_pMatrixToolbar || !m_pMatrixToolbarDock)
        return;
    m_pMatrixToolbarDock->setVisible(bShow);
    if (bShow)
        m_pMatrixToolbarDock->raise();
}

void CTqMainWindowImpl::RemoveMatrixToolbarEntry(const CTqString& uid)
{
    if (m_pMatrixToolbar)
        m_pMatrixToolbar->RemoveToolbar(uid);
}

bool CTqMainWindowImpl::IsMatrixToolbarAcceptingToolbars() const
{
    return m_pMatrixToolbar && m_pMatrixToolbar->isAcceptingToolbars();
}

bool CTqMainWindowImpl::IsTextWindowVisible() const
{
    return m_pCommandWindow && m_pCommandWindow->IsTextWindowVisible();
}

void CTqMainWindowImpl::ClearCommandWindow()
{
    if (m_pCommandWindow)
        m_pCommandWindow->ClearCommandWindow();
}

void CTqMainWindowImpl::ShowTextWindow(bool bShow)
{
    if (m_pCommandWindow)
        m_pCommandWindow->ShowSecondWindow(bShow);
}

int CTqMainWindowImpl::GetCommandWindowInfo(CTqCommandWindowInfo& info) const
{
    if (!m_pCommandWindow)
        return TqResult::kError;
    CTqCommandWindow::Info own;
    const int result = m_pCommandWindow->GetInfo(own);
    info.bMainVisible = own.bMainVisible;
    info.bSecondVisible = own.bSecondVisible;
    info.nMainLines = own.nMainLines;
    info.nSecondLines = own.nSecondLines;
    return result;
}

void CTqMainWindowImpl::SetTitleSuffix(const CTqString& suffix)
{
    setWindowTitle(ProgramName() + suffix.toQString());
}

void CTqMainWindowImpl::ShowOptionToolbar(bool bShow)
{
    if (m_pOptionsDock)
        m_pOptionsDock->setVisible(bShow);
}

void CTqMainWindowImpl::UpdateOptionsBar()
{
    if (m_pOptionToolBar)
        m_pOptionToolBar->Update();
}

CTqMainWindowLayout* CTqMainWindowImpl::GetLayout(int slot) const
{
    return tqMainWindowLayout(slot);
}

QObject* CTqMainWindowImpl::CreatePredefinedShortcut(QWidget* pWidget, int key)
{
    if (!pWidget || key < Qt::Key_F1 || key > Qt::Key_F12)
        return nullptr;
    if (!qobject_cast<CTqPredefinedShortcut*>(
            findChild<QShortcut*>(CTqPredefinedShortcut::NameOf(key))))
        return nullptr;
    return new CTqPredefinedShortcut(key, pWidget);
}
