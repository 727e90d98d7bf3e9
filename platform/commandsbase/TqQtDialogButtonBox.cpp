#include "TqQtDialogButtonBox.h"

CTqQtDialogButtonBox::CTqQtDialogButtonBox(QWidget* pParent) : QDialogButtonBox(pParent) {}
