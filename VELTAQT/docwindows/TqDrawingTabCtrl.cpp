#include "TqDrawingTabCtrl.h"

#include "TqDocumentCommands.h"

// TODO(drawing tab strip): the tab bar, buttons and drawing list; until then
// the strip is an empty bar of its height.
CTqDrawingTabCtrl::CTqDrawingTabCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DRAWING_TAB"));
    setFixedHeight(24);
}

void CTqDrawingTabCtrl::Show()
{
    Update();
    show();
}

void CTqDrawingTabCtrl::Hide()
{
    hide();
}

void CTqDrawingTabCtrl::Update()
{
    if (QWidget* pParent = parentWidget())
        setGeometry(0, 0, pParent->width(), height());
}

void CTqDrawingTabCtrl::UpdateStyle() {}

void CTqDrawingTabCtrl::TraverseDocument(bool bNext)
{
    if (const unsigned short number = TqNeighbourDocumentNumber(bNext))
        TqSendActivateDocument(number);
}

bool CTqDrawingTabCtrl::IsCursorInside() const { return false; }
void CTqDrawingTabCtrl::HideDrawingPreview() {}
void CTqDrawingTabCtrl::HideDrawingLayoutList() {}
void CTqDrawingTabCtrl::ShowDocumentList() {}
void CTqDrawingTabCtrl::OnNewDocumentTab() {}
void CTqDrawingTabCtrl::displaySmallContextMenu() {}
QAction* CTqDrawingTabCtrl::CreateAction(const QIcon&, const QString&, const char*) { return nullptr; }
QAction* CTqDrawingTabCtrl::CreateAction(const QString&, const char*) { return nullptr; }
void CTqDrawingTabCtrl::OnExpansionMenuHovered(QListWidgetItem*) {}
void CTqDrawingTabCtrl::OnExpansionMenuTriggered(QListWidgetItem*) {}
void CTqDrawingTabCtrl::OnExpansionBtnMenuLeave() {}
void CTqDrawingTabCtrl::OnSpin1() {}
void CTqDrawingTabCtrl::OnSpin2() {}
bool CTqDrawingTabCtrl::eventFilter(QObject* pObject, QEvent* pEvent) { return QWidget::eventFilter(pObject, pEvent); }
void CTqDrawingTabCtrl::leaveEvent(QEvent* pEvent) { QWidget::leaveEvent(pEvent); }
void CTqDrawingTabCtrl::paintEvent(QPaintEvent* pEvent) { QWidget::paintEvent(pEvent); }
void CTqDrawingTabCtrl::contextMenuEvent(QContextMenuEvent* pEvent) { QWidget::contextMenuEvent(pEvent); }
void CTqDrawingTabCtrl::showEvent(QShowEvent* pEvent) { QWidget::showEvent(pEvent); }
