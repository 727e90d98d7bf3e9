#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <macos/TqLocalMessagePort.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QTimer>

#include <atomic>
#include <thread>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

constexpr const char* kName = "CAD Application";

struct CTqReceived
{
    quint32 id;
    QString text;
};

// Sends from another thread, as a second process would, while this
// thread's event loop lets the port receive.
bool SendFromOtherThread(const QString& name, quint32 id, const QString& text, int timeoutMs)
{
    QEventLoop loop;
    std::atomic<bool> bSent{false};
    std::thread sender([&] {
        bSent = CTqLocalMessagePort::Send(name, id, text, timeoutMs);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // Only a guard against a hang: the sender's own time-out ends it first.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    sender.join();
    return bSent;
}

// Leaves a socket file behind as a process that crashed while listening
// would: bound, then closed without being removed.
bool LeaveStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    const bool bBound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                        && ::listen(fd, 1) == 0;
    ::close(fd);
    return bBound;
}

} // namespace

// Every port of a test lives in the test's own folder.
class TqLocalMessagePortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        CTqLocalMessagePort::SetRuntimeFolder(m_folder.path());
    }
    void TearDown() override { CTqLocalMessagePort::SetRuntimeFolder(QString()); }

    // A port listening under kName that writes down what it receives.
    void Listen(CTqLocalMessagePort& port)
    {
        QObject::connect(&port, &CTqLocalMessagePort::messageReceived, &port,
                         [this](quint32 id, const QString& text) {
                             m_received.push_back({id, text});
                         });
        QString error;
        ASSERT_TRUE(port.Listen(kName, &error)) << error.toStdString();
    }

    TestFolder m_folder;
    std::vector<CTqReceived> m_received;
};

TEST_F(TqLocalMessagePortTest, MessagesArriveWholeAndInUtf8)
{
    CTqLocalMessagePort port;
    ASSERT_NO_FATAL_FAILURE(Listen(port));

    struct Row { const char* why; QString text; };
    const Row rows[] = {
        {"a second start's command line", "\"/opt/plandrel/bin/Plandrel\" \"/home/a/plan.dxf\" "},
        {"letters outside Latin-1 in a path", QString::fromUtf8("\"/home/ø/Grundriß €.dxf\"")},
        {"letters outside the basic plane", QString::fromUtf8("\"/tmp/図面 😀.dxf\"")},
        {"an empty message is still a message", QString()},
    };
    quint32 id = 40;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_received.clear();
        EXPECT_TRUE(SendFromOtherThread(kName, ++id, row.text, 5000));
        ASSERT_EQ(m_received.size(), 1u);
        EXPECT_EQ(m_received[0].id, id);
        EXPECT_EQ(m_received[0].text, row.text);
    }
}

TEST_F(TqLocalMessagePortTest, WithoutAListenerNothingIsDelivered)
{
    QString error;
    EXPECT_FALSE(CTqLocalMessagePort::Send(kName, 1, "x", 5000, &error));
    EXPECT_FALSE(error.isEmpty());

    // A closed port removes its socket: no later start mistakes it for a
    // running instance.
    CTqLocalMessagePort port;
    ASSERT_NO_FATAL_FAILURE(Listen(port));
    const QString path = port.ListeningPath();
    ASSERT_TRUE(QFile::exists(path));
    port.Close();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(CTqLocalMessagePort::Send(kName, 2, "x", 5000));
}

// The socket is the user's alone, in the runtime folder, named from the
// name and the user's id; a name cannot lead out of the folder.
TEST_F(TqLocalMessagePortTest, SocketIsPrivateAndStaysInTheRuntimeFolder)
{
    const QString suffix = QStringLiteral("-%1").arg(::getuid());
    EXPECT_EQ(CTqLocalMessagePort::SocketPath(kName),
              m_folder.filePath("CAD_Application" + suffix));
    EXPECT_EQ(CTqLocalMessagePort::SocketPath("../../etc/x"), m_folder.filePath(".._.._etc_x" + suffix));

    CTqLocalMessagePort port;
    ASSERT_NO_FATAL_FAILURE(Listen(port));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(port.ListeningPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(TqLocalMessagePortTest, StaleSocketOfACrashedInstanceIsReplaced)
{
    ASSERT_TRUE(LeaveStaleSocket(CTqLocalMessagePort::SocketPath(kName)));
    EXPECT_FALSE(CTqLocalMessagePort::Send(kName, 1, "x", 5000));

    CTqLocalMessagePort port;
    ASSERT_NO_FATAL_FAILURE(Listen(port));
    EXPECT_TRUE(SendFromOtherThread(kName, 2, "after the crash", 5000));
    ASSERT_EQ(m_received.size(), 1u);
    EXPECT_EQ(m_received[0].text, "after the crash");
}

TEST_F(TqLocalMessagePortTest, LiveOwnerKeepsTheName)
{
    CTqLocalMessagePort first;
    ASSERT_NO_FATAL_FAILURE(Listen(first));

    CTqLocalMessagePort second;
    QString error;
    EXPECT_FALSE(second.Listen(kName, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(second.IsListening());

    EXPECT_TRUE(SendFromOtherThread(kName, 3, "still mine", 5000));
    ASSERT_EQ(m_received.size(), 1u);
    EXPECT_EQ(m_received[0].text, "still mine");
}

TEST_F(TqLocalMessagePortTest, PeerOfAnotherUserIsDroppedUnread)
{
    CTqLocalMessagePort port;
    ASSERT_NO_FATAL_FAILURE(Listen(port));
    port.SetAllowedPeerUid(::getuid() + 1);   // this process now counts as someone else

    EXPECT_FALSE(SendFromOtherThread(kName, 4, "let me in", 5000));
    EXPECT_TRUE(m_received.empty());

    port.SetAllowedPeerUid(::getuid());
    EXPECT_TRUE(SendFromOtherThread(kName, 5, "me again", 5000));
    EXPECT_EQ(m_received.size(), 1u);
}

// Written is not received: without the acknowledgement the send fails.
TEST_F(TqLocalMessagePortTest, ReceiverThatNeverAnswersIsNotADelivery)
{
    QLocalServer silent;   // accepts, never reads, never answers
    ASSERT_TRUE(silent.listen(CTqLocalMessagePort::SocketPath(kName)));
    EXPECT_FALSE(CTqLocalMessagePort::Send(kName, 6, "anyone?", 0));
}

TEST(TqLocalMessagePortTimeout, WholeSecondsWithTheRemainderDropped)
{
    struct Row { int ms; int seconds; };
    const Row rows[] = {{5000, 5}, {999, 0}, {1000, 1}, {1999, 1}, {0, 0}, {-1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ms);
        EXPECT_EQ(CTqLocalMessagePort::TimeoutSeconds(row.ms), row.seconds);
    }
}

// The runtime folder is taken only when no one else can enter it; the
// fallback below the temporary folder is made private and never followed
// through a link.
TEST(TqLocalMessagePortRuntimeFolder, OnlyAPrivateFolderIsUsed)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const QString runtime = folder.filePath("run");
    const QString temp = folder.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(temp));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("TMPDIR", QFile::encodeName(temp));
    const QString fallback = temp + QStringLiteral("/plandrel-%1").arg(::getuid());

    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    EXPECT_EQ(CTqLocalMessagePort::RuntimeFolder(), runtime);

    ::chmod(QFile::encodeName(runtime).constData(), 0755);
    EXPECT_EQ(CTqLocalMessagePort::RuntimeFolder(), fallback);
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ASSERT_TRUE(QDir(fallback).removeRecursively());
    ASSERT_TRUE(QFile::link(runtime, fallback));
    EXPECT_EQ(CTqLocalMessagePort::RuntimeFolder(), QString());

    for (const auto& [name, value] : {std::make_pair("XDG_RUNTIME_DIR", savedRuntime),
                                      std::make_pair("TMPDIR", savedTemp)}) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}
