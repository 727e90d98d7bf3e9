#include "TqDisplayContext.h"

#include "TqDisplayContextView.h"

CTqDisplayContext::CTqDisplayContext(QWidget* pWindow, int mode)
    : QObject(pWindow), m_nMode(mode), m_pView(new CTqDisplayContextView(pWindow))
{
}
