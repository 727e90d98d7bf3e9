#pragma once

#include <kit/TqExport.h>

#include <kernel/DockWidgetData.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqString.h>
#include <kernel/ToolBarData.h>

#include <QByteArray>
#include <QString>

#include <map>

class CTqTypedSettings;
class QDataStream;
class QMainWindow;
class QWidget;

// The stored arrangement of the main window: where each toolbar sits, where
// each dock sits and whether it shows, and the window's own geometry. It is
// captured from the live window, put back onto it, and kept as the settings
// group "window" of a profile's settings file (written as version 2; a
// version-1 group is converted once, when it is first read). It holds no
// pointer to a widget: toolbars and docks are known by their lower-cased
// object names.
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

    using ToolBarMap = std::map<QString, ToolBarData>;         // by lower-cased name
    using DockWidgetMap = std::map<QString, DockWidgetData>;   // by lower-cased name

    explicit CTqMainWindowLayout(LayoutState state = kWithDocuments);
    virtual ~CTqMainWindowLayout();

    LayoutState GetLayoutState() const { return m_state; }

    // Puts the stored arrangement onto the window. Toolbars go through the
    // toolbar set, in two passes around the docks: those the layout does
    // not show are hidden first, the rest placed after. Docks are taken
    // from the window when it is a CTqMainFrame, else from the registered
    // main frame; every dock with an entry restores itself (only pDock when
    // one is given), in the order of their stored tab indexes so that each
    // tab group is rebuilt in its stored order; then in each dock area the
    // dock forced visible at restart, else the one stored as on top, is
    // raised so that it is the shown tab. The geometry needs a window and a
    // stored geometry. Always true.
    bool applyTo(QMainWindow* pWindow, int mode, CTqMainFrame::CTqDock* pDock = nullptr);
    // Records the live arrangement as it is in the given state; without
    // drawings (state 0) only the docks that stay shown without a drawing
    // are recorded, and neither toolbars nor geometry. Entries of docks the
    // window does not have stay.
    void getFrom(QMainWindow* pWindow, int mode, int state);
    // Takes the toolbars' placements from the current workspace (clear
    // forgets the recorded ones first) and forgets every dock's entry in
    // the manager's layout of this state, so that each dock falls back to
    // its own defaults. Virtual so that a test can watch who asks for it.
    virtual void getFromWorkspace(int mode, bool bClear);

    // Reads the "window" group. A version-1 group (or none) is converted
    // and written back as version 2 first; a version above 2 gives only the
    // geometry. oldName names the subgroup a version-1 layout may be kept
    // under (the customisation file's path).
    void load(CTqTypedSettings* pSettings, int mode, const CTqString& oldName);
    // Writes the "window" group as version 2: each part of the mode
    // replaces what the file held of it.
    void save(CTqTypedSettings* pSettings, int mode);

    // The stored placement of the toolbar of that name, whatever its case,
    // when it is recorded; otherwise null, or with create a fresh entry:
    // the toolbar's own default placement when the toolbar set knows it,
    // else an unrecorded default.
    ToolBarData* toolBarData(const CTqString& name, bool bCreate);
    // The stored state of the dock of that name, whatever its case; null
    // when the layout does not know the dock.
    const DockWidgetData* dockWidgetData(const CTqString& name) const;
    void setDockWidgetData(const CTqString& name, const DockWidgetData& data);

    ToolBarMap& toolBarsState() { return m_toolBars; }
    const ToolBarMap& toolBarsState() const { return m_toolBars; }
    DockWidgetMap& dockWidgetsState() { return m_docks; }
    const DockWidgetMap& dockWidgetsState() const { return m_docks; }

    bool isGeometryEmpty() const { return m_geometry.isEmpty(); }
    // The window's geometry as QWidget::saveGeometry gave it.
    const QByteArray& geometry() const { return m_geometry; }

    // Records one dock; any other widget, or a dock without a name, is
    // ignored.
    void saveDockWidgetState(QWidget* pWidget);

private:
    // The version-1 main-window state: toolbar lines and dock trees. False
    // at the first fault; what was read before it stays.
    bool loadOldLayout(const QByteArray& state);
    // One tree of docks of a dock area, nested trees included.
    bool loadOldDockWidgets(QDataStream& stream, Qt::DockWidgetArea area, int depth = 0);
    bool loadOldToolBars(QDataStream& stream, bool bExtended, bool bTopLevel);
    bool loadOldDockAreas(QDataStream& stream);
    // Converts a version-1 group and writes it back as version 2.
    void convertOldLayout(CTqTypedSettings* pSettings, const CTqString& oldName);
    void loadToolBars(CTqTypedSettings* pSettings);
    void loadDockWidgets(CTqTypedSettings* pSettings);
    // After a crash that left drawings to recover, the recovery palette
    // becomes the shown first tab of its group and the other tabbed docks
    // (the map: lower-cased name to stored tab index) move one tab back.
    void updateDockWidgetsForDRM(const std::map<QString, int>& tabIndexes);

    LayoutState m_state;
    QByteArray m_geometry;
    DockWidgetMap m_docks;
    ToolBarMap m_toolBars;
};

// The user-interface manager's layout of a slot: 1 with drawings, 0
// without, any other the state in force; a layout set with
// SetTqMainWindowLayout answers for every slot. Null while there is none.
// Not owned.
TQ_EXPORT CTqMainWindowLayout* tqMainWindowLayout(int slot = -1);
TQ_EXPORT void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout);
