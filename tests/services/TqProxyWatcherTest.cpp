#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"
#include "support/TqTestHttpServer.h"
#include "support/TqTestModalAnswers.h"

#include "services/TqProxyWatcher.h"

#include <commandsbase/TqDlgProxyDetail.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqSystemServices.h>

#include <gtest/gtest.h>

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

constexpr int kAccepted = 1;
constexpr int kRejected = 0;

// What the watcher's dialog held when the script answered it.
struct SeenDialog
{
    bool bShown = false;
    bool bServerForm = false;
    QWidget* pParent = nullptr;
    QString title;
    QString description;
    QString userName;
    QString password;
};

// Answers the next dialog with result; the dialog is read into seen, then
// given userName and password.
void answerPrompt(int result, SeenDialog& seen, const QString& userName = {},
                  const QString& password = {})
{
    CTqTestModalAnswers::AnswerDialog(
        result,
        [&seen, userName, password](CTqDialog& shown) {
            auto& dialog = dynamic_cast<CTqDlgProxyDetail&>(shown);
            seen.bShown = true;
            seen.bServerForm = dialog.IsServerCredentials();
            seen.pParent = dialog.parentWidget();
            seen.title = dialog.getTitle();
            seen.description = dialog.getDescription();
            seen.userName = dialog.getUsername();
            seen.password = dialog.getPassword();
            dialog.setUsername(userName);
            dialog.setPassword(password);
        },
        {}, QStringLiteral("CTqDlgProxyDetail"));
}

// A window the hub reports as the main frame's.
class WidgetMainFrame : public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return &m_widget; }

    QWidget m_widget;
};

// A reply in flight to the local server, for the slots to read its URL, and
// the application proxy put back afterwards.
class ProxyWatcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_keptApplicationProxy = QNetworkProxy::applicationProxy();
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("app.example"), 1080));
    }

    void TearDown() override
    {
        SetTqSystemServices(nullptr);
        QNetworkProxy::setApplicationProxy(m_keptApplicationProxy);
    }

    QNetworkReply* ReplyTo(const QString& path)
    {
        QNetworkReply* pReply = m_manager.get(QNetworkRequest(m_server.url(path)));
        pReply->setParent(&m_manager);
        return pReply;
    }

    // Waits until the reply ends; a guard ends a request that never would.
    static void WaitFor(QNetworkReply* pReply)
    {
        if (pReply->isFinished())
            return;
        QEventLoop loop;
        QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void ConnectWatcher()
    {
        CTqProxyWatcher* pWatcher = CTqProxyWatcher::get();
        QObject::connect(&m_manager, &QNetworkAccessManager::authenticationRequired, pWatcher,
                         &CTqProxyWatcher::onAuthenticationRequired);
        QObject::connect(&m_manager, &QNetworkAccessManager::proxyAuthenticationRequired,
                         pWatcher, &CTqProxyWatcher::onProxyAuthenticationRequired);
    }

    QNetworkProxy m_keptApplicationProxy;
    TqTestHttpServer m_server;
    QNetworkAccessManager m_manager;
};

TEST_F(ProxyWatcher, IsOneObjectForTheProcess)
{
    CTqProxyWatcher* pWatcher = CTqProxyWatcher::get();
    ASSERT_NE(pWatcher, nullptr);
    EXPECT_EQ(CTqProxyWatcher::get(), pWatcher);
}

TEST_F(ProxyWatcher, ServerPromptTitlesTheDialogAndEscapesTheUrl)
{
    QNetworkReply* pReply = ReplyTo(QStringLiteral("/files?name=<a&b>"));
    SeenDialog seen;
    answerPrompt(kAccepted, seen, QStringLiteral("ann"), QStringLiteral("s3cret"));
    QAuthenticator authenticator;
    CTqProxyWatcher::get()->onAuthenticationRequired(pReply, &authenticator);

    ASSERT_TRUE(seen.bShown);
    // The URL's text keeps "&", which must not reach the rich-text label
    // as markup; QUrl already encodes the angle brackets.
    const QString url =
        QStringLiteral("http://127.0.0.1:%1/files?name=%3Ca&amp;b%3E").arg(m_server.port());
    EXPECT_EQ(seen.title, QStringLiteral("Authentication Required"));
    EXPECT_EQ(seen.description,
              QStringLiteral("Enter username and password for \"%1\" at %1").arg(url));
    EXPECT_EQ(CTqTestModalAnswers::Shown().back().title, QStringLiteral("Authentication Required"));
    EXPECT_EQ(authenticator.user(), QStringLiteral("ann"));
    EXPECT_EQ(authenticator.password(), QStringLiteral("s3cret"));
}

TEST_F(ProxyWatcher, ProxyPromptOffersTheProxysUserAndLeavesTheProxyInForce)
{
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("gate<&>.example"), 3128,
                              QStringLiteral("bob"), QStringLiteral("stored"));
    m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    SeenDialog seen;
    answerPrompt(kAccepted, seen, QStringLiteral("bob2"), QStringLiteral("typed"));
    QAuthenticator authenticator;
    CTqProxyWatcher::get()->onProxyAuthenticationRequired(proxy, &authenticator);

    ASSERT_TRUE(seen.bShown);
    EXPECT_EQ(seen.title, QStringLiteral("Proxy Authentication Required"));
    EXPECT_EQ(seen.description,
              QStringLiteral("Connect to proxy \"gate&lt;&amp;&gt;.example\" using:"));
    EXPECT_EQ(seen.userName, QStringLiteral("bob"));
    EXPECT_TRUE(seen.password.isEmpty()) << "the stored password is never shown";
    EXPECT_EQ(authenticator.user(), QStringLiteral("bob2"));
    EXPECT_EQ(authenticator.password(), QStringLiteral("typed"));

    const QNetworkProxy applicationProxy = QNetworkProxy::applicationProxy();
    EXPECT_EQ(applicationProxy.type(), QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(applicationProxy.hostName(), QStringLiteral("app.example"));
    EXPECT_EQ(applicationProxy.port(), 1080);
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);
}

// Whatever the cancelled dialog held, Qt gets no credentials.
TEST_F(ProxyWatcher, CancelledPromptsLeaveTheAuthenticatorEmpty)
{
    QNetworkReply* pReply = ReplyTo(QStringLiteral("/private"));
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("gate.example"), 3128,
                              QStringLiteral("bob"));
    const std::function<void(QAuthenticator&)> prompts[] = {
        [pReply](QAuthenticator& a) { CTqProxyWatcher::get()->onAuthenticationRequired(pReply, &a); },
        [&proxy](QAuthenticator& a) {
            CTqProxyWatcher::get()->onProxyAuthenticationRequired(proxy, &a);
        },
    };
    for (const auto& prompt : prompts) {
        SeenDialog seen;
        answerPrompt(kRejected, seen, QStringLiteral("eve"), QStringLiteral("guess"));
        QAuthenticator authenticator;
        prompt(authenticator);
        EXPECT_TRUE(seen.bShown);
        EXPECT_TRUE(authenticator.user().isEmpty());
        EXPECT_TRUE(authenticator.password().isEmpty());
    }
}

// The main window, when the hub has one, parents the prompt and asks for the
// credentials-only form; without it the prompt stands alone.
TEST_F(ProxyWatcher, PromptParentFollowsTheMainWindow)
{
    CTqFakeSystemServices hub;
    WidgetMainFrame mainFrame;
    struct Case
    {
        const char* name;
        CTqSystemServices* pHub;
        CTqMainFrame* pMainFrame;
        QWidget* pParent;
        bool bServerForm;
    };
    const Case cases[] = {
        {"no hub", nullptr, nullptr, nullptr, false},
        {"hub without main frame", &hub, nullptr, nullptr, false},
        {"main frame", &hub, &mainFrame, &mainFrame.m_widget, true},
    };
    QNetworkReply* pReply = ReplyTo(QStringLiteral("/private"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub.m_pMainFrame = c.pMainFrame;
        SetTqSystemServices(c.pHub);
        SeenDialog server;
        answerPrompt(kRejected, server);
        QAuthenticator authenticator;
        CTqProxyWatcher::get()->onAuthenticationRequired(pReply, &authenticator);
        SeenDialog proxy;
        answerPrompt(kRejected, proxy);
        CTqProxyWatcher::get()->onProxyAuthenticationRequired(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("gate.example"), 3128),
            &authenticator);
        for (const SeenDialog* pSeen : {&server, &proxy}) {
            EXPECT_TRUE(pSeen->bShown);
            EXPECT_EQ(pSeen->pParent, c.pParent);
            EXPECT_EQ(pSeen->bServerForm, c.bServerForm);
        }
    }
    SetTqSystemServices(nullptr);
}

TEST_F(ProxyWatcher, AnsweredChallengesLetRequestsThrough)
{
    m_server.Serve(QStringLiteral("/private"), 200, "inside");
    m_server.RequireAuth(QStringLiteral("/private"), QStringLiteral("ann"), QStringLiteral("pw"));
    ConnectWatcher();
    SeenDialog seen;
    answerPrompt(kAccepted, seen, QStringLiteral("ann"), QStringLiteral("pw"));
    QNetworkReply* pReply = ReplyTo(QStringLiteral("/private"));
    WaitFor(pReply);
    EXPECT_TRUE(seen.bShown);
    EXPECT_EQ(pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(pReply->readAll(), QByteArray("inside"));

    m_server.RequireProxyAuth(QStringLiteral("pat"), QStringLiteral("pw2"));
    m_server.Serve(QStringLiteral("/open"), 200, "via proxy");
    m_manager.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_server.port()));
    SeenDialog proxySeen;
    answerPrompt(kAccepted, proxySeen, QStringLiteral("pat"), QStringLiteral("pw2"));
    QNetworkReply* pProxied =
        m_manager.get(QNetworkRequest(QUrl(QStringLiteral("http://plandrel.test/open"))));
    pProxied->setParent(&m_manager);
    WaitFor(pProxied);
    EXPECT_TRUE(proxySeen.bShown);
    EXPECT_EQ(proxySeen.description, QStringLiteral("Connect to proxy \"127.0.0.1\" using:"));
    EXPECT_EQ(pProxied->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(pProxied->readAll(), QByteArray("via proxy"));
}

TEST_F(ProxyWatcher, CancelledChallengeFailsTheRequest)
{
    m_server.Serve(QStringLiteral("/private"), 200, "inside");
    m_server.RequireAuth(QStringLiteral("/private"), QStringLiteral("ann"), QStringLiteral("pw"));
    ConnectWatcher();
    SeenDialog seen;
    answerPrompt(kRejected, seen);
    QNetworkReply* pReply = ReplyTo(QStringLiteral("/private"));
    WaitFor(pReply);
    EXPECT_TRUE(seen.bShown);
    EXPECT_EQ(pReply->error(), QNetworkReply::AuthenticationRequiredError);
}

} // namespace
