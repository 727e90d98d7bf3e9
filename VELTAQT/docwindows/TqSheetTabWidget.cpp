#include "TqSheetTabWidget.h"

CTqSheetTabWidget::CTqSheetTabWidget(CTqDocument* pDocument, QWidget* pParent)
    : QTabWidget(pParent), m_pDocument(pDocument)
{
    setObjectName(QStringLiteral("SheetTabWidget"));
    setTabPosition(QTabWidget::South);
}
