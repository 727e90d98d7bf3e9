#include "TqDocumentWindow.h"

CTqDocumentWindow::CTqDocumentWindow(CTqDocument* pDocument, QWidget* pParent)
    : QWidget(pParent), m_pDocument(pDocument), m_pOverallWindow(new QWidget(this))
{
    hide();
}

void CTqDocumentWindow::UpdateLayoutTabs() {}
