#include "TqDocumentWindow.h"

#include <QVBoxLayout>

CTqDocumentWindow::CTqDocumentWindow(CTqDocument* pDocument, QWidget* pParent)
    : QWidget(pParent), m_pDocument(pDocument), m_pOverallWindow(new QWidget(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pOverallWindow);
    hide();
}

CTqDocumentWindow::~CTqDocumentWindow()
{
    SetViewWidget(nullptr);
}

void CTqDocumentWindow::SetViewWidget(QWidget* pView)
{
    if (m_pView == pView)
        return;
    if (m_pView) {
        // Back to a window of its own, so that deleting this window leaves
        // it to its owner.
        layout()->removeWidget(m_pView);
        m_pView->setParent(nullptr);
        m_pOverallWindow->show();
    }
    m_pView = pView;
    if (pView) {
        m_pOverallWindow->hide();
        pView->setParent(this);
        layout()->addWidget(pView);
        pView->show();
    }
}

void CTqDocumentWindow::UpdateLayoutTabs() {}
