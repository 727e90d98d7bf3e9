#pragma once

#include <kit/TqExport.h>

#include <kernel/TqNetworkAccessManager.h>

#include <QAuthenticator>
#include <QList>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QString>

#include <map>
#include <memory>
#include <utility>

class CTqNetworkReplyTimer;
class QNetworkAccessManager;
class QNetworkProxyQuery;
class QUrl;
class QWidget;

// The program's one HTTP service, over one Qt network access manager. On top
// of Qt it gives every reply a time-out, retries a request that failed on
// the way (an unknown network error, or cancelled by its time-out) once
// through the system's proxy, keeps the proxy settings in the user's
// "ProxyServerConfig.xml" from one run to the next, answers credential
// challenges with prompts, keeps a disk cache and persistent cookies, and
// can log every URL it is asked for (DEBUGMODE 2048).
//
// The hub makes it at kit start, calls loadSettings, and at kit stop calls
// saveSettings and deletes it. Replies stay children of the Qt manager: the
// service never deletes one. GUI thread only.
class TQ_EXPORT CTqNetworkAccessManagerImpl : public CTqNetworkAccessManager
{
    Q_OBJECT
public:
    static constexpr int kDialogAccepted = 5100;
    static constexpr int kDialogCancelled = -5002;
    // The DEBUGMODE value that logs the URLs asked for.
    static constexpr int kDebugModeUrlLog = 2048;
    // The agent name the program's own requests send; some web servers
    // refuse requests without one.
    static constexpr const char* kUserAgent = "VOV Uredivi 1.0";

    // configFolder: the current version's user folder, which holds the
    // proxy settings file; empty: no settings file is read or written.
    explicit CTqNetworkAccessManagerImpl(QString configFolder);
    ~CTqNetworkAccessManagerImpl() override;

    QNetworkReply* post(const CTqNetworkAccessManager::AccessData& data) override;
    QNetworkReply* get(const CTqNetworkAccessManager::AccessData& data) override;
    QNetworkProxy proxy() override;
    void setProxy(const QNetworkProxy& proxy) override;
    bool findProxyServer() override;
    int showDialog() override;

    // Reads the proxy settings file (a proxy of type 0 or 2, or no file,
    // lets the system's proxy apply), then installs the disk cache and the
    // cookie jar with the stored cookies.
    void loadSettings();
    // Writes the proxy in force to the settings file (the password never)
    // and stores the cookies.
    void saveSettings();
    // The proxy settings file; its folder is made when missing. Empty
    // without a user folder.
    QString getConfigFilename() const;
    QNetworkAccessManager* GetNetworkAccessManager() const { return m_pManager; }
    QList<QNetworkCookie> GetCookies() const;
    // Grants everybody the asked permissions on path through "chmod".
    void setAccessibleForAll(const QString& path, bool bRead, bool bWrite, bool bExecute) const;
    // The parent of every box and prompt: the main window, null without one.
    QWidget* getParent() const;

    // Whether a credentials prompt of the service is open, and whether the
    // stored proxy credentials were given and not yet turned down: the
    // replies' time-outs wait for the first and are bounded during the
    // second.
    static bool IsPromptOpen() { return s_bIgnoreAborts; }
    static bool IsBlocked() { return s_bBlocked; }

    // The scramble of the user name in the settings file: a checksum byte
    // appended, every byte masked. decrypt fails (output empty) when the
    // checksum does not match.
    static QByteArray encrypt(const QByteArray& plain);
    static bool decrypt(const QByteArray& scrambled, QByteArray& plain);
    // The URL as the log shows it: without its password, and with the
    // values of its query masked, since they may hold tokens.
    static QString LoggedUrl(const QUrl& url);

public slots:
    void finished(QNetworkReply* pReply);
    void downloadProgress(qint64 iBytesReceived, qint64 iTotalBytes);
    void authenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);
    void proxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* pAuthenticator);

protected:
    // Where "net_access.txt" goes: the current profile's temporary folder,
    // empty for the working folder. A test derives to keep it in its own.
    virtual QString LogFolder() const;
    // The system's proxies for query. A test derives to stand in for the
    // system's settings.
    virtual QList<QNetworkProxy> SystemProxies(const QNetworkProxyQuery& query) const;

private:
    struct Entry
    {
        AccessData data;
        bool bRetried = false;
    };

    // Sends data with its method, enters the reply and gives it a timer.
    QNetworkReply* Issue(const AccessData& data, bool bRetried);
    // The synchronous request: waits, and retries once through the
    // system's proxy when it failed on the way.
    QNetworkReply* Send(const AccessData& data);
    void WaitFor(QNetworkReply* pReply, bool bForwardProgress);
    QNetworkReply* getInternal(const AccessData& data);
    QNetworkReply* postInternal(const AccessData& data);
    void StartTimer(QNetworkReply* pReply, bool bNoTimeout);
    void DisableTimer(QNetworkReply* pReply);
    // Makes the system's first proxy for the request the one in force;
    // false (nothing changed) when the system gives none.
    bool setUpProxy(const QNetworkRequest& request);
    // Makes proxy the one in force for the Qt manager and the application.
    void Apply(const QNetworkProxy& proxy);
    void RecordUrl(const QUrl& url) const;
    QString LogFilePath() const;
    void WarnUnreachable();
    // A user name or password of the settings file, in the first of its
    // three forms that reads.
    static QString readItem(const QString& text);

    QNetworkAccessManager* m_pManager;   // owned; owns the cache, the jar, the replies
    QNetworkProxy m_savedProxy;          // in force before an asynchronous retry
    QNetworkReply* m_pCurrentReply = nullptr;   // of the synchronous wait in progress
    std::map<QNetworkReply*, Entry> m_requests;
    // Timers stay, disabled, until the service goes: a reply's end only
    // disables its own.
    std::map<QNetworkReply*, std::unique_ptr<CTqNetworkReplyTimer>> m_timers;
    bool m_bProxyPromptCancelled = false;   // one way: no system-proxy retries after
    QString m_configFolder;

    static bool s_bBlocked;
    static bool s_bIgnoreAborts;
};
