#pragma once

#include <kit/TqExport.h>

#include "TqDocumentList.h"

#include <kernel/TqMenu.h>

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CTqDocumentListMenu;
class CTqDocumentTabBar;
class CTqHalfSpinButton;
class CTqQNewButton;
class QAction;
class QListWidgetItem;
class QToolButton;
class QWidgetAction;

// The strip along the top of the document area: the drawing tab bar, a
// new-drawing button after the last visible tab and, while the tabs do not
// all fit, two half-width scroll buttons and a button listing every open
// drawing. The area makes, shows, hides and deletes it.
class TQ_EXPORT CTqDrawingTabCtrl : public QWidget
{
    Q_OBJECT
public:
    // Makes the strip's tab bar with the strip as parent. An empty factory
    // makes the program's bar; a test puts in a bar whose tab sizes it sets.
    using TabBarFactory = std::function<CTqDocumentTabBar*(QWidget* pParent)>;
    static void SetTabBarFactory(TabBarFactory factory);

    explicit CTqDrawingTabCtrl(QWidget* pParent);
    ~CTqDrawingTabCtrl() override;

    void Show();
    // Hides the strip and deletes it later; a hidden strip is never shown
    // again.
    void Hide();
    // Sizes the strip to the document area and lays out its children.
    void Update();
    void UpdateStyle();
    // Activates the drawing of the next (true) or previous tab.
    void TraverseDocument(bool bNext);
    bool IsCursorInside() const;
    void HideDrawingPreview();
    void HideDrawingLayoutList();

    CTqDocumentTabBar* GetTabBar() const { return m_pTabBar; }
    CTqQNewButton* GetNewButton() const { return m_pNewButton; }
    CTqHalfSpinButton* GetSpinButton(int n) const { return n == 1 ? m_pSpin1 : m_pSpin2; }
    QToolButton* GetListButton() const { return m_pListButton; }
    CTqDocumentList* GetDocumentList() const { return m_pDocumentList.data(); }
    CTqDocumentListMenu* GetListMenu() const { return m_pListMenu.get(); }
    bool IsListShown() const { return m_bListShown; }
    // The small menu while it is open; null once it closed.
    CTqMenu* GetSmallMenu() const { return m_pSmallMenu; }

public slots:
    void ShowDocumentList();
    void OnNewDocumentTab();
    void displaySmallContextMenu();
    QAction* CreateAction(const QIcon& icon, const QString& text, const char* name);
    QAction* CreateAction(const QString& text, const char* name);
    void OnExpansionMenuHovered(QListWidgetItem* pItem);
    void OnExpansionMenuTriggered(QListWidgetItem* pItem);
    void OnExpansionBtnMenuLeave();
    void OnSpin1();
    void OnSpin2();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void ClickSpinControl(int n);

    CTqDocumentTabBar* m_pTabBar = nullptr;
    CTqQNewButton* m_pNewButton = nullptr;
    CTqHalfSpinButton* m_pSpin1 = nullptr;
    CTqHalfSpinButton* m_pSpin2 = nullptr;
    QToolButton* m_pListButton = nullptr;
    // Null until the first opening; goes with its widget action.
    QPointer<CTqDocumentList> m_pDocumentList;
    // A popup without parent, so the strip deletes it.
    std::unique_ptr<CTqDocumentListMenu> m_pListMenu;
    // Owns the list of the last opening (its default widget).
    QWidgetAction* m_pListAction = nullptr;
    bool m_bListShown = false;
    // Deletes itself once it closed.
    QPointer<CTqMenu> m_pSmallMenu;
};
