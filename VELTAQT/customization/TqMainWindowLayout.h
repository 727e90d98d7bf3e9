#pragma once

#include <kit/TqExport.h>

#include <kernel/DockWidgetData.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqString.h>
#include <kernel/ToolBarData.h>

#include <QString>

#include <map>

class QMainWindow;

// The stored arrangement of the main window's toolbars and docks. So far
// what a profile load and the docks ask of it: taking the layout from the
// current workspace, which needs the customisation and does nothing
// without it, and the stored state of each dock.
// TODO(customization): taking the layout from the current workspace.
class TQ_EXPORT CTqMainWindowLayout
{
public:
    // Which parts an operation takes: a bit set.
    enum Mode
    {
        kToolBars = 1,
        kDocks = 2,
        kGeometry = 4,
        kAll = 7,
    };

    // The arrangement while drawings are open, or while none is.
    enum LayoutState
    {
        kNoDocument = 0,
        kWithDocuments = 1,
    };

    explicit CTqMainWindowLayout(LayoutState state = kWithDocuments);
    virtual ~CTqMainWindowLayout();

    LayoutState GetLayoutState() const { return m_state; }

    // The stored placement of the toolbar of that name, whatever its case,
    // when it is recorded; otherwise null, or with create a fresh entry:
    // the toolbar's own default placement when the toolbar set knows it,
    // else an unrecorded default.
    ToolBarData* toolBarData(const CTqString& name, bool bCreate);
    // The toolbar entries by lower-cased name.
    std::map<QString, ToolBarData>& toolBarsState() { return m_toolBars; }
    const std::map<QString, ToolBarData>& toolBarsState() const { return m_toolBars; }

    virtual void getFromWorkspace(int mode, bool bApply);

    // The stored state of the dock of that name, whatever its case; null
    // when the layout does not know the dock.
    const DockWidgetData* dockWidgetData(const CTqString& name) const;
    void setDockWidgetData(const CTqString& name, const DockWidgetData& data);

    // Puts the stored arrangement onto the window (the registered main
    // window when pWindow is no CTqMainFrame). With kDocks, every dock
    // of the window that has an entry restores itself from it (only pDock
    // when one is given), in the order of their stored tab indexes so that
    // each tab group is rebuilt in its stored order; then the dock forced
    // visible at restart, else the one stored as on top, is raised in each
    // area. Always true.
    // TODO(main-window layout): the toolbars and the window's geometry.
    bool applyTo(QMainWindow* pWindow, int mode, CTqMainFrame::CTqDock* pDock = nullptr);

private:
    LayoutState m_state;
    std::map<QString, DockWidgetData> m_docks;    // by lower-cased name
    std::map<QString, ToolBarData> m_toolBars;    // by lower-cased name
};

// The user-interface manager's layout of a slot: 1 with drawings, 0
// without, any other the state in force; a layout set with
// SetTqMainWindowLayout answers for every slot. Null while there is none.
// Not owned.
TQ_EXPORT CTqMainWindowLayout* tqMainWindowLayout(int slot = -1);
TQ_EXPORT void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout);
