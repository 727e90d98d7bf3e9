#include "TqDrawingTabCtrl.h"

#include "TqDocumentCommands.h"

CTqDrawingTabCtrl::CTqDrawingTabCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DrawingTabCtrl"));
    setFixedHeight(24);
}

void CTqDrawingTabCtrl::Show()
{
    Update();
    show();
}

void CTqDrawingTabCtrl::Update()
{
    if (QWidget* pParent = parentWidget())
        setGeometry(0, 0, pParent->width(), height());
}

void CTqDrawingTabCtrl::TraverseDocument(bool bForward)
{
    if (const unsigned short number = TqNeighbourDocumentNumber(bForward))
        TqSendActivateDocument(number);
}
