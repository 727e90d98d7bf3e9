#include "TqProxyWatcher.h"

#include <commandsbase/TqDlgProxyDetail.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqSystemServices.h>

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>

namespace {

// Prompts are modal over the main window; before it exists (or without one)
// they stand alone. The form follows the window: the credentials-only form
// over the main window, the full proxy form without it.
struct PromptParent
{
    QWidget* pWidget = nullptr;
    bool bServerForm = false;
};

PromptParent promptParent()
{
    PromptParent parent;
    CTqSystemServices* pServices = GetTqSystemServices();
    if (CTqMainFrame* pMainFrame = pServices ? pServices->GetMainFrame() : nullptr)
        parent.pWidget = pMainFrame->GetQWidget();
    parent.bServerForm = parent.pWidget != nullptr;
    return parent;
}

// Runs the dialog and, when accepted, hands its credentials to Qt.
void answer(CTqDlgProxyDetail& dialog, QAuthenticator* pAuthenticator)
{
    if (dialog.exec() != QDialog::Accepted || !pAuthenticator)
        return;
    pAuthenticator->setUser(dialog.getUsername());
    pAuthenticator->setPassword(dialog.getPassword());
}

} // namespace

CTqProxyWatcher* CTqProxyWatcher::get()
{
    static CTqProxyWatcher s_watcher;
    return &s_watcher;
}

void CTqProxyWatcher::onAuthenticationRequired(QNetworkReply* pReply,
                                               QAuthenticator* pAuthenticator)
{
    const PromptParent parent = promptParent();
    CTqDlgProxyDetail dialog(parent.bServerForm, parent.pWidget);
    dialog.setTitle(tr("Authentication Required"));
    const QString url = pReply ? pReply->url().toString().toHtmlEscaped() : QString();
    dialog.setDescription(tr("Enter username and password for \"%1\" at %2").arg(url, url));
    answer(dialog, pAuthenticator);
}

void CTqProxyWatcher::onProxyAuthenticationRequired(const QNetworkProxy& proxy,
                                                    QAuthenticator* pAuthenticator)
{
    const PromptParent parent = promptParent();
    CTqDlgProxyDetail dialog(parent.bServerForm, parent.pWidget);
    dialog.setTitle(tr("Proxy Authentication Required"));
    dialog.setDescription(
        tr("Connect to proxy \"%1\" using:").arg(proxy.hostName().toHtmlEscaped()));
    dialog.setUsername(proxy.user());
    answer(dialog, pAuthenticator);
}
