#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QtGlobal>

#include <vector>

class CTqDocument;
class CTqPropertiesWindow;
struct DockWidgetData;
class CTqStatusBar;
class CTqUIBaseView;
class CTqUIDockWidget;
class CTqUIToolbarItem;
class CTqUIToolbarItemCollection;
class QMenuBar;
class QObject;
class QScrollBar;
class QTextEdit;
class QWidget;

// The program's main window as the kernel and the maker's libraries see it.
// The shell implements it; the services hub hands it out (GetMainFrame).
// A frame that lacks a part answers null, 0 or false for it and does
// nothing when asked to change it.
class TQ_EXPORT CTqMainFrame
{
public:
    // What the command window reports of itself (GetCommandWindowInfo).
    struct CTqCommandWindowInfo
    {
        bool bMainVisible = false;
        bool bSecondVisible = false;   // false when there is no floating window
        int nMainLines = 0;
        int nSecondLines = -1;         // -1 when there is no floating window
    };

    // The window's toolbars as the kernel switches them on and off.
    class CTqToolBars
    {
    public:
        virtual bool IsVisible(CTqUIToolbarItem* pItem) = 0;
        virtual void SetVisible(CTqUIToolbarItem* pItem, bool bVisible) = 0;
        virtual void SetVisible(CTqUIToolbarItemCollection* pItems, bool bVisible) = 0;
        // Records where the toolbars sit before pItem's is switched off.
        virtual void SaveState(CTqUIToolbarItem* pItem) = 0;
        virtual ~CTqToolBars();

        // What the stored window layout asks of the set, by layout slot (1
        // with drawings, 0 without, -1 the state in force).
        // Brings the toolbars to the slot's stored layout; mode 16 only
        // hides those the layout does not hold as shown.
        virtual void RestoreState(int slot, int mode) = 0;
        // Records the toolbars' placements into the slot's layout: from the
        // window, or from the current workspace; clear forgets what the
        // layout held.
        virtual void RecordState(bool bFromWorkspace, int slot, bool bClear) = 0;
        // The customisation toolbar of the first toolbar whose object name
        // equals the name, letter case ignored; null when none has.
        virtual CTqUIToolbarItem* FindItem(const CTqString& objectName) const = 0;
        // Greys every toolbar out, or lets it be used again.
        virtual void SetDisabled(bool bDisabled) = 0;
        // The toolbar went into the tool matrix: its free toolbar goes.
        virtual void OnEnteredMatrix(CTqUIToolbarItem* pItem);
        // The toolbar left the tool matrix: its show action is unchecked
        // unless one of the window's toolbars shows it.
        virtual void OnLeftMatrix(CTqUIToolbarItem* pItem);
    };

    // A dock of the window as its stored layout restores it.
    class CTqDock
    {
    public:
        // The dock's name in lower case: the key of its entry in the stored
        // layout.
        virtual const CTqString& GetObjectName() const = 0;
        virtual void RestoreState(const DockWidgetData& data) = 0;
        // The dock's state as the stored layout keeps it.
        virtual DockWidgetData SaveState() = 0;
        // Whether the dock is shown at every start, whatever was stored.
        virtual bool GetForceVisibleRestart() const = 0;
        // Whether the dock stays shown while no drawing is open: only such
        // docks belong to the layout without drawings.
        virtual bool GetVisibleOnNoDocument() const = 0;
        // The dock as a widget.
        virtual QWidget* GetQWidget() = 0;
        virtual ~CTqDock();
    };

    virtual ~CTqMainFrame();

    // The window's status bar, or null while it has none.
    virtual CTqStatusBar* GetStatusBar() = 0;
    virtual QMenuBar* GetMenuBar();
    // The window's native id.
    virtual quint64 GetWindowHandle() const;
    // The window as a Qt widget, for parenting dialogs.
    virtual QWidget* GetQWidget() = 0;
    // The area that holds the drawing windows.
    virtual QWidget* GetWorkspace();
    // The command line, where typed input goes.
    virtual QTextEdit* GetCommandLine();
    virtual quint64 GetCommandLineWindowHandle();
    virtual quint64 GetCommandHistoryWindowHandle();
    // The scroll bars of the active drawing's window.
    virtual QScrollBar* GetHorizontalScroller();
    virtual QScrollBar* GetVerticalScroller();
    // The text typed on the command line and not yet handed on; SetInput
    // types text there as if the user had.
    virtual CTqString GetInput() const;
    virtual void SetInput(const CTqString& text);
    virtual void ShowPropertiesWindow(bool bShow);
    // The properties palette, where custom property widgets go; null while
    // the window has none.
    virtual CTqPropertiesWindow* GetPropertiesWindow() const;
    virtual void ShowCommandWindow(bool bShow);
    virtual void ShowMatrixToolbarWindow(bool bShow);
    // The tool matrix, for the customisation below the window: a toolbar
    // that leaves the matrix takes its entry with it (nothing without a
    // matrix or an entry of that UID); whether the matrix takes toolbars
    // now (false without a matrix).
    virtual void RemoveMatrixToolbarEntry(const CTqString& uid);
    virtual bool IsMatrixToolbarAcceptingToolbars() const;
    virtual bool IsTextWindowVisible() const;
    virtual void ClearCommandWindow();
    virtual void ShowTextWindow(bool bShow);
    // Puts a panel into a dock of the window (see the implementation for
    // the arguments); the dock's widget, or null.
    virtual CTqUIDockWidget* AddDockableWidget(
        CTqUIBaseView* pView, int area, int allowedAreas, const CTqString& title,
        const CTqString& name, int minWidth, int minHeight, int maxWidth, int maxHeight,
        int width, int height, bool bVisible, bool bForceVisibleRestart,
        bool bVisibleOnNoDocument, const CTqString& iconPath);
    virtual QWidget* AddDockableWidget(
        QWidget* pWidget, int area, int allowedAreas, const CTqString& title,
        const CTqString& name, int minWidth, int minHeight, int maxWidth, int maxHeight,
        int width, int height, bool bVisible, bool bForceVisibleRestart,
        bool bVisibleOnNoDocument, const CTqString& iconPath);
    virtual bool RemoveDockableWidget(CTqUIDockWidget* pDock);
    virtual bool RemoveDockableWidget(QWidget* pDock);
    // 5100 when the record was filled.
    virtual int GetCommandWindowInfo(CTqCommandWindowInfo& info) const;
    virtual void hideApplicationWindows(bool bHide);
    virtual void SetTitleSuffix(const CTqString& suffix);
    virtual CTqToolBars* GetToolBars();
    // The window's docks; none for a frame that keeps none.
    virtual std::vector<CTqDock*> GetDocks() const;
    // A fixed function-key shortcut (key: Qt::Key_F1 to Qt::Key_F12) for
    // pWidget, a child of it, when the window has that key's fixed shortcut
    // itself; null otherwise and for a frame without fixed shortcuts.
    virtual QObject* CreatePredefinedShortcut(QWidget* pWidget, int key);
    // The command-options bar shows the options of the prompt now asked;
    // nothing for a frame without one.
    virtual void UpdateOptionsBar();
    // The manager of the drawing windows (a CTqDocumentWindowManager);
    // null for a frame that holds none.
    virtual QObject* GetDocumentWindowManager() const { return nullptr; }
    // Activates the document's window among the drawing windows without
    // making the document active; nothing for a frame without drawing
    // windows or a document without a window.
    virtual void ActivateDocumentWindow(CTqDocument* /*pDocument*/) {}
};

// The program's main window as the main window registers itself; null
// before it is built and after it is gone (it turns null by itself when the
// window is destroyed without unregistering). Subsystems below the main
// window post their notices to it here, not through the window's class.
TQ_EXPORT QWidget* GetTqMainWindow();
TQ_EXPORT void SetTqMainWindow(QWidget* pWindow);
// The same window as the kernel's main frame; null while there is none, or
// while the registered window is not a main frame.
TQ_EXPORT CTqMainFrame* GetTqMainFrame();
// The main frame's toolbar set; null before the main window exists.
TQ_EXPORT CTqMainFrame::CTqToolBars* tqToolBars();
