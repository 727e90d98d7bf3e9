#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QList>
#include <QPointer>
#include <QTabBar>

#include <functional>
#include <map>
#include <memory>

class ArrowWidget;
class CTqDocument;
class CTqSheetTabWidget;
class OdDbDatabase;
class QAction;
class QMouseEvent;
class QStyle;
class QStyleOptionTab;

// The tabs of one drawing's layouts: the model tab first, then the sheets
// in their tab order. The bar never changes the drawing itself: every click,
// key, drag and menu entry becomes a sheet-control command sent to its own
// drawing, and the bar is rebuilt from the drawing afterwards.
class TQ_EXPORT CTqTabBar : public QTabBar, public OdStaticRxObject<CTqDocumentManagerReactor>
{
    Q_OBJECT
public:
    // The context-menu actions.
    enum CMAction
    {
        kNew = 0,
        kFromTemplate,
        kDelete,
        kRename,
        kMoveCopy,
        kSelectAll,
        kActivatePrevious,
        kActivateModel,
        kPageSetupManager,
        kPlot,
        kHide,
    };

    // Where the bar's commands go: the raw flag, the document, the parser
    // settings and the chain. By default TqSendCommand; a test may listen.
    using CommandSender =
        std::function<void(bool bRaw, CTqDocument* pDocument,
                           const CTqSystemServices::CTqExpressionParserData* pData,
                           const OdResBufPtr& pChain)>;
    // An empty sender restores TqSendCommand.
    static void SetCommandSender(CommandSender sender);

    CTqTabBar(CTqDocument* pDocument, CTqSheetTabWidget* pOwner);
    ~CTqTabBar() override;

    CTqDocument* GetDocument() const { return m_pDocument; }

    void UpdateLayoutTabs() { updateTabList(); }
    // Rebuilds the tabs' count, labels, tool tips and layouts from the
    // drawing and makes the active layout's tab current. Sends nothing.
    void updateTabList();

    // The tabs of the multi-selection, drawn highlighted.
    const QList<int>& GetSelectedTabs() const { return m_selectedTabs; }
    // The layout a tab shows; null for a tab that shows none.
    OdDbObjectId LayoutIdOfTab(int index) const;
    QAction* GetAction(CMAction kind) const;
    // The layout active before the last activation made from this bar.
    OdDbObjectId GetPreviousLayout() const { return m_previousLayout; }
    // The tab under the pointer at the last press, release or right click.
    int GetPressedTab() const { return m_nPressedTab; }
    const ArrowWidget* GetDropMarker() const;

    void resetFocusedList();
    void initStyleOption(QStyleOptionTab* pOption, int index) const;

    // The commands of a drop or of the move or copy dialog: tabs are tab
    // indices, position the tab index the first of them is to take.
    void copyLayouts(const QList<int>& tabs, int position, const QList<bool>& withConfiguration);
    void moveLayouts(const QList<int>& tabs, int position);

    QAction* CreateAction(const QString& text, const char* slot);

    // The menus (CTqTabBarMenus.cpp).
    void initContextMenuActions();
    void onAddButtonConextMenu(const QPoint& pos);
    QString getNewSheetName();
    void deleteTabs(const QList<int>& tabs);

    // The document manager's notices: the keys work while the bar's drawing
    // is the active one.
    void DocumentToBeDeactivated(CTqDocument* pDocument) override;
    void DocumentActivated(CTqDocument* pDocument) override;

public slots:
    void onMousePressEvent(QMouseEvent* pEvent);
    void onMouseReleaseEvent(QMouseEvent* pEvent);
    void onMouseMoveEvent(QMouseEvent* pEvent);
    void onMouseDblClickEvent();
    void onDblClickTimeOut();
    void onDblClick();
    void OnTabChanged(int index);
    void OnNewLayout();
    void OnFromTemplate();
    void OnDelete();
    void OnRename();
    void OnMoveCopy();
    void OnSelectAll();
    void OnActivatePrevious();
    void OnActivateModel();
    void OnPageSetupManager();
    void OnPlot();
    void OnHide();
    void OnTabRenamingTextChanged(const QString& text, int index);
    void OnTabRenamingFinished();

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    using IndexMap = std::map<int, OdDbObjectId>;

    OdDbDatabase* database() const;
    void getMapIndexLayoutId(IndexMap& map) const;
    void changeTabCountByMap(IndexMap& map);
    void fillInTabsContent(IndexMap& map);
    int getCurLayoutIndexFromDatabase(IndexMap& map) const;

    // The sheet-control command with the keyword and its arguments.
    void SendSheetControl(const QStringList& words);
    // A menu macro for the active drawing.
    void SendMacro(const QString& text);
    QString LayoutNameOfTab(int index) const;
    // The layout of the database's active layout block.
    OdDbObjectId ActiveLayoutId() const;
    void QueueClick(int tab);
    // The sheets a drag or a menu entry acts on: the selection without the
    // model tab when the selection holds tab and others, else tab alone.
    QList<int> SheetsActedOn(int tab) const;
    // Rebuilds after the bar's own changes, with tab sliding off.
    void RebuildAfterChange();
    QWidget* mainWindow() const;

    CTqDocument* m_pDocument;
    std::shared_ptr<QStyle> m_pStyle;
    OdDbObjectId m_previousLayout;
    std::map<CMAction, QAction*> m_actions;
    QList<int> m_selectedTabs;
    bool m_bUpdatesEnabled = true;
    bool m_bResetSelection = true;
    QList<int> m_pendingClicks;
    int m_nPressedTab = -1;
    int m_nDropTab = -1;
    bool m_bDropBefore = false;
    bool m_bMousePressed = false;
    Qt::KeyboardModifiers m_pressModifiers;
    QPointer<ArrowWidget> m_pDropMarker;   // the main window's child; ours to free
    CTqSheetTabWidget* m_pOwner;
};
