#include "TqDlgDrawingRecovery.h"

CTqDlgDrawingRecovery::CTqDlgDrawingRecovery(QWidget* pParent) : QWidget(pParent)
{
}
