#pragma once

#include <kit/TqExport.h>

#include <QObject>

class QAuthenticator;
class QNetworkProxy;
class QNetworkReply;

// Answers the credential challenges of any Qt network manager that connects
// its authenticationRequired and proxyAuthenticationRequired signals to these
// slots, by asking the user. One instance per process, made on first use and
// destroyed at exit; it keeps nothing between challenges and leaves the proxy
// in force alone. A cancelled prompt leaves the authenticator empty, so Qt
// ends the request with its authentication error.
class TQ_EXPORT CTqProxyWatcher : public QObject
{
    Q_OBJECT
public:
    static CTqProxyWatcher* get();

public slots:
    void onAuthenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);
    void onProxyAuthenticationRequired(const QNetworkProxy& proxy,
                                       QAuthenticator* pAuthenticator);

private:
    CTqProxyWatcher() = default;
};
