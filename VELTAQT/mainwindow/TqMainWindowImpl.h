#pragma once

#include <kit/TqExport.h>

#include "TqToolBarsImpl.h"
#include "commands/TqCommandLine.h"
#include "docwindows/TqDocumentWindowManager.h"
#include "documents/TqDocumentModesView.h"

#include <kernel/TqMainFrame.h>
#include <kernel/TqString.h>

#include <QMainWindow>
#include <QStringList>

#include <vector>

class CTqCommandWindow;
class CTqDockWidgetImpl;
class CTqMainWindowLayout;
class CTqMatrixToolbar;
class CTqMenuBarImpl;
class CTqOptionToolBar;
class CTqPropertiesWindow;
class CTqStatusBarImpl;
class CTqWorkspaceImpl;
class QDropEvent;

// The program's main window: the document area, the command window, the
// properties palette and the options bar in their docks, the status bar,
// the program's one menu bar. It is the kernel's main frame; the kernel and
// the maker's libraries reach the window through it.
class TQ_EXPORT CTqMainWindowImpl : public QMainWindow, public CTqMainFrame, public CTqDocumentModesView
{
    Q_OBJECT
public:
    explicit CTqMainWindowImpl(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~CTqMainWindowImpl() override;

    // The program's main window: the one registered in the kernel
    // (GetTqMainWindow) when it is of this class, else null. A window
    // registers itself when it is built and goes when it is destroyed;
    // Register puts another in its place (null: none).
    static CTqMainWindowImpl* GetRegistered();
    static void Register(CTqMainWindowImpl* pMainWindow);

    // CTqMainFrame
    CTqStatusBar* GetStatusBar() override;
    QMenuBar* GetMenuBar() override;
    quint64 GetWindowHandle() const override;
    QWidget* GetQWidget() override { return this; }
    QWidget* GetWorkspace() override;
    CTqCommandLine* GetCommandLine() override;
    quint64 GetCommandLineWindowHandle() override;
    quint64 GetCommandHistoryWindowHandle() override;
    QScrollBar* GetHorizontalScroller() override;
    QScrollBar* GetVerticalScroller() override;
    CTqString GetInput() const override;
    void SetInput(const CTqString& text) override;
    void ShowPropertiesWindow(bool bShow) override;
    void ShowCommandWindow(bool bShow) override;
    void ShowMatrixToolbarWindow(bool bShow) override;
    // The tool matrix's side of a customisation toolbar leaving it, and
    // whether the matrix takes toolbars now; nothing and false without one.
    void RemoveMatrixToolbarEntry(const CTqString& uid) override;
    bool IsMatrixToolbarAcceptingToolbars() const override;
    bool IsTextWindowVisible() const override;
    void ClearCommandWindow() override;
    void ShowTextWindow(bool bShow) override;
    // The arguments: the panel, the area to dock it in and the areas it may
    // move to (Qt::DockWidgetArea), the title and the object name of the
    // dock, its minimum and maximum width and height (a negative minimum
    // is 0, a negative maximum unbounded), its first width and height (-1:
    // the minimum), whether it shows when the stored layout does not know
    // it, whether it shows at the next start whatever the layout says,
    // whether it stays without a drawing, and the file of its icon (empty:
    // none). A dock of that name that exists already takes the panel
    // instead. The dock's widget; null for a null panel and no such dock.
    CTqUIDockWidget* AddDockableWidget(
        CTqUIBaseView* pView, int area, int allowedAreas, const CTqString& title,
        const CTqString& name, int minWidth, int minHeight, int maxWidth, int maxHeight,
        int width, int height, bool bVisible, bool bForceVisibleRestart,
        bool bVisibleOnNoDocument, const CTqString& iconPath) override;
    QWidget* AddDockableWidget(
        QWidget* pWidget, int area, int allowedAreas, const CTqString& title,
        const CTqString& name, int minWidth, int minHeight, int maxWidth, int maxHeight,
        int width, int height, bool bVisible, bool bForceVisibleRestart,
        bool bVisibleOnNoDocument, const CTqString& iconPath) override;
    // Takes the dock out of the window without deleting it; false when the
    // widget is no dock of the window's kind.
    bool RemoveDockableWidget(CTqUIDockWidget* pDock) override;
    bool RemoveDockableWidget(QWidget* pDock) override;
    int GetCommandWindowInfo(CTqCommandWindowInfo& info) const override;
    // Hides the floating palettes with the application, and shows again
    // only those it hid.
    void hideApplicationWindows(bool bHide) override;
    void SetTitleSuffix(const CTqString& suffix) override;
    CTqToolBars* GetToolBars() override { return &m_toolBars; }

    // CTqDocumentModesView: the status bar's mode buttons show the
    // document's modes.
    void ShowModesOf(CTqDocument* pDocument) override;

    // Every dock of the window's kind, at any depth, in Qt's child order.
    virtual std::vector<CTqDockWidgetImpl*> GetDockWidgetList() const;
    // GetDockWidgetList, as the stored layout restores them.
    std::vector<CTqDock*> GetDocks() const override;
    // A fixed function-key shortcut for pWidget when this window has the
    // key's fixed shortcut (the window makes all twelve when it is built).
    QObject* CreatePredefinedShortcut(QWidget* pWidget, int key) override;
    // True while the left button drags a separator between docks.
    virtual bool IsSeparatorMoving() const { return m_bSeparatorMoving; }

    CTqCommandWindow* GetCommandWindow() const { return m_pCommandWindow; }
    CTqStatusBarImpl* GetStatusBarImpl() const { return m_pStatusBar; }
    CTqMenuBarImpl* GetMenuBarImpl() const { return m_pMenuBar; }
    CTqPropertiesWindow* GetPropertiesWindow() const override { return m_pPropertiesWindow; }
    CTqMatrixToolbar* GetMatrixToolbar() const { return m_pMatrixToolbar; }
    CTqOptionToolBar* GetOptionToolBar() const { return m_pOptionToolBar; }
    CTqWorkspaceImpl* GetWorkspaceImpl() const;
    CTqDocumentWindowManager* GetDocumentWindowManager() const override
    {
        return m_pDocumentWindowManager;
    }
    // The window manager makes the document's window the active one.
    void ActivateDocumentWindow(CTqDocument* pDocument) override;
    CTqToolBarsImpl* GetToolBarsImpl() { return &m_toolBars; }
    // Hands a key typed elsewhere in the window to the command line (which
    // takes the focus) and gives the line's answer back to the event.
    static void SendKeyToCommandLine(QKeyEvent* pEvent, QWidget* pLine);
    CTqMainWindowLayout* GetLayout(int slot) const;
    // Shows or hides the options bar's dock; nothing while the bar floats
    // in a window of its own.
    void ShowOptionToolbar(bool bShow);
    // The options bar takes the options of the prompt now asked.
    void UpdateOptionsBar() override;
    // Set once start-up has finished and the window shows.
    void SetInitialized(bool bInitialized) { m_bInitialized = bInitialized; }
    bool GetInitialized() const { return m_bInitialized; }
    Qt::WindowStates GetPreviousFullScreenWindowState() const { return m_previousFullScreenState; }
    void SetPreviousFullScreenWindowState(Qt::WindowStates states)
    {
        m_previousFullScreenState = states;
    }
    // LOCKUI changed: every toolbar takes its lock again.
    void OnLOCKUIChanged();

    // The dock whose widget is pWidget, as the window's kind; null when it
    // is none.
    CTqDockWidgetImpl* GetDockWidget(QWidget* pWidget) const;
    // The first dock that holds the panel; null when none does.
    CTqDockWidgetImpl* GetDockWidgetByInternalWidget(const QWidget* pPanel) const;
    // The main-window area of a docked palette; 0 for a window of its own.
    int DockWidgetArea(CTqDockWidgetImpl* pDock) const;

    // Whether a drag may be dropped on the window: a local drawing, script
    // or program file, and no command running in the active drawing.
    static bool checkForValidDDEvent(QDropEvent* pEvent);
    // Opens the drawings that arrived while a modal window blocked the main
    // window, each once.
    void OpenQueuedDocuments();
    bool IsBlocked() const { return m_bBlocked; }
    // How many input events (the ones that carry typed input to a waiting
    // request) the window took.
    int GetInputEventCount() const { return m_nInputEvents; }
    const QStringList& GetQueuedDocuments() const { return m_queuedDocuments; }

signals:
    void needToShow();
    void resumeOS();
    void suspendOS();

public slots:
    // A second start of the program sent its arguments: opens the drawings
    // they name; result tells whether it did.
    void handleMessage(const QString& message, bool& result);
    void OnFocusChanged(QWidget* /*pOld*/, QWidget* /*pNow*/) {}
    // A drawing's window became the active one: the drawing becomes the
    // active document, unless a command runs.
    void OnActiveDocumentChanged(QWidget* pActivated);
    void OnToolbarConfig();
    void OnCustomize();
    void OnSwitchUserInterfaceStyle();
    void OnLockFloatingToolbar();
    void OnLockDockingToolbar();
    void onApplicationStateChanged(Qt::ApplicationState state);

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    QMenu* createPopupMenu() override;

private:
    // The tool matrix's dock tells the matrix how it is placed and shown.
    void ConnectMatrixToolbarDock();

    CTqDocumentWindowManager* m_pDocumentWindowManager = nullptr;
    CTqPropertiesWindow* m_pPropertiesWindow = nullptr;
    QWidget* m_pCommandDock = nullptr;
    QWidget* m_pPropertiesDock = nullptr;
    QWidget* m_pOptionsDock = nullptr;    // null while the options bar floats on its own
    CTqMatrixToolbar* m_pMatrixToolbar = nullptr;
    QWidget* m_pMatrixToolbarDock = nullptr;
    CTqStatusBarImpl* m_pStatusBar = nullptr;
    CTqMenuBarImpl* m_pMenuBar = nullptr;
    CTqCommandWindow* m_pCommandWindow = nullptr;
    CTqOptionToolBar* m_pOptionToolBar = nullptr;
    bool m_bSeparatorMoving = false;
    bool m_bInitialized = false;
    bool m_bBlocked = false;
    QStringList m_queuedDocuments;
    CTqToolBarsImpl m_toolBars;
    Qt::WindowStates m_previousFullScreenState;
    int m_savedMinWidth = 0;
    int m_savedMinHeight = 0;
    bool m_bAdjustingMinimumSize = false;
    int m_nInputEvents = 0;

    // The window's events (TqMainWindowImplEvents.cpp).
    // The drops and drawing lists (TqMainWindowImplDrop.cpp).
    // Handles the events that carry drawings to open (a list, a set, the
    // queue's turn); false for any other event.
    bool HandleDrawingEvent(QEvent* pEvent);
    // Opens one drawing by path the way every drop and list does;
    // passThrough goes on to the drawing's first command.
    void OpenDrawing(const QString& path, int passThrough);
    // The docks (TqMainWindowImplDocks.cpp).
    // Whether the docks are tool windows of their own (each drawing a
    // window) rather than palettes docked in the main window.
    bool IsTopLevelDocks() const;
    // The toolbar menu's submenu of each customisation group that has
    // toolbars to switch (TqMainWindowImplEvents.cpp).
    void AddToolbarGroupMenus(QMenu* pMenu);
};
