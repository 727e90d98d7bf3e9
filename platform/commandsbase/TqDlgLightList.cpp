#include "TqDlgLightList.h"

CTqDlgLightList::CTqDlgLightList(QWidget* pParent) : QWidget(pParent)
{
}
