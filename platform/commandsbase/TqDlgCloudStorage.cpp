#include "TqDlgCloudStorage.h"

CTqDlgCloudStorage::CTqDlgCloudStorage(QWidget* pParent) : QWidget(pParent)
{
}
