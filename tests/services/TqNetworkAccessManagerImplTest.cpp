#include "TqHostAppServicesFixture.h"

#include "support/TestFolder.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqTestHttpServer.h"
#include "support/TqTestModalAnswers.h"

#include <services/TqNetworkAccessManagerImpl.h>
#include <services/TqNetworkReplyTimer.h>

#include <commandsbase/TqDlgProxyDetail.h>
#include <kernel/TqCryptLib.h>
#include <kernel/TqNetworkReply.h>
#include <kernel/TqResourcesImpl.h>

#include <gtest/gtest.h>

#include <QAuthenticator>
#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The replies' time-out: long enough that no answer of the local server
// misses it, however loaded the machine; the tests of time-outs shorten it
// where nothing needs to arrive in time.
constexpr int kPeriod = 60000;
constexpr int kShortPeriod = 200;
// For a time-out followed by a retry that must arrive.
constexpr int kRetryPeriod = 1500;
constexpr int kPatience = 30000;   // the most a test waits for an answer

// The service with the system's proxies and the log folder in the test's
// hands.
class TestableService : public CTqNetworkAccessManagerImpl
{
public:
    using CTqNetworkAccessManagerImpl::CTqNetworkAccessManagerImpl;

    QList<QNetworkProxy> systemProxies;   // none unless a test says so
    mutable int systemQueries = 0;
    QString logFolder;

protected:
    QString LogFolder() const override { return logFolder; }
    QList<QNetworkProxy> SystemProxies(const QNetworkProxyQuery&) const override
    {
        ++systemQueries;
        return systemProxies;
    }
};

class RecordingReceiver : public CTqNetworkReply
{
public:
    void finishedRequest(QNetworkReply* pReply) override { finished.push_back(pReply); }
    void downloadProgress(qint64 received, qint64 total) override
    {
        progress.emplace_back(received, total);
    }

    std::vector<QNetworkReply*> finished;
    std::vector<std::pair<qint64, qint64>> progress;
};

// Deciphers by reversing the bytes, and only with the expected key.
class ReversingCryptLib : public CTqCryptLib
{
public:
    bool Decrypt(const QByteArray& cipherText, const QByteArray& password, QByteArray& plainText,
                 QString*) override
    {
        keys.push_back(password);
        if (password != kKey)
            return false;
        plainText = cipherText;
        std::reverse(plainText.begin(), plainText.end());
        return true;
    }
    static constexpr const char* kKey = "{11111111-2222-3333-4444-555555555555}";
    std::vector<QByteArray> keys;
};

QNetworkProxy httpProxy(const QString& host, quint16 port)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, port);
}

// Every test runs against its own folder (settings file, cache, cookies,
// log), its own product resources and a hub that has no main window.
class Network : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_savedCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_folder.filePath("cache").toLocal8Bit());
        m_savedOrganization = QCoreApplication::organizationName();
        m_savedApplication = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("PlandrelTests"));
        QCoreApplication::setApplicationName(QStringLiteral("Network"));
        m_savedSettingsFolder = QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                    QStringLiteral("probe"), QString())
                                              .fileName())
                                    .path();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        m_savedApplicationProxy = QNetworkProxy::applicationProxy();
        CTqNetworkReplyTimer::SetPeriod(kPeriod);
        m_pPreviousResources = GetTqResources();
        UseResources(true);
        SetTqSystemServices(&m_hub);
        m_pService = MakeService();
    }

    void TearDown() override
    {
        m_pService.reset();
        SetTqSystemServices(nullptr);
        SetTqResources(m_pPreviousResources);
        CTqNetworkReplyTimer::SetPeriod(0);
        QNetworkProxy::setApplicationProxy(m_savedApplicationProxy);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_savedSettingsFolder);
        QCoreApplication::setOrganizationName(m_savedOrganization);
        QCoreApplication::setApplicationName(m_savedApplication);
        qputenv("XDG_CACHE_HOME", m_savedCache);
    }

    std::unique_ptr<TestableService> MakeService()
    {
        auto pService = std::make_unique<TestableService>(m_folder.filePath("user/19.0"));
        pService->logFolder = m_folder.path();
        return pService;
    }

    void UseResources(bool bWebAccess)
    {
        QFile file(m_folder.filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Web]\nHost=127.0.0.1:" + QByteArray::number(m_server.port())
                   + "\n[Security]\nProxyCredentialsKey=\"" + ReversingCryptLib::kKey
                   + "\"\n[Switches]\nWebAccess=" + (bWebAccess ? "yes" : "no") + "\n");
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(m_folder.path());
        SetTqResources(m_pResources.get());
    }

    CTqNetworkAccessManager::AccessData Request(const QString& path, bool bSynchronous = true)
    {
        CTqNetworkAccessManager::AccessData data;
        data.request.setUrl(m_server.url(path));
        data.bSynchronous = bSynchronous;
        data.pReceiver = &m_receiver;
        return data;
    }

    QString ConfigFile() const { return m_folder.filePath("user/19.0/ProxyServerConfig.xml"); }
    void WriteConfig(const QByteArray& bytes)
    {
        QDir().mkpath(m_folder.filePath("user/19.0"));
        QFile file(ConfigFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray Config(int type, const QByteArray& host, const QByteArray& port,
                             const QByteArray& user = {}, const QByteArray& password = {})
    {
        return "<proxy_config>\n  <type>" + QByteArray::number(type) + "</type>\n  <host>" + host
               + "</host>\n  <port>" + port + "</port>\n  <user>" + user
               + "</user>\n  <password>" + password + "</password>\n</proxy_config>\n";
    }

    // Waits until the receiver heard of count requests.
    bool WaitForReceiver(std::size_t count)
    {
        return QTest::qWaitFor([&] { return m_receiver.finished.size() >= count; }, kPatience);
    }

    TestFolder m_folder;
    TqTestHttpServer m_server;
    CTqFakeSystemServices m_hub;
    RecordingReceiver m_receiver;
    std::unique_ptr<TestableService> m_pService;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    CTqResources* m_pPreviousResources = nullptr;
    QByteArray m_savedCache;
    QString m_savedOrganization;
    QString m_savedApplication;
    QString m_savedSettingsFolder;
    QNetworkProxy m_savedApplicationProxy;
};

// --- requests ---------------------------------------------------------------

TEST_F(Network, WithWebAccessOffNothingIsSent)
{
    UseResources(false);
    m_server.Serve("/a", 200, "x");
    EXPECT_EQ(m_pService->get(Request("/a")), nullptr);
    EXPECT_EQ(m_pService->post(Request("/a", false)), nullptr);
    QTest::qWait(100);
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_TRUE(m_receiver.finished.empty());
}

TEST_F(Network, PostBodyIsTheEncodedFieldsUnlessABodyOrARawBodyIsGiven)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        bool bRawBody;
        QByteArray sent;
    };
    const Case cases[] = {
        {"fields", {}, false, "a=1&b=2"},
        {"body replaces the fields", "<xml/>", false, "<xml/>"},
        {"raw without body", {}, true, ""},
        {"raw with body", "payload", true, "payload"},
    };
    m_server.Serve("/form", 200, "ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.ClearRequests();
        CTqNetworkAccessManager::AccessData data = Request("/form");
        data.request.setHeader(QNetworkRequest::ContentTypeHeader,
                               "application/x-www-form-urlencoded");
        data.parameters = {{CTqString("a"), "1"}, {CTqString("b"), "2"}};
        data.body = c.body;
        data.bRawBody = c.bRawBody;
        data.bGet = true;   // post sends a POST whatever the caller says
        QNetworkReply* pReply = m_pService->post(data);
        ASSERT_NE(pReply, nullptr);
        EXPECT_EQ(pReply->error(), QNetworkReply::NoError);
        ASSERT_EQ(m_server.Requests().size(), 1u);
        EXPECT_EQ(m_server.Requests()[0].method, "POST");
        EXPECT_EQ(m_server.Requests()[0].body, c.sent);
    }
}

TEST_F(Network, SynchronousGetReturnsTheFinishedReplyAndForwardsProgress)
{
    const QByteArray body(64 * 1024, 'x');
    m_server.Serve("/big", 200, body);
    QNetworkReply* pReply = m_pService->get(Request("/big"));
    ASSERT_NE(pReply, nullptr);
    EXPECT_TRUE(pReply->isFinished());
    EXPECT_EQ(pReply->readAll(), body);
    ASSERT_FALSE(m_receiver.progress.empty());
    EXPECT_EQ(m_receiver.progress.back(), std::make_pair(qint64(body.size()), qint64(body.size())));
    EXPECT_TRUE(m_receiver.finished.empty()) << "a synchronous caller has the reply already";
}

TEST_F(Network, AnAsynchronousNotFoundReachesTheReceiverAndIsNotRetried)
{
    m_pService->systemProxies = {QNetworkProxy(QNetworkProxy::NoProxy)};
    CTqNetworkAccessManager::AccessData data = Request("/missing", false);
    data.bRetryWithSystemProxy = true;
    QNetworkReply* pReply = m_pService->get(data);
    ASSERT_NE(pReply, nullptr);
    ASSERT_TRUE(WaitForReceiver(1));
    EXPECT_EQ(m_receiver.finished[0], pReply);
    EXPECT_EQ(pReply->error(), QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(m_server.Count("/missing"), 1);
    EXPECT_EQ(m_pService->systemQueries, 0);
}

TEST_F(Network, ARequestWithoutTimeOutIsNeverAborted)
{
    CTqNetworkReplyTimer::SetPeriod(kShortPeriod);
    m_server.Hang("/slow");
    CTqNetworkAccessManager::AccessData data = Request("/slow", false);
    data.bNoTimeout = true;
    QNetworkReply* pReply = m_pService->get(data);
    ASSERT_NE(pReply, nullptr);
    QTest::qWait(3 * kShortPeriod);
    EXPECT_TRUE(pReply->isRunning());
    EXPECT_TRUE(m_receiver.finished.empty());
    pReply->abort();
}

// --- time-out and retry -----------------------------------------------------

TEST_F(Network, ATimedOutRequestIsRetriedOnceThroughTheSystemProxy)
{
    CTqNetworkReplyTimer::SetPeriod(kRetryPeriod);
    TqTestHttpServer proxyServer;
    proxyServer.Serve("/slow", 200, "through the proxy");
    m_server.Hang("/slow");
    const QNetworkProxy systemProxy = httpProxy("127.0.0.1", proxyServer.port());
    m_pService->systemProxies = {systemProxy};

    QNetworkReply* pReply = m_pService->get(Request("/slow"));
    ASSERT_NE(pReply, nullptr);
    EXPECT_EQ(pReply->error(), QNetworkReply::NoError);
    EXPECT_EQ(pReply->readAll(), "through the proxy");
    EXPECT_EQ(m_server.Count("/slow"), 1);
    ASSERT_EQ(proxyServer.Requests().size(), 1u);
    EXPECT_TRUE(proxyServer.Requests()[0].bViaProxy);
    EXPECT_EQ(m_pService->proxy(), systemProxy) << "the proxy that worked stays";
    EXPECT_EQ(QNetworkProxy::applicationProxy(), systemProxy);
}

TEST_F(Network, AFailedRetryWarnsOnceAndPutsThePreviousProxyBack)
{
    CTqNetworkReplyTimer::SetPeriod(kShortPeriod);
    TqTestHttpServer proxyServer;
    proxyServer.Hang("/slow");
    m_server.Hang("/slow");
    const QNetworkProxy previous(QNetworkProxy::NoProxy);
    m_pService->setProxy(previous);
    m_pService->systemProxies = {httpProxy("127.0.0.1", proxyServer.port())};
    CTqTestModalAnswers::AnswerButton(
        QMessageBox::Ok, "Network Access Manager",
        "Warning: Unable to send requests to the web. This can be caused by a proxy server or "
        "your firewall. If you are using a proxy server, you can adjust the details in Options "
        "-> System Options -> General -> Proxy server settings.");

    QNetworkReply* pReply = m_pService->get(Request("/slow"));
    ASSERT_NE(pReply, nullptr);
    EXPECT_EQ(pReply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_EQ(proxyServer.Requests().size(), 1u);
    EXPECT_EQ(m_pService->proxy(), previous);
    EXPECT_EQ(QNetworkProxy::applicationProxy(), previous);
    EXPECT_EQ(CTqTestModalAnswers::Shown().size(), 1u);
}

TEST_F(Network, WithoutASystemProxyATimedOutRequestEndsCancelled)
{
    CTqNetworkReplyTimer::SetPeriod(kShortPeriod);
    m_server.Hang("/slow");
    QNetworkReply* pReply = m_pService->get(Request("/slow"));
    ASSERT_NE(pReply, nullptr);
    EXPECT_EQ(pReply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_EQ(m_pService->systemQueries, 1);
    EXPECT_EQ(m_server.Count("/slow"), 1);
}

TEST_F(Network, AfterACancelledProxyPromptNothingIsRetried)
{
    CTqNetworkReplyTimer::SetPeriod(kShortPeriod);
    CTqTestModalAnswers::AnswerDialog(0, {}, "Proxy Authentication Required");
    QAuthenticator authenticator;
    m_pService->proxyAuthenticationRequired(httpProxy("proxy.test", 3128), &authenticator);

    TqTestHttpServer proxyServer;
    m_pService->systemProxies = {httpProxy("127.0.0.1", proxyServer.port())};
    m_server.Hang("/slow");
    QNetworkReply* pReply = m_pService->get(Request("/slow"));
    ASSERT_NE(pReply, nullptr);
    EXPECT_EQ(pReply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_TRUE(proxyServer.Requests().empty());

    // Asynchronous requests too: the receiver hears of the failure.
    CTqNetworkAccessManager::AccessData data = Request("/slow", false);
    data.bRetryWithSystemProxy = true;
    m_pService->get(data);
    ASSERT_TRUE(WaitForReceiver(1));
    EXPECT_EQ(m_receiver.finished[0]->error(), QNetworkReply::OperationCanceledError);
    EXPECT_TRUE(proxyServer.Requests().empty());
}

TEST_F(Network, AnAsynchronousRequestIsRetriedOnlyWhenItAsksAndHearsOfTheEndEitherWay)
{
    CTqNetworkReplyTimer::SetPeriod(kRetryPeriod);
    TqTestHttpServer proxyServer;
    proxyServer.Serve("/slow", 200, "via proxy");
    m_server.Hang("/slow");
    m_pService->systemProxies = {httpProxy("127.0.0.1", proxyServer.port())};

    CTqNetworkAccessManager::AccessData data = Request("/slow", false);
    data.bRetryWithSystemProxy = true;
    QNetworkReply* pFirst = m_pService->get(data);
    ASSERT_TRUE(WaitForReceiver(1));
    EXPECT_NE(m_receiver.finished[0], pFirst) << "the receiver hears of the retry only";
    EXPECT_EQ(m_receiver.finished[0]->error(), QNetworkReply::NoError);
    EXPECT_EQ(m_receiver.finished[0]->readAll(), "via proxy");

    // Not asked to retry: the failed reply reaches the receiver.
    m_pService->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    data.bRetryWithSystemProxy = false;
    QNetworkReply* pSecond = m_pService->get(data);
    ASSERT_TRUE(WaitForReceiver(2));
    EXPECT_EQ(m_receiver.finished[1], pSecond);
    EXPECT_EQ(pSecond->error(), QNetworkReply::OperationCanceledError);
    EXPECT_EQ(proxyServer.Requests().size(), 1u);
}

TEST_F(Network, ATimeOutWaitsForAnOpenPromptAndIsBoundedWhileStoredCredentialsAreTried)
{
    CTqNetworkReplyTimer::SetPeriod(kShortPeriod);
    m_server.Hang("/slow");
    QNetworkReply* pReply = m_pService->get(Request("/slow", false));
    ASSERT_NE(pReply, nullptr);
    // The reply's own time-out falls while the user answers the prompt.
    bool bRunningDuringPrompt = false;
    CTqTestModalAnswers::AnswerDialog(0, [&](CTqDialog&) {
        QTest::qWait(3 * kShortPeriod);
        bRunningDuringPrompt = pReply->isRunning();
    });
    QAuthenticator authenticator;
    m_pService->authenticationRequired(pReply, &authenticator);
    EXPECT_TRUE(bRunningDuringPrompt) << "time-outs are put off while a prompt is open";

    EXPECT_TRUE(QTest::qWaitFor([&] { return !pReply->isRunning(); }, kPatience))
        << "and falls once it closed";

    // Stored proxy credentials given: one more period, then the abort.
    pReply = m_pService->get(Request("/slow", false));
    QAuthenticator stored;
    QNetworkProxy withCredentials = httpProxy("proxy.test", 3128);
    withCredentials.setUser("alice");
    withCredentials.setPassword("secret");
    m_pService->proxyAuthenticationRequired(withCredentials, &stored);
    ASSERT_TRUE(CTqNetworkAccessManagerImpl::IsBlocked());
    CTqNetworkReplyTimer bounded(pReply, false);
    bounded.timeout();
    EXPECT_TRUE(pReply->isRunning());
    bounded.timeout();
    EXPECT_FALSE(pReply->isRunning());
    EXPECT_EQ(pReply->error(), QNetworkReply::OperationCanceledError);

    // The next challenge prompts and ends the blocked state.
    CTqTestModalAnswers::AnswerDialog(0);
    m_pService->proxyAuthenticationRequired(withCredentials, &stored);
    EXPECT_FALSE(CTqNetworkAccessManagerImpl::IsBlocked());
}

// --- the proxy settings file ------------------------------------------------

TEST_F(Network, SavedSettingsAreTheThirteenLinesWithTheUserScrambledAndNoPassword)
{
    QNetworkProxy proxy = httpProxy("proxy.example.org", 8080);
    proxy.setUser("alice");
    proxy.setPassword("secret");
    m_pService->setProxy(proxy);
    m_pService->saveSettings();

    QFile file(ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 14) << "thirteen lines, each ending with a line feed";
    EXPECT_EQ(lines[0], "<proxy_config>");
    EXPECT_EQ(lines[1], "  <!-- type = 0 - Proxy is determined based on the application proxy set "
                        "using setApplicationProxy() -->");
    EXPECT_EQ(lines[6], "  <!-- type = 5 - Proxying for FTP requests only -->");
    EXPECT_EQ(lines[7], "  <type>3</type>");
    EXPECT_EQ(lines[8], "  <host>proxy.example.org</host>");
    EXPECT_EQ(lines[9], "  <port>8080</port>");
    EXPECT_EQ(lines[10], "  <user>" + CTqNetworkAccessManagerImpl::encrypt("alice").toBase64()
                             + "</user>");
    EXPECT_NE(lines[10], "  <user>alice</user>");
    EXPECT_EQ(lines[11], "  <password></password>");
    EXPECT_EQ(lines[12], "</proxy_config>");
    EXPECT_EQ(lines[13], "");
}

TEST_F(Network, EachProxyTypeRoundTripsAndOnlyTypesZeroAndTwoLetTheSystemDecide)
{
    const QNetworkProxy system = httpProxy("system.proxy", 9000);
    struct Case
    {
        QNetworkProxy::ProxyType type;
        bool bSystemApplies;
    };
    const Case cases[] = {{QNetworkProxy::DefaultProxy, true}, {QNetworkProxy::Socks5Proxy, false},
                          {QNetworkProxy::NoProxy, true},      {QNetworkProxy::HttpProxy, false},
                          {QNetworkProxy::HttpCachingProxy, false},
                          {QNetworkProxy::FtpCachingProxy, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QNetworkProxy written(c.type, "a&b<c>.example", 8080, "bob");
        m_pService->setProxy(written);
        m_pService->saveSettings();

        auto pNext = MakeService();
        pNext->systemProxies = {system};
        pNext->loadSettings();
        const QNetworkProxy read = pNext->proxy();
        if (c.bSystemApplies) {
            EXPECT_EQ(read, system);
        } else {
            EXPECT_EQ(read.type(), c.type);
            EXPECT_EQ(read.hostName(), "a&b<c>.example");
            EXPECT_EQ(read.port(), 8080);
            EXPECT_EQ(read.user(), "bob");
            EXPECT_EQ(read.password(), "");
            EXPECT_EQ(QNetworkProxy::applicationProxy(), read);
        }
    }
}

TEST_F(Network, HandWrittenSettingsAreReadAsWrittenWherePossible)
{
    m_pService->systemProxies = {httpProxy("system.proxy", 9000)};
    // A plain-text user and password, an unparsable port.
    WriteConfig(Config(3, "proxy.lan", "80x", "carol", "pa55"));
    m_pService->loadSettings();
    EXPECT_EQ(m_pService->proxy().hostName(), "proxy.lan");
    EXPECT_EQ(m_pService->proxy().port(), 0);
    EXPECT_EQ(m_pService->proxy().user(), "carol");
    EXPECT_EQ(m_pService->proxy().password(), "pa55") << "used until the next save";
    m_pService->saveSettings();
    auto pNext = MakeService();
    pNext->loadSettings();
    EXPECT_EQ(pNext->proxy().user(), "carol");
    EXPECT_EQ(pNext->proxy().password(), "");
}

TEST_F(Network, EncipheredCredentialsAreReadWithTheConfiguredKey)
{
    ReversingCryptLib crypt;
    SetCTqCryptLib(&crypt);
    const QByteArray user("xx\0evad", 7);   // "dave", a zero, junk
    WriteConfig(Config(3, "proxy.lan", "3128", user.toBase64(), QByteArray("terces").toBase64()));
    m_pService->loadSettings();
    SetCTqCryptLib(nullptr);
    EXPECT_EQ(m_pService->proxy().user(), "dave");
    EXPECT_EQ(m_pService->proxy().password(), "secret");
    ASSERT_FALSE(crypt.keys.empty());
    EXPECT_EQ(crypt.keys[0], ReversingCryptLib::kKey);
}

TEST_F(Network, DamagedOrMissingSettingsLeaveTheSystemProxy)
{
    const QNetworkProxy system = httpProxy("system.proxy", 9000);
    QByteArray deep;
    for (int i = 0; i < 50000; ++i)
        deep += "<a>";
    const QByteArray files[] = {{}, "not xml at all", "<proxy_config><type>3</type><host>h",
                                deep + "<type>3</type>"};
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        if (!bytes.isEmpty())
            WriteConfig(bytes);
        auto pService = MakeService();
        pService->systemProxies = {system};
        pService->loadSettings();
        EXPECT_EQ(pService->proxy(), system);
    }
}

TEST_F(Network, TheScrambleRoundTripsAndRejectsAWrongChecksum)
{
    QByteArray plain;
    for (const QByteArray& text : {QByteArray(""), QByteArray("alice"), QByteArray("\xff\x01", 2)}) {
        EXPECT_TRUE(CTqNetworkAccessManagerImpl::decrypt(CTqNetworkAccessManagerImpl::encrypt(text),
                                                         plain));
        EXPECT_EQ(plain, text);
    }
    QByteArray damaged = CTqNetworkAccessManagerImpl::encrypt("alice");
    damaged[0] = static_cast<char>(damaged[0] ^ 1);
    EXPECT_FALSE(CTqNetworkAccessManagerImpl::decrypt(damaged, plain));
    EXPECT_TRUE(plain.isEmpty());
    EXPECT_FALSE(CTqNetworkAccessManagerImpl::decrypt({}, plain));
}

// --- prompts ----------------------------------------------------------------

TEST_F(Network, AServerChallengeIsPromptedUnlessTheRequestSaysNot)
{
    m_server.RequireAuth("/secret", "user", "pass");
    m_server.Serve("/secret", 200, "inside");
    m_server.RequireAuth("/secret", "user", "pass");

    CTqNetworkAccessManager::AccessData quiet = Request("/secret", false);
    quiet.bNoAuthPrompt = true;
    m_pService->get(quiet);
    ASSERT_TRUE(WaitForReceiver(1));
    EXPECT_EQ(m_receiver.finished[0]->error(), QNetworkReply::AuthenticationRequiredError);
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());

    QString title;
    QString description;
    CTqTestModalAnswers::AnswerDialog(1, [&](CTqDialog& dialog) {
        auto& form = dynamic_cast<CTqDlgProxyDetail&>(dialog);
        title = form.getTitle();
        description = form.getDescription();
        EXPECT_TRUE(form.IsServerCredentials());
        form.setUsername("user");
        form.setPassword("pass");
    });
    QNetworkReply* pReply = m_pService->get(Request("/secret?a=1&b=2"));
    ASSERT_NE(pReply, nullptr);
    EXPECT_EQ(pReply->error(), QNetworkReply::NoError);
    EXPECT_EQ(pReply->readAll(), "inside");
    EXPECT_EQ(title, "Authentication Required");
    EXPECT_EQ(description, QStringLiteral("Specify username and password for \"%1\".")
                               .arg(m_server.url("/secret?a=1&b=2").toString().toHtmlEscaped()));
    EXPECT_TRUE(description.contains("a=1&amp;b=2"));
}

TEST_F(Network, StoredProxyCredentialsAreGivenOnceThenTheUserIsAsked)
{
    QNetworkProxy stored = httpProxy("proxy.test", 8080);
    stored.setUser("alice");
    stored.setPassword("secret");
    QAuthenticator first;
    m_pService->proxyAuthenticationRequired(stored, &first);
    EXPECT_EQ(first.user(), "alice");
    EXPECT_EQ(first.password(), "secret");
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());

    CTqTestModalAnswers::AnswerDialog(1, [](CTqDialog& dialog) {
        auto& form = dynamic_cast<CTqDlgProxyDetail&>(dialog);
        EXPECT_FALSE(form.IsServerCredentials());
        EXPECT_EQ(form.getTitle(), "Proxy Authentication Required");
        EXPECT_EQ(form.getDescription(), "Connect to proxy server");
        EXPECT_EQ(form.getHost(), "proxy.test");
        EXPECT_EQ(form.getPort(), 8080);
        EXPECT_EQ(form.getUsername(), "alice");
        EXPECT_EQ(form.getPassword(), "") << "the program never fills the password in";
        EXPECT_EQ(form.getType(), 2);
        form.setType(2);
        form.setHost("other.proxy");
        form.setPort(3128);
        form.setUsername("bob");
        form.setPassword("pw");
    });
    QAuthenticator second;
    m_pService->proxyAuthenticationRequired(stored, &second);
    EXPECT_EQ(second.user(), "bob");
    EXPECT_EQ(second.password(), "pw");
    EXPECT_FALSE(CTqNetworkAccessManagerImpl::IsBlocked());
    const QNetworkProxy expected(QNetworkProxy::HttpProxy, "other.proxy", 3128, "bob", "pw");
    EXPECT_EQ(m_pService->proxy(), expected);
    EXPECT_EQ(QNetworkProxy::applicationProxy(), expected);

    // Without a stored password the user is always asked.
    QNetworkProxy userOnly = httpProxy("proxy.test", 8080);
    userOnly.setUser("alice");
    CTqTestModalAnswers::AnswerDialog(0);
    QAuthenticator third;
    m_pService->proxyAuthenticationRequired(userOnly, &third);
    EXPECT_TRUE(third.user().isEmpty());
    EXPECT_EQ(CTqTestModalAnswers::Shown().size(), 2u);
}

TEST_F(Network, TheProxyDialogOnDemandChangesTheProxyOnlyWhenAccepted)
{
    const QNetworkProxy current(QNetworkProxy::Socks5Proxy, "socks.lan", 1080, "eve");
    m_pService->setProxy(current);
    CTqTestModalAnswers::AnswerDialog(0, [](CTqDialog& dialog) {
        auto& form = dynamic_cast<CTqDlgProxyDetail&>(dialog);
        EXPECT_EQ(form.getType(), 1);
        EXPECT_EQ(form.getHost(), "socks.lan");
        form.setHost("ignored");
    });
    EXPECT_EQ(m_pService->showDialog(), -5002);
    EXPECT_EQ(m_pService->proxy(), current);

    CTqTestModalAnswers::AnswerDialog(1, [](CTqDialog& dialog) {
        auto& form = dynamic_cast<CTqDlgProxyDetail&>(dialog);
        form.setType(0);
    });
    EXPECT_EQ(m_pService->showDialog(), 5100);
    EXPECT_EQ(m_pService->proxy().type(), QNetworkProxy::NoProxy);
}

// --- connectivity test ------------------------------------------------------

TEST_F(Network, TheConnectivityTestAsksTheWebHostAndWarnsWhenItCannotBeReached)
{
    m_server.Serve("/", 200, "hello");
    EXPECT_TRUE(m_pService->findProxyServer());
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].headers.value("user-agent"), "VOV Uredivi 1.0");
    EXPECT_TRUE(m_receiver.finished.empty());

    CTqNetworkReplyTimer::SetPeriod(kShortPeriod);
    m_server.Hang("/");
    const QNetworkProxy previous(QNetworkProxy::NoProxy);
    m_pService->setProxy(previous);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Network Access Manager");
    EXPECT_FALSE(m_pService->findProxyServer());
    EXPECT_EQ(m_pService->proxy(), previous);
}

// --- cookies and the disk cache ---------------------------------------------

TEST_F(Network, CookiesOfOneRunReachTheNext)
{
    m_server.Serve("/login", 200, "ok",
                   {{"Set-Cookie", "token=abc; Expires=Wed, 01 Jan 2098 00:00:00 GMT; Path=/"},
                    {"Set-Cookie", "session=1; Path=/"}});
    m_pService->loadSettings();
    ASSERT_NE(m_pService->get(Request("/login")), nullptr);
    EXPECT_EQ(m_pService->GetCookies().size(), 2);
    m_pService->saveSettings();

    auto pNext = MakeService();
    EXPECT_TRUE(pNext->GetCookies().isEmpty()) << "no jar before the settings are loaded";
    pNext->loadSettings();
    const QList<QNetworkCookie> cookies = pNext->GetCookies();
    ASSERT_EQ(cookies.size(), 1);
    EXPECT_EQ(cookies[0].name(), "token");
}

// --- the URL log ------------------------------------------------------------

TEST(NetworkUrlLog, HidesThePasswordAndTheQueryValues)
{
    const struct
    {
        const char* url;
        const char* logged;
    } cases[] = {
        {"http://bob:secret@host/p?token=abc&id=7&flag", "http://bob@host/p?token=***&id=***&flag"},
        {"https://host/plain", "https://host/plain"},
        {"http://host/p?empty=", "http://host/p?empty="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTqNetworkAccessManagerImpl::LoggedUrl(QUrl(c.url)), c.logged) << c.url;
}

class NetworkLog : public Network
{
protected:
    void SetUp() override
    {
        Network::SetUp();
        m_kit.Start(&m_kitServices);
        m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
        m_hub.m_pHostAppServices = m_pHost.get();
    }
    void TearDown() override
    {
        m_hub.m_pHostAppServices = nullptr;
        m_pHost.release();
        m_kit.Stop();
        Network::TearDown();
    }
    QStringList LogLines() const
    {
        QFile log(m_folder.filePath("net_access.txt"));
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromLocal8Bit(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    HostAppServicesPtr m_pHost;
};

TEST_F(NetworkLog, OnlyDebugModeTwoThousandFortyEightLogsEachRequestBeforeItIsSent)
{
    m_server.Hang("/slow");
    for (int debugMode : {0, 2049}) {
        m_pHost->setDEBUGMODE(debugMode);
        m_pService->get(Request("/slow", false));
    }
    EXPECT_TRUE(LogLines().isEmpty());

    m_pHost->setDEBUGMODE(2048);
    CTqNetworkAccessManager::AccessData data = Request("/slow?key=s3cr3t", false);
    QUrl url = data.request.url();
    url.setUserName("bob");
    url.setPassword("hunter2");
    data.request.setUrl(url);
    m_pService->get(data);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1) << "written before the answer";
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral(": Requested access to http://bob@127.0.0.1:%1/slow?key=***")
            .arg(m_server.port())))
        << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains("hunter2"));

    UseResources(false);
    m_pService->get(data);
    EXPECT_EQ(LogLines().size(), 1) << "nothing is logged when nothing is sent";
}

} // namespace
