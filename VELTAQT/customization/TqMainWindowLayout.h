#pragma once

#include <kit/TqExport.h>

#include <kernel/DockWidgetData.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqString.h>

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
    // What getFromWorkspace takes over.
    enum Mode
    {
        kToolBars = 1,
        kDocks = 2,
    };

    virtual ~CTqMainWindowLayout();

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
    std::map<QString, DockWidgetData> m_docks;   // by lower-cased name
};

// The layout of the main window, or null while there is none. Not owned.
TQ_EXPORT CTqMainWindowLayout* tqMainWindowLayout();
TQ_EXPORT void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout);
