#include "TqNetworkAccessManagerImpl.h"

#include "TqNetworkReplyTimer.h"
#include "TqSystemServicesImpl.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqNetworkReply.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

bool CTqNetworkAccessManagerImpl::s_bBlocked = false;
bool CTqNetworkAccessManagerImpl::s_bIgnoreAborts = false;

namespace {

constexpr const char* kLogFileName = "net_access.txt";

// Failures on the way, which a proxy of the system may get round.
bool FailedOnTheWay(const QNetworkReply* pReply)
{
    const QNetworkReply::NetworkError error = pReply->error();
    return error == QNetworkReply::UnknownNetworkError
           || error == QNetworkReply::OperationCanceledError;
}

} // namespace

CTqNetworkAccessManagerImpl::CTqNetworkAccessManagerImpl(QString configFolder)
    : m_pManager(new QNetworkAccessManager), m_configFolder(std::move(configFolder))
{
    connect(m_pManager, &QNetworkAccessManager::finished, this,
            &CTqNetworkAccessManagerImpl::finished);
    connect(m_pManager, &QNetworkAccessManager::authenticationRequired, this,
            &CTqNetworkAccessManagerImpl::authenticationRequired);
    connect(m_pManager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &CTqNetworkAccessManagerImpl::proxyAuthenticationRequired);
}

CTqNetworkAccessManagerImpl::~CTqNetworkAccessManagerImpl()
{
    disconnect(m_pManager, nullptr, this, nullptr);
    for (auto& timer : m_timers)
        timer.second->disable();
    m_timers.clear();
    delete m_pManager;
}

QNetworkReply* CTqNetworkAccessManagerImpl::get(const CTqNetworkAccessManager::AccessData& data)
{
    AccessData copy = data;
    copy.bGet = true;
    return Send(copy);
}

QNetworkReply* CTqNetworkAccessManagerImpl::post(const CTqNetworkAccessManager::AccessData& data)
{
    AccessData copy = data;
    copy.bGet = false;
    return Send(copy);
}

QNetworkReply* CTqNetworkAccessManagerImpl::Send(const AccessData& data)
{
    const CTqResources* pResources = GetTqResources();
    if (!pResources || !pResources->IsWebAccessEnabled())
        return nullptr;
    QNetworkReply* pReply = Issue(data, false);
    if (!pReply || !data.bSynchronous)
        return pReply;

    WaitFor(pReply, true);
    if (!FailedOnTheWay(pReply))
        return pReply;
    const QNetworkProxy previous = m_pManager->proxy();
    if (m_bProxyPromptCancelled || !setUpProxy(data.request))
        return pReply;
    QNetworkReply* pRetry = Issue(data, true);
    if (!pRetry)
        return pReply;
    WaitFor(pRetry, true);
    if (pRetry->error() != QNetworkReply::NoError) {
        Apply(previous);
        WarnUnreachable();
    }
    return pRetry;
}

QNetworkReply* CTqNetworkAccessManagerImpl::Issue(const AccessData& data, bool bRetried)
{
    QNetworkReply* pReply = data.bGet ? getInternal(data) : postInternal(data);
    if (!pReply)
        return nullptr;
    m_requests[pReply] = Entry{data, bRetried};
    StartTimer(pReply, data.bNoTimeout);
    return pReply;
}

void CTqNetworkAccessManagerImpl::WaitFor(QNetworkReply* pReply, bool bForwardProgress)
{
    // Another synchronous request may start while this one waits and take
    // the progress over; it clears it when it ends.
    QPointer<QNetworkReply> pGuard(pReply);
    if (bForwardProgress) {
        m_pCurrentReply = pReply;
        connect(pReply, &QNetworkReply::downloadProgress, this,
                &CTqNetworkAccessManagerImpl::downloadProgress);
    }
    if (pReply->isRunning()) {
        QEventLoop loop;
        connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(pReply, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (bForwardProgress) {
        if (pGuard)
            disconnect(pReply, &QNetworkReply::downloadProgress, this,
                       &CTqNetworkAccessManagerImpl::downloadProgress);
        m_pCurrentReply = nullptr;
    }
}

QNetworkReply* CTqNetworkAccessManagerImpl::getInternal(const AccessData& data)
{
    if (!m_pManager)
        return nullptr;
    RecordUrl(data.request.url());
    return m_pManager->get(data.request);
}

QNetworkReply* CTqNetworkAccessManagerImpl::postInternal(const AccessData& data)
{
    if (!m_pManager)
        return nullptr;
    QByteArray body;
    if (!data.bRawBody) {
        for (const Parameter& parameter : data.parameters) {
            if (!body.isEmpty() || &parameter != &data.parameters.first())
                body += '&';
            body += parameter.name.toQString().toUtf8() + '=' + parameter.value;
        }
    }
    RecordUrl(data.request.url());
    if (!data.body.isEmpty())
        body = data.body;
    return m_pManager->post(data.request, body);
}

void CTqNetworkAccessManagerImpl::StartTimer(QNetworkReply* pReply, bool bNoTimeout)
{
    m_timers[pReply] = std::make_unique<CTqNetworkReplyTimer>(pReply, bNoTimeout);
}

void CTqNetworkAccessManagerImpl::DisableTimer(QNetworkReply* pReply)
{
    const auto timer = m_timers.find(pReply);
    if (timer != m_timers.end())
        timer->second->disable();
}

void CTqNetworkAccessManagerImpl::finished(QNetworkReply* pReply)
{
    const auto found = m_requests.find(pReply);
    if (found == m_requests.end())
        return;
    const Entry entry = found->second;
    if (!entry.data.bSynchronous) {
        if (FailedOnTheWay(pReply) && !entry.bRetried) {
            m_savedProxy = m_pManager->proxy();
            if (!m_bProxyPromptCancelled && setUpProxy(entry.data.request)
                && entry.data.bRetryWithSystemProxy) {
                m_requests.erase(pReply);
                DisableTimer(pReply);
                Issue(entry.data, true);
                return;
            }
            // Not sent again: the receiver learns of the failure, so that
            // nobody waits for an answer that will not come.
        } else if (pReply->error() != QNetworkReply::NoError && entry.bRetried) {
            Apply(m_savedProxy);
        }
        if (entry.data.pReceiver)
            entry.data.pReceiver->finishedRequest(pReply);
    }
    m_requests.erase(pReply);
    DisableTimer(pReply);
}

void CTqNetworkAccessManagerImpl::downloadProgress(qint64 iBytesReceived, qint64 iTotalBytes)
{
    const auto found = m_requests.find(m_pCurrentReply);
    if (found != m_requests.end() && found->second.data.pReceiver)
        found->second.data.pReceiver->downloadProgress(iBytesReceived, iTotalBytes);
}

QNetworkProxy CTqNetworkAccessManagerImpl::proxy()
{
    return m_pManager ? m_pManager->proxy() : QNetworkProxy();
}

void CTqNetworkAccessManagerImpl::setProxy(const QNetworkProxy& proxy)
{
    if (m_pManager)
        Apply(proxy);
}

void CTqNetworkAccessManagerImpl::Apply(const QNetworkProxy& proxy)
{
    m_pManager->setProxy(proxy);
    QNetworkProxy::setApplicationProxy(proxy);
}

QList<QNetworkProxy> CTqNetworkAccessManagerImpl::SystemProxies(
    const QNetworkProxyQuery& query) const
{
    return QNetworkProxyFactory::systemProxyForQuery(query);
}

bool CTqNetworkAccessManagerImpl::setUpProxy(const QNetworkRequest& request)
{
    const QList<QNetworkProxy> proxies =
        SystemProxies(QNetworkProxyQuery(request.url(), QNetworkProxyQuery::UrlRequest));
    if (proxies.isEmpty())
        return false;
    Apply(proxies.first());
    return true;
}

bool CTqNetworkAccessManagerImpl::findProxyServer()
{
    if (!m_pManager)
        return false;
    const QNetworkProxy previous = m_pManager->proxy();
    AccessData data;
    const CTqResources* pResources = GetTqResources();
    const QString host = pResources ? pResources->GetWebHost().toQString() : QString();
    data.request.setUrl(QUrl(QStringLiteral("http://%1/").arg(host)));
    data.request.setRawHeader("User-Agent", kUserAgent);

    const auto attempt = [this, &data] {
        QNetworkReply* pReply = getInternal(data);
        StartTimer(pReply, false);
        WaitFor(pReply, false);
        DisableTimer(pReply);
        return pReply->error() == QNetworkReply::NoError;
    };
    if (attempt())
        return true;
    if (!m_bProxyPromptCancelled && setUpProxy(data.request) && attempt())
        return true;
    Apply(previous);
    WarnUnreachable();
    return false;
}

void CTqNetworkAccessManagerImpl::WarnUnreachable()
{
    CTqMessageBox::warning(
        getParent(), tr("Network Access Manager"),
        tr("Warning: Unable to send requests to the web. This can be caused by a proxy server or "
           "your firewall. If you are using a proxy server, you can adjust the details in "
           "Options -> System Options -> General -> Proxy server settings."));
}

QWidget* CTqNetworkAccessManagerImpl::getParent() const
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pMainFrame = pServices ? pServices->GetMainFrame() : nullptr;
    return pMainFrame ? pMainFrame->GetQWidget() : nullptr;
}

QString CTqNetworkAccessManagerImpl::LoggedUrl(const QUrl& url)
{
    QUrl shown = url;
    shown.setPassword(QString());
    if (shown.hasQuery()) {
        QUrlQuery query(shown);
        QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
        for (QPair<QString, QString>& item : items) {
            if (!item.second.isEmpty())
                item.second = QStringLiteral("***");
        }
        query.setQueryItems(items);
        shown.setQuery(query);
    }
    return shown.toString();
}

QString CTqNetworkAccessManagerImpl::LogFolder() const
{
    return CTqSystemServicesImpl::ProfileTempPath().toQString();
}

QString CTqNetworkAccessManagerImpl::LogFilePath() const
{
    const QString folder = LogFolder();
    const QString name = QLatin1String(kLogFileName);
    return QFileInfo(folder.isEmpty() ? name : QDir(folder).filePath(name)).absoluteFilePath();
}

void CTqNetworkAccessManagerImpl::RecordUrl(const QUrl& url) const
{
    CTqSystemServices* pServices = GetTqSystemServices();
    const CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    if (!pHost || pHost->getDEBUGMODE() != kDebugModeUrlLog)
        return;
    QFile log(LogFilePath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    log.write((QDateTime::currentDateTime().toString(Qt::TextDate)
               + QStringLiteral(": Requested access to ") + LoggedUrl(url) + QLatin1Char('\n'))
                  .toLocal8Bit());
}
