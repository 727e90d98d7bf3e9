#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>
#include <kernel/ToolBarData.h>

#include <QObject>
#include <QPoint>

#include <map>
#include <vector>

class CTqToolBarWidget;
class CTqUIToolbarItem;
class CTqUIToolbarItemCollection;
class QAction;

// Whether the item identifier is one of the view-tiles buttons, whose
// toolbar follows the space the active drawing shows.
TQ_EXPORT bool CheckItemOfViewTiles(const CTqString& itemId);

// One toolbar of the user-interface customisation as the main window shows
// it. The wrapper lives as long as the toolbar set knows the toolbar; its
// Qt toolbar is made only when the toolbar is shown, and its checkable
// action shows and hides the toolbar from menus.
class TQ_EXPORT CTqToolBarImpl : public QObject
{
    Q_OBJECT

public:
    // The toolbars of one area by stored row, each row ordered by row and
    // column (equal places in the order they were met).
    using SortedToolBars = std::map<int, std::multimap<ToolBarData, CTqToolBarWidget*>>;

    // Flags of CreateWidget.
    enum CreateFlags
    {
        kLeaveHidden = 4,      // the toolbar is placed but not shown
        kKeepPosition = 8,     // a floating toolbar is not moved to its stored place
    };

    // Kinds of SetState.
    enum StateType
    {
        kFloatAt = 0,
        kDockLeft = 1,
        kDockRight = 2,
        kDockTop = 3,
        kDockBottom = 4,
        kIntoMatrix = 5,
    };

    // Registers itself with the main window's toolbar set, if any.
    explicit CTqToolBarImpl(CTqUIToolbarItem* pItem);
    // Unregisters; the widget, a child of the main window, stays with it.
    ~CTqToolBarImpl() override;

    CTqUIToolbarItem* GetUIToolBarItem() const { return m_pItem; }
    QAction* GetAction() const { return m_pAction; }
    CTqToolBarWidget* GetWidget() const { return m_pWidget; }

    // Makes, fills and places the Qt toolbar (an existing one is replaced).
    void CreateWidget(int flags);
    // Takes the Qt toolbar out of the window and deletes it; the argument
    // is not used.
    void DestroyWidget(int mode);
    // Fills pWidget from the items; always true.
    bool CreateSubToolbar(CTqToolBarWidget* pWidget, CTqUIToolbarItemCollection* pItems);
    // The docked toolbars of the wrappers that sit in area, by stored
    // placement.
    static SortedToolBars GetSortedToolBars(const std::vector<CTqToolBarImpl*>& toolBars,
                                            Qt::ToolBarArea area);

    void UpdateWidget();
    // Movability and docking follow LOCKUI (bit 1 docked, bit 4 floating).
    void OnLOCKUIChanged();
    bool IsWidgetVisible() const;
    // The window area of the toolbar; none without widget or window.
    Qt::ToolBarArea GetArea() const;
    void SetMovable(bool bMovable);
    void SetDisabled(bool bDisabled);
    // Moves the toolbar as an extension asks: floating at (x, y), docked
    // left, right, top or bottom, or into the tool matrix (StateType).
    void SetState(int type, int x, int y);
    // Tears the toolbar out of the tool matrix to follow the mouse; false
    // when it cannot.
    bool StartDrag(const QPoint& globalPosition);

    // The collection of the last toolbar built that holds a view-tiles
    // button; null until one is built.
    static CTqUIToolbarItemCollection* m_pChildrenViewTiles;

public slots:
    // Shows or hides the toolbar through the toolbar set.
    void OnToolBarToggled(bool bChecked);

private:
    // The stored placement to create the widget at.
    ToolBarData Placement() const;
    void PlaceDocked(const ToolBarData& data, int flags);
    void ApplyIconSize();

    CTqToolBarWidget* m_pWidget = nullptr;
    CTqUIToolbarItem* m_pItem = nullptr;
    QAction* m_pAction = nullptr;
};
