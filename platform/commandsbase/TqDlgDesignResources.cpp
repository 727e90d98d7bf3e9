#include "TqDlgDesignResources.h"

CTqDlgDesignResources::CTqDlgDesignResources(QWidget* pParent) : QWidget(pParent)
{
}
