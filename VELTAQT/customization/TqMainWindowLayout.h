#pragma once

// The stored arrangement of the main window's toolbars and docks. So far
// only what a profile load asks of it: taking the layout from the current
// workspace, which needs the customisation and does nothing without it.
// TODO(customization): taking the layout from the current workspace.
class CTqMainWindowLayout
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
};

// The layout of the main window, or null while there is none. Not owned.
CTqMainWindowLayout* tqMainWindowLayout();
void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout);
