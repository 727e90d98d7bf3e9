#include "TqSheetTabWidget.h"

#include <QStyle>
#include <QTabBar>

CTqSheetTabWidget::CTqSheetTabWidget(CTqDocument* pDocument, QWidget* pParent)
    : QTabWidget(pParent), m_pDocument(pDocument)
{
    setObjectName(QStringLiteral("SheetTabWidget"));
    setTabPosition(QTabWidget::South);
    // Tabs only, no page frame: the pages are the drawing's layouts, which
    // the view above shows.
    setDocumentMode(true);
    // Without tabs the bar would be laid out 0 high and take the bottom
    // bar, and the horizontal scroll bar in it, down with it.
    tabBar()->setMinimumHeight(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}
