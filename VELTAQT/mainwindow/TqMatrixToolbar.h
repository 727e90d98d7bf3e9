#pragma once

#include <kit/TqExport.h>

#include <commandsbase/TqUIControl.h>
#include <kernel/TqString.h>

#include <QWidget>

#include <vector>

class CTqDockWidgetImpl;
class CTqMatrixToolbarWidget;
class CTqToolBarImpl;
class CTqToolMatrixColumn;
class CTqUIToolbarItem;
class QFrame;
class QLayout;
class QMainWindow;
class QScrollArea;
class QStyleOptionToolBar;
class QToolButton;
class QVBoxLayout;

// The tool matrix: a palette that holds toolbars of the customisation as
// entries stacked one under the other. The expanded view is one scrollable
// list with every button of each entry; the small view shows one button per
// group of each entry and spreads the entries over narrow columns, the
// further ones opening beside the dock. A counted control of the commands
// library: made and freed with the kit's allocator (see Create).
class TQ_EXPORT CTqMatrixToolbar : public QWidget, public CTqUIControl
{
    Q_OBJECT
public:
    // The one way to make a tool matrix: its memory comes from the kit's
    // allocator, as every counted control's does.
    static CTqMatrixToolbar* Create(QWidget* pParent);
    explicit CTqMatrixToolbar(QWidget* pParent);
    ~CTqMatrixToolbar() override;
    static void* operator new(std::size_t size);
    static void operator delete(void* p);

    // --- entries
    // Adds an entry for the item at the matrix index; false when the item
    // has one already (its flags and index are updated all the same).
    bool InsertToolbar(CTqUIToolbarItem* pItem, int index);
    void RemoveToolbar(const CTqString& uid);
    void RemoveToolbar(CTqMatrixToolbarWidget* pEntry);
    void RemoveAll();
    // The entry's position (placeholders counted), -1 when absent; the UID
    // is compared case-sensitively.
    int GetIndexOf(const CTqString& uid) const;
    bool HasToolbar(const CTqString& uid) const { return GetIndexOf(uid) != -1; }
    CTqMatrixToolbarWidget* GetMatrixTooBarWidget(const CTqString& uid) const;
    void InvalidateToolbar(const CTqString& uid);
    void setToolbarVisible(const CTqString& uid, bool bVisible);
    // Drops the placeholders and renumbers every item's matrix index.
    void UpdateToolbarsIndices();
    // The entry list as it stands, placeholders (null) included.
    const std::vector<CTqMatrixToolbarWidget*>& GetEntries() const { return m_entries; }

    // --- views
    void UpdateLayout();
    void EnableLayout();
    bool IsLayoutEnabled() const { return m_bLayoutEnabled; }
    void Clear();
    void DeleteLayout();
    bool isSmallView() const { return m_bSmallView; }
    void allowOnlyExtendedView(bool bAllowed);
    void setSmallViewButtonEnabled(bool bEnabled);
    bool isSmallViewButtonEnabled() const;
    bool IsTabified() const;
    bool isAcceptingToolbars() const;
    void AdjustSize();
    int getSmallMinWidth() const;
    int getLargeMinWidth() const;
    void initStyleOption(QStyleOptionToolBar* pOption) const;
    QToolButton* GetSwitchButton() const { return m_pSwitchButton; }
    QFrame* GetSeparator() const { return m_pSeparator; }
    QScrollArea* GetScrollArea() const { return m_pScrollArea; }
    QVBoxLayout* GetExpandedList() const { return m_pExpandedList; }
    int GetPreferredColumnCount() const { return m_nPreferredColumnCount; }

    // --- columns of the small view
    void LayoutSmallMode(CTqMatrixToolbarWidget* pEntry, int index);
    CTqToolMatrixColumn* FindTargetColumn(int index) const;
    CTqToolMatrixColumn* AddColumn();
    void RemoveColumn(CTqToolMatrixColumn* pColumn);
    CTqToolMatrixColumn* GetNextColumn(CTqToolMatrixColumn* pColumn) const;
    CTqToolMatrixColumn* GetLastColumn() const;
    void SetColumnPosition(CTqToolMatrixColumn* pColumn);
    void AdjustColumns();
    void ShiftItemsRight(CTqToolMatrixColumn* pColumn);
    void ShiftItemsLeft(CTqToolMatrixColumn* pFrom, CTqToolMatrixColumn* pInto);
    void SetColumnsVisibility(CTqToolMatrixColumn* pColumn, bool bVisible);
    const std::vector<CTqToolMatrixColumn*>& GetColumns() const { return m_columns; }

    // --- drag and drop (global positions)
    bool isMouseOverToolbar(const QPoint& pos) const;
    bool lookup(const QPoint& pos, CTqMatrixToolbarWidget*& pTarget, bool& bBefore) const;
    bool dragToolbar(const QPoint& pos, CTqToolBarImpl* pToolBar);
    bool showDropIndicator(const QPoint& pos);
    bool dropToolbar(const QPoint& pos, CTqToolBarImpl* pToolBar);
    void hideDropIndicator();
    void endDragToolbar();
    QFrame* GetDropIndicator() const { return m_pDropIndicator; }

    // --- the commands library's control
    void DocumentCreated(CTqDocument* pDocument) override;
    void DocumentToBeDestroyed(CTqDocument* pDocument) override;
    void Update() override {}
    void UpdateInternal() override {}
    QObject* GetQObject() override { return this; }

public slots:
    void setSmallView(bool bSmallView);
    void toggleSmallView();
    void onDockWidgetTabified(bool bTabified);
    void onAutohideStateChanged(bool bIsAutohideEnabled);
    void onDockWidgetTopLevel(bool bTopLevel);
    void visibilityChanged(bool bVisible);
    void positionChanged(QPoint fromPos, QPoint toPos);
    void onDockLocationChanged(Qt::DockWidgetArea area);
    void OnContextMenuRequested(const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void InitializeLayout();
    // Puts one entry at position i of the current view (nothing while the
    // layout is disabled).
    void PlaceEntry(CTqMatrixToolbarWidget* pEntry, int i);
    void LayoutExpandedMode(CTqMatrixToolbarWidget* pEntry, int i);
    void updateSwitchButton();
    // The main window's dock of the tool matrix and that dock's widget; null
    // when there is none.
    CTqDockWidgetImpl* Dock() const;
    QWidget* DockWidget() const;
    // The program's main window as a Qt main window; null without one.
    static QMainWindow* MainWindow();
    // Takes a column out of the list and the view whatever the view flag
    // says, so a rebuild never leaves a deleted column listed.
    void DropColumn(CTqToolMatrixColumn* pColumn);
    // The row of columns inside the scroll area; null without one.
    QLayout* ColumnRow() const;
    // The number of columns shown to the tool matrix.
    int VisibleColumnCount() const;

    std::vector<CTqMatrixToolbarWidget*> m_entries;
    std::vector<CTqToolMatrixColumn*> m_columns;
    QVBoxLayout* m_pExpandedList = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QToolButton* m_pSwitchButton = nullptr;
    QFrame* m_pSeparator = nullptr;
    QFrame* m_pDropIndicator = nullptr;
    int m_nPreferredColumnCount = 0;
    bool m_bSmallView = false;
    bool m_bSmallViewForbidden = false;
    bool m_bRememberedSmallView = false;
    bool m_bLayoutEnabled = false;
    bool m_bAdjustingSize = false;
};
