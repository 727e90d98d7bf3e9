#include "support/TestFolder.h"
#include "support/TqFakeNetworkService.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqTestHttpServer.h"

#include "services/HTTPServices.h"
#include "services/TqSystemServicesImpl.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kFailed = CTqSystemServicesImpl::kFindFileFail;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A hub whose HTTP service sends through a plain Qt manager to a local
// server, and whose main frame records the progress display; the download
// goes into the test's own folder.
class Download : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_hub.m_pMainFrame = &m_frame;
        m_hub.SetTqNetworkAccessManager(&m_service);
        m_pPreviousHub = GetTqSystemServices();
        SetTqSystemServices(&m_hub);
        m_local = m_folder.WriteFile(QStringLiteral("local.txt"), "previous content");
    }
    void TearDown() override { SetTqSystemServices(m_pPreviousHub); }

    int Get(const QString& url, const QString& local = QString())
    {
        HTTPServices download;
        return download.GetFile(CTqString(url), CTqString(local.isEmpty() ? m_local : local));
    }
    QString Url(const QString& path) const { return m_server.url(path).toString(); }
    QStringList Progress() const { return m_frame.m_statusBar.m_calls; }
    QString LastProgress() const { return Progress().isEmpty() ? QString() : Progress().last(); }
    static QString Shows(const QString& url)
    {
        return QStringLiteral("start Downloading file: ") + url;
    }

    TestFolder m_folder;
    TqTestHttpServer m_server;
    CTqFakeNetworkService m_service;
    CTqProgressRecordingMainFrame m_frame;
    CTqFakeSystemServices m_hub;
    CTqSystemServices* m_pPreviousHub = nullptr;
    QString m_local;
};

TEST_F(Download, AnAnswerOf200WritesItsBodyExactlyOverThePreviousFile)
{
    const QByteArray body("short\r\n\0binary\xff", 15);
    m_server.Serve(QStringLiteral("/files/plan.dwg"), 200, body);
    const QString url = Url(QStringLiteral("/files/plan.dwg"));

    EXPECT_EQ(Get(url), 0);
    EXPECT_EQ(readFile(m_local), body);
    EXPECT_EQ(Progress(), QStringList({Shows(url), QStringLiteral("stop")}));

    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].method, QByteArray("GET"));
    EXPECT_EQ(m_server.Requests()[0].headers.value("user-agent"), QByteArray("VOV Uredivi 1.0"));
    // Asynchronous, with the service's time-out and its retry through the
    // system's proxy.
    ASSERT_EQ(m_service.m_sent.size(), 1u);
    const CTqNetworkAccessManager::AccessData& sent = m_service.m_sent[0];
    EXPECT_NE(sent.pReceiver, nullptr);
    EXPECT_TRUE(sent.bGet);
    EXPECT_TRUE(sent.bRetryWithSystemProxy);
    EXPECT_FALSE(sent.bSynchronous);
    EXPECT_FALSE(sent.bNoTimeout);
    EXPECT_FALSE(sent.bNoAuthPrompt);
    EXPECT_FALSE(sent.bRawBody);
}

// One object downloads again: what the first call kept is not the second
// call's answer.
TEST_F(Download, AnObjectDownloadsAgainWithoutTheFirstAnswer)
{
    m_server.Serve(QStringLiteral("/a"), 200, "first");
    m_server.Serve(QStringLiteral("/gone"), 404, "not here");
    const QString second = m_folder.WriteFile(QStringLiteral("second.txt"), "kept");
    HTTPServices download;
    EXPECT_EQ(download.GetFile(CTqString(Url(QStringLiteral("/a"))), CTqString(m_local)), 0);
    EXPECT_EQ(download.GetFile(CTqString(Url(QStringLiteral("/gone"))), CTqString(second)),
              kFailed);
    EXPECT_EQ(readFile(second), QByteArray("kept"));
    EXPECT_EQ(readFile(m_local), QByteArray("first"));
}

TEST_F(Download, RedirectsAreFollowedAndTheProgressShowsEachTarget)
{
    struct Row
    {
        int status;
        QString from;
        QString location;   // absolute, or relative to from
        QString target;     // the path it reaches
    };
    const Row rows[] = {
        {301, QStringLiteral("/moved"), QString(), QStringLiteral("/new/file.dwg")},
        {302, QStringLiteral("/found"), QString(), QStringLiteral("/new/file.dwg")},
        {302, QStringLiteral("/old/file.dwg"), QStringLiteral("/new/file.dwg"),
         QStringLiteral("/new/file.dwg")},
        {301, QStringLiteral("/old/here.dwg"), QStringLiteral("there.dwg"),
         QStringLiteral("/old/there.dwg")},
    };
    m_server.Serve(QStringLiteral("/new/file.dwg"), 200, "new");
    m_server.Serve(QStringLiteral("/old/there.dwg"), 200, "there");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from.toStdString());
        m_frame.m_statusBar.m_calls.clear();
        const QString location = row.location.isEmpty() ? Url(row.target) : row.location;
        m_server.Redirect(row.from, row.status, location);

        EXPECT_EQ(Get(Url(row.from)), 0);
        EXPECT_EQ(readFile(m_local), row.target == QStringLiteral("/new/file.dwg")
                                         ? QByteArray("new")
                                         : QByteArray("there"));
        EXPECT_EQ(Progress(), QStringList({Shows(Url(row.from)), Shows(Url(row.target)),
                                           QStringLiteral("stop")}));
    }
}

// A server that keeps redirecting would keep the program waiting: ten
// redirects are followed, the eleventh answer is a failure.
TEST_F(Download, RedirectsEndAfterTen)
{
    for (int i = 0; i < 11; ++i)
        m_server.Redirect(QStringLiteral("/hop%1").arg(i), 302,
                          QStringLiteral("/hop%1").arg(i + 1));
    m_server.Serve(QStringLiteral("/hop11"), 200, "end");
    m_server.Redirect(QStringLiteral("/loop"), 301, QStringLiteral("/loop"));

    EXPECT_EQ(Get(Url(QStringLiteral("/hop1"))), 0) << "ten redirects";
    EXPECT_EQ(readFile(m_local), QByteArray("end"));

    const QString other = m_folder.WriteFile(QStringLiteral("other.txt"), "untouched");
    EXPECT_EQ(Get(Url(QStringLiteral("/hop0")), other), kFailed) << "eleven redirects";
    EXPECT_EQ(m_server.Count(QStringLiteral("/hop11")), 1);
    EXPECT_EQ(readFile(other), QByteArray("untouched"));

    m_frame.m_statusBar.m_calls.clear();
    EXPECT_EQ(Get(Url(QStringLiteral("/loop")), other), kFailed);
    EXPECT_EQ(m_server.Count(QStringLiteral("/loop")), 1 + HTTPServices::kMaxRedirects);
    EXPECT_EQ(LastProgress(), QStringLiteral("stop"));
}

// Every failure gives the failure result and leaves the local file as it
// was; those decided before sending reach no server and show no progress.
TEST_F(Download, FailuresLeaveTheLocalFileAlone)
{
    m_server.Serve(QStringLiteral("/missing"), 404, "no such file");
    m_server.Serve(QStringLiteral("/broken"), 500, "server fault");
    m_server.Redirect(QStringLiteral("/to-ftp"), 302, QStringLiteral("ftp://127.0.0.1/plan.dwg"));
    m_server.Redirect(QStringLiteral("/to-file"), 301, QStringLiteral("file:///nowhere/plan.dwg"));
    m_server.Serve(QStringLiteral("/nowhere"), 302);   // no Location
    m_server.Serve(QStringLiteral("/plan.dwg"), 200, "must not arrive");

    struct Row
    {
        const char* what;
        QString url;
        int nRequests;   // reaching the server
        std::function<void()> before = [] {};
    };
    const Row rows[] = {
        {"404", Url(QStringLiteral("/missing")), 1},
        {"500", Url(QStringLiteral("/broken")), 1},
        {"redirect to ftp", Url(QStringLiteral("/to-ftp")), 1},
        {"redirect to file", Url(QStringLiteral("/to-file")), 1},
        {"redirect without target", Url(QStringLiteral("/nowhere")), 1},
        {"invalid URL", QStringLiteral("http://[::1/plan.dwg"), 0},
        {"not a URL", QStringLiteral("plan.dwg"), 0},
        {"file URL", QUrl::fromLocalFile(m_folder.WriteFile(QStringLiteral("src.txt"), "src"))
                         .toString(),
         0},
        {"ftp URL", QStringLiteral("ftp://127.0.0.1:%1/plan.dwg").arg(m_server.port()), 0},
        {"web access off", Url(QStringLiteral("/plan.dwg")), 0,
         [this] { m_service.m_bWebAccess = false; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_server.ClearRequests();
        m_frame.m_statusBar.m_calls.clear();
        row.before();

        EXPECT_EQ(Get(row.url), kFailed);
        EXPECT_EQ(readFile(m_local), QByteArray("previous content"));
        EXPECT_EQ(static_cast<int>(m_server.Requests().size()), row.nRequests);
        if (row.nRequests == 0)
            EXPECT_TRUE(Progress().isEmpty());
        else
            EXPECT_EQ(LastProgress(), QStringLiteral("stop"));
    }
}

// The body arrives whole before the local file is opened: a folder that
// does not exist fails only then.
TEST_F(Download, ALocalPathInAMissingFolderFailsAfterTheDownload)
{
    m_server.Serve(QStringLiteral("/plan.dwg"), 200, "body");
    const QString local = m_folder.filePath(QStringLiteral("missing/plan.dwg"));
    EXPECT_EQ(Get(Url(QStringLiteral("/plan.dwg")), local), kFailed);
    EXPECT_EQ(m_server.Count(QStringLiteral("/plan.dwg")), 1);
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral("missing"))));
}

// The meter gets the whole percent done; an unknown total moves nothing.
TEST_F(Download, ProgressMovesTheMeterInWholePercent)
{
    HTTPServices download;
    download.downloadProgress(1, 3);
    download.downloadProgress(50, 200);
    download.downloadProgress(10, 0);
    download.downloadProgress(10, -1);
    EXPECT_EQ(Progress(), QStringList({QStringLiteral("meter 33"), QStringLiteral("meter 25")}));
}

} // namespace
