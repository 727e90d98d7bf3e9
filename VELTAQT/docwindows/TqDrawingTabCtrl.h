#pragma once

#include <kit/TqExport.h>

#include <QIcon>
#include <QWidget>

class CTqDocumentList;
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
    explicit CTqDrawingTabCtrl(QWidget* pParent);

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
    CTqDocumentList* GetDocumentList() const { return m_pDocumentList; }
    CTqDocumentListMenu* GetListMenu() const { return m_pListMenu; }
    bool IsListShown() const { return m_bListShown; }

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
    CTqDocumentTabBar* m_pTabBar = nullptr;
    CTqQNewButton* m_pNewButton = nullptr;
    CTqHalfSpinButton* m_pSpin1 = nullptr;
    CTqHalfSpinButton* m_pSpin2 = nullptr;
    QToolButton* m_pListButton = nullptr;
    CTqDocumentList* m_pDocumentList = nullptr;
    CTqDocumentListMenu* m_pListMenu = nullptr;
    QWidgetAction* m_pListAction = nullptr;
    bool m_bListShown = false;
};
