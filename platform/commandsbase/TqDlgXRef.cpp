#include "TqDlgXRef.h"

CTqDlgXRef::CTqDlgXRef(QWidget* pParent) : QWidget(pParent)
{
}
