// The HTTP service's answers to credential challenges, and its proxy
// dialog.
#include "TqNetworkAccessManagerImpl.h"

#include <commandsbase/TqDlgProxyDetail.h>

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <array>

namespace {

constexpr std::array<QNetworkProxy::ProxyType, 5> kDialogTypes = {
    QNetworkProxy::NoProxy, QNetworkProxy::Socks5Proxy, QNetworkProxy::HttpProxy,
    QNetworkProxy::HttpCachingProxy, QNetworkProxy::FtpCachingProxy};

// The dialog's type list shows "no proxy" for the default proxy too.
int DialogIndexOfType(QNetworkProxy::ProxyType type)
{
    if (type == QNetworkProxy::DefaultProxy)
        return 0;
    for (std::size_t i = 0; i < kDialogTypes.size(); ++i) {
        if (kDialogTypes[i] == type)
            return static_cast<int>(i);
    }
    return 0;
}

void FillProxyForm(CTqDlgProxyDetail& dialog, const QNetworkProxy& proxy)
{
    dialog.setTitle(CTqNetworkAccessManagerImpl::tr("Proxy Authentication Required"));
    dialog.setDescription(CTqNetworkAccessManagerImpl::tr("Connect to proxy server"));
    dialog.setHost(proxy.hostName());
    dialog.setPort(proxy.port());
    dialog.setUsername(proxy.user());
    dialog.setType(DialogIndexOfType(proxy.type()));
}

// proxy with what the accepted dialog holds.
QNetworkProxy ProxyOfForm(const CTqDlgProxyDetail& dialog, QNetworkProxy proxy)
{
    proxy.setHostName(dialog.getHost());
    proxy.setPort(static_cast<quint16>(dialog.getPort()));
    proxy.setUser(dialog.getUsername());
    proxy.setPassword(dialog.getPassword());
    const int index = dialog.getType();
    if (index >= 0 && index < static_cast<int>(kDialogTypes.size()))
        proxy.setType(kDialogTypes[static_cast<std::size_t>(index)]);
    return proxy;
}

// Sets a flag for its lifetime and clears it after, however the prompt
// ends.
class CFlagScope
{
public:
    explicit CFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CFlagScope() { m_flag = false; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

void CTqNetworkAccessManagerImpl::authenticationRequired(QNetworkReply* pReply,
                                                         QAuthenticator* pAuthenticator)
{
    const auto found = m_requests.find(pReply);
    if (found != m_requests.end() && found->second.data.bNoAuthPrompt)
        return;
    const CFlagScope promptOpen(s_bIgnoreAborts);
    CTqDlgProxyDetail dialog(true, getParent());
    dialog.setTitle(tr("Authentication Required"));
    dialog.setDescription(tr("Specify username and password for \"%1\".")
                              .arg(pReply->url().toString().toHtmlEscaped()));
    if (dialog.exec() == 1) {
        pAuthenticator->setUser(dialog.getUsername());
        pAuthenticator->setPassword(dialog.getPassword());
    }
}

void CTqNetworkAccessManagerImpl::proxyAuthenticationRequired(const QNetworkProxy& proxy,
                                                              QAuthenticator* pAuthenticator)
{
    // Stored credentials are given once; when the proxy turns them down the
    // next challenge asks the user.
    if (!s_bBlocked && !proxy.password().isEmpty() && !proxy.user().isEmpty()) {
        pAuthenticator->setUser(proxy.user());
        pAuthenticator->setPassword(proxy.password());
        s_bBlocked = true;
        return;
    }
    const CFlagScope promptOpen(s_bIgnoreAborts);
    CTqDlgProxyDetail dialog(false, getParent());
    FillProxyForm(dialog, proxy);
    if (dialog.exec() == 1) {
        pAuthenticator->setUser(dialog.getUsername());
        pAuthenticator->setPassword(dialog.getPassword());
        Apply(ProxyOfForm(dialog, m_pManager->proxy()));
    } else {
        m_bProxyPromptCancelled = true;
    }
    s_bBlocked = false;
}

int CTqNetworkAccessManagerImpl::showDialog()
{
    const QNetworkProxy current = proxy();
    CTqDlgProxyDetail dialog(false, getParent());
    FillProxyForm(dialog, current);
    if (dialog.exec() != 1)
        return kDialogCancelled;
    setProxy(ProxyOfForm(dialog, current));
    return kDialogAccepted;
}
