#include "TqDocumentList.h"

CTqDocumentList::CTqDocumentList(QWidget* pParent) : QListWidget(pParent) {}
