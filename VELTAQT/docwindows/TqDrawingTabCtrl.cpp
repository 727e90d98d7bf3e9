#include "TqDrawingTabCtrl.h"

CTqDrawingTabCtrl::CTqDrawingTabCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DrawingTabCtrl"));
    setFixedHeight(24);
}
