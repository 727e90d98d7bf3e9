#include "TqDlgLayerManagerPalette.h"

CTqDlgLayerManagerPalette::CTqDlgLayerManagerPalette(QWidget* pParent) : QWidget(pParent)
{
}
