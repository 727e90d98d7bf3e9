#include "TqLayoutListWidget.h"

void CTqLayoutListWidget::leaveEvent(QEvent* pEvent)
{
    QListWidget::leaveEvent(pEvent);
    hide();
}
