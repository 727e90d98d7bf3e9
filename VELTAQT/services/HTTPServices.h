#pragma once

#include <kit/TqExport.h>

#include <kernel/TqNetworkReply.h>
#include <kernel/TqString.h>

#include <QByteArray>
#include <QObject>

class QUrl;

// Downloads one URL into one local file and returns only when the download
// has ended. The request goes through the program's HTTP service
// asynchronously with this object as its receiver, and GetFile waits for it
// in a nested event loop that leaves user input alone, while the status
// bar's progress display shows the URL. Only http and https URLs are fetched,
// and redirects (301 and 302) are followed a bounded number of times.
//
// One GetFile at a time per object: the flags and the body belong to the
// call in progress. The object has no parent; the loop it makes is its only
// child and lives only while GetFile runs. GUI thread only.
class TQ_EXPORT HTTPServices : public QObject, public CTqNetworkReply
{
    Q_OBJECT
public:
    // Redirects followed within one download; the next redirect answer is a
    // failure, so that a server pointing back at itself cannot keep the
    // program waiting for ever.
    static constexpr int kMaxRedirects = 10;
    // Only http and https are fetched: other schemes (file://, ftp://)
    // would read from places a drawing's author chose and the user never
    // agreed to open, and a redirect must not reach them either.
    static bool IsWebUrl(const QUrl& url);

    HTTPServices();
    ~HTTPServices() override;
    HTTPServices(const HTTPServices&) = delete;
    HTTPServices& operator=(const HTTPServices&) = delete;

    // 0 when the URL answered 200 and its body was written to localPath
    // (replacing what was there), else the failure result (E_FAIL). A
    // failure before the answer or a final status other than 200 leaves
    // localPath as it was.
    int GetFile(const CTqString& url, const CTqString& localPath);

    // The receiver's side, called by the HTTP service.
    void finishedRequest(QNetworkReply* pReply) override;
    void downloadProgress(qint64 iBytesReceived, qint64 iTotalBytes) override;

signals:
    // A final answer was handled: the body kept, or the download failed.
    void singleQueryDone();

private:
    // Sends a GET for url through the program's HTTP service; false when
    // the URL is not http or https, or when the service sent nothing (none
    // there, or web access switched off).
    bool Send(const QUrl& url);
    static void StartProgress(const QString& text);
    static void StopProgress();

    bool m_bReceived = false;   // a 200 answer was kept
    bool m_bFailed = false;     // the download failed
    QByteArray m_data;          // the body of the 200 answer
    int m_nRedirects = 0;       // followed in the current download
    // The final answer was handled. The service might answer before the
    // loop runs, and a quit before exec would be lost.
    bool m_bDone = false;
};
