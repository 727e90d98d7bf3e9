#include "TqDlgParameters.h"

CTqDlgParameters::CTqDlgParameters(QWidget* pParent) : QWidget(pParent)
{
}
