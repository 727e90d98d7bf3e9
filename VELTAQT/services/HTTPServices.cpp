#include "HTTPServices.h"

#include "TqNetworkAccessManagerImpl.h"
#include "TqSystemServicesImpl.h"

#include <kernel/TqMainFrame.h>
#include <kernel/TqNetworkAccessManager.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// The one failure result; the file search treats any negative result alike.
constexpr int kFailed = CTqSystemServicesImpl::kFindFileFail;

CTqStatusBar* statusBar()
{
    CTqSystemServices* pHub = GetTqSystemServices();
    CTqMainFrame* pFrame = pHub ? pHub->GetMainFrame() : nullptr;
    return pFrame ? pFrame->GetStatusBar() : nullptr;
}

} // namespace

bool HTTPServices::IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme();
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
        || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

HTTPServices::HTTPServices() = default;

HTTPServices::~HTTPServices() = default;

int HTTPServices::GetFile(const CTqString& url, const CTqString& localPath)
{
    const QUrl target(url.toQString(), QUrl::TolerantMode);
    if (!target.isValid())
        return kFailed;
    m_bReceived = false;
    m_bFailed = false;
    m_bDone = false;
    m_nRedirects = 0;
    m_data.clear();

    auto* pLoop = new QEventLoop(this);
    connect(this, &HTTPServices::singleQueryDone, pLoop, &QEventLoop::quit);
    if (!Send(target)) {
        delete pLoop;
        return kFailed;
    }
    StartProgress(url.toQString());
    // User input stays queued, so that nothing else starts while the file
    // is on its way; timers, network events and painting go on.
    if (!m_bDone)
        pLoop->exec(QEventLoop::ExcludeUserInputEvents);
    StopProgress();
    delete pLoop;

    if (m_bFailed)
        return kFailed;
    if (m_bReceived) {
        QByteArray data;
        data.swap(m_data);
        QFile file(localPath.toQString());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return kFailed;
        const bool bWritten = file.write(data) == data.size() && file.flush();
        file.close();
        if (!bWritten || file.error() != QFileDevice::NoError)
            return kFailed;
    }
    return 0;
}

void HTTPServices::finishedRequest(QNetworkReply* pReply)
{
    // A network error or a time-out has no status: 0.
    const int status =
        pReply ? pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    if (status == 301 || status == 302) {
        // The target may be relative to the answering URL.
        const QUrl location = pReply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        const QUrl target = pReply->url().resolved(location);
        if (!location.isEmpty() && m_nRedirects < kMaxRedirects && Send(target)) {
            ++m_nRedirects;
            StartProgress(target.toString());
            return;
        }
        m_bFailed = true;
    } else if (status == 200) {
        m_data = pReply->readAll();
        m_bReceived = true;
        m_bFailed = false;
    } else {
        m_bFailed = true;
    }
    m_bDone = true;
    emit singleQueryDone();
}

void HTTPServices::downloadProgress(qint64 iBytesReceived, qint64 iTotalBytes)
{
    if (iTotalBytes <= 0)
        return;
    if (CTqStatusBar* pBar = statusBar())
        pBar->MeterProgress(static_cast<double>(iBytesReceived * 100 / iTotalBytes));
}

bool HTTPServices::Send(const QUrl& url)
{
    if (!url.isValid() || !IsWebUrl(url))
        return false;
    CTqSystemServices* pHub = GetTqSystemServices();
    CTqNetworkAccessManager* pService = pHub ? pHub->GetTqNetworkAccessManager() : nullptr;
    if (!pService)
        return false;
    CTqNetworkAccessManager::AccessData data;
    data.pReceiver = this;
    data.request = QNetworkRequest(url);
    data.request.setRawHeader("User-Agent", CTqNetworkAccessManagerImpl::kUserAgent);
    // Asynchronous with the service's time-out, and sent once more through
    // the system's proxy when the direct way fails.
    data.bRetryWithSystemProxy = true;
    return pService->get(data) != nullptr;
}

void HTTPServices::StartProgress(const QString& text)
{
    if (CTqStatusBar* pBar = statusBar())
        pBar->StartProgressor(CTqString(tr("Downloading file: %1").arg(text)));
}

void HTTPServices::StopProgress()
{
    if (CTqStatusBar* pBar = statusBar())
        pBar->StopProgressor();
}
