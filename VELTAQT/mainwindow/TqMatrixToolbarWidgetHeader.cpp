#include "TqMatrixToolbarWidgetHeader.h"

// TODO(tool matrix entries): stubs that only link.
CTqMatrixToolbarWidgetHeader::CTqMatrixToolbarWidgetHeader(QWidget* pParent, Qt::WindowFlags flags)
    : QFrame(pParent, flags)
{
}
void CTqMatrixToolbarWidgetHeader::mousePressEvent(QMouseEvent* pEvent) { QFrame::mousePressEvent(pEvent); }
void CTqMatrixToolbarWidgetHeader::mouseReleaseEvent(QMouseEvent* pEvent) { QFrame::mouseReleaseEvent(pEvent); }
