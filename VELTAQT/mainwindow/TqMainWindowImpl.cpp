#include "TqMainWindowImpl.h"

#include "TqStatusBarImpl.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqSystemServices.h>

#include <memory>

CTqMainWindowImpl::CTqMainWindowImpl(QWidget* pParent)
    : QMainWindow(pParent), m_pStatusBar(new CTqStatusBarImpl(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setStatusBar(m_pStatusBar);
    SetTqMainWindow(this);
    SetTqDocumentModesView(this);
}

CTqMainWindowImpl::~CTqMainWindowImpl()
{
    if (m_pCommandWindow && GetTqCommandWindow() == m_pCommandWindow)
        SetTqCommandWindow(nullptr);
    if (GetTqDocumentModesView() == this)
        SetTqDocumentModesView(nullptr);
    if (GetTqMainWindow() == this)
        SetTqMainWindow(nullptr);
}

void CTqMainWindowImpl::ShowModesOf(CTqDocument* pDocument)
{
    m_pStatusBar->UpdateButtons(pDocument);
}

void CTqMainWindowImpl::SetCommandWindow(CTqCommandWindowBase* pCommandWindow)
{
    m_pCommandWindow = pCommandWindow;
    SetTqCommandWindow(pCommandWindow);
}

bool CTqMainWindowImpl::event(QEvent* pEvent)
{
    if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kMissingReferences)) {
        auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent);
        std::unique_ptr<QString> pText(
            pCustom ? static_cast<QString*>(pCustom->GetPayload()) : nullptr);
        if (!pText)
            return true;
        // The message is freed before the box opens: the box's own event
        // loop may take the window down.
        const QString text = *pText;
        pText.reset();
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
        const QString title = pHost ? pHost->program().toQString() : QString();
        CTqMessageBox::information(this, title, text);
        return true;
    }
    return QMainWindow::event(pEvent);
}
