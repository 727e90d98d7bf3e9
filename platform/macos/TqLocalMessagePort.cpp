#include "TqLocalMessagePort.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <chrono>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kHeaderBytes = 8;
// A peer that connects and never finishes its frame is dropped after this,
// so a stuck sender cannot pin a connection for the program's lifetime.
constexpr int kIncompleteFrameMs = 30000;

QString& RuntimeFolderOverride()
{
    static QString s_folder;
    return s_folder;
}

// A folder only this user may enter: a real folder (not a link), owned by
// the user, with no rights for group or others.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString FallbackRuntimeFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/plandrel-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::getuid())
        return QString();   // someone else's, or a link planted in our way
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return QString();
    return folder;
}

// A socket descriptor that closes itself.
class CTqSocketHandle
{
public:
    explicit CTqSocketHandle(int fd) : m_fd(fd) {}
    ~CTqSocketHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CTqSocketHandle(const CTqSocketHandle&) = delete;
    CTqSocketHandle& operator=(const CTqSocketHandle&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool Fail(QString* pError, const QString& reason)
{
    if (pError)
        *pError = reason;
    return false;
}

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool FillAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (encoded.size() >= static_cast<int>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    return true;
}

// Connects within the deadline. A listener's full backlog answers EAGAIN
// at once, with nothing to wait on: the connect is tried again then.
int ConnectTo(int fd, const sockaddr_un& address, Clock::time_point deadline)
{
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno == EINPROGRESS) {
            pollfd wait{fd, POLLOUT, 0};
            if (::poll(&wait, 1, RemainingMs(deadline)) != 1)
                return ETIMEDOUT;
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            return error;
        }
        if (errno != EAGAIN || RemainingMs(deadline) == 0)
            return errno == EAGAIN ? ETIMEDOUT : errno;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

CTqLocalMessagePort::CTqLocalMessagePort(QObject* pParent)
    : QObject(pParent), m_allowedUid(::getuid())
{
}

CTqLocalMessagePort::~CTqLocalMessagePort()
{
    Close();
}

QString CTqLocalMessagePort::RuntimeFolder()
{
    if (!RuntimeFolderOverride().isEmpty())
        return RuntimeFolderOverride();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    return FallbackRuntimeFolder();
}

void CTqLocalMessagePort::SetRuntimeFolder(const QString& folder)
{
    RuntimeFolderOverride() = folder;
}

QString CTqLocalMessagePort::SocketPath(const QString& name)
{
    const QString folder = RuntimeFolder();
    if (folder.isEmpty())
        return QString();
    QString safe = name;
    for (QChar& c : safe) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                           || c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!plain)
            c = QLatin1Char('_');
    }
    return QStringLiteral("%1/%2-%3").arg(folder, safe).arg(::getuid());
}

int CTqLocalMessagePort::TimeoutSeconds(int timeoutMs)
{
    return timeoutMs > 0 ? timeoutMs / 1000 : 0;
}

QByteArray CTqLocalMessagePort::Frame(quint32 messageId, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray frame(kHeaderBytes, '\0');
    qToBigEndian<quint32>(messageId, frame.data());
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), frame.data() + 4);
    return frame + bytes;
}

bool CTqLocalMessagePort::Listen(const QString& name, QString* pError)
{
    Close();
    const QString path = SocketPath(name);
    if (path.isEmpty())
        return Fail(pError, tr("There is no private runtime folder for the port \"%1\".").arg(name));
    sockaddr_un address;
    if (!FillAddress(path, address))
        return Fail(pError, tr("The port path \"%1\" is too long.").arg(path));

    auto* pServer = new QLocalServer(this);
    bool bListening = pServer->listen(path);
    if (!bListening && pServer->serverError() == QAbstractSocket::AddressInUseError) {
        // Whoever answers owns the name; a socket nobody answers on is what
        // a crashed instance left behind.
        CTqSocketHandle probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const bool bAnswered =
            probe.get() >= 0
            && ::connect(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address)
                   == 0;
        if (bAnswered) {
            delete pServer;
            return Fail(pError, tr("Another process receives on the port \"%1\".").arg(name));
        }
        QLocalServer::removeServer(path);
        bListening = pServer->listen(path);
    }
    if (!bListening) {
        const QString reason = pServer->errorString();
        delete pServer;
        return Fail(pError, tr("Cannot listen on \"%1\": %2").arg(path, reason));
    }
    // The folder is the user's alone already; the socket itself says so too.
    ::chmod(QFile::encodeName(path).constData(), 0600);
    m_pServer = pServer;
    connect(m_pServer, &QLocalServer::newConnection, this, &CTqLocalMessagePort::AcceptConnections);
    return true;
}

bool CTqLocalMessagePort::IsListening() const
{
    return m_pServer && m_pServer->isListening();
}

QString CTqLocalMessagePort::ListeningPath() const
{
    return IsListening() ? m_pServer->fullServerName() : QString();
}

void CTqLocalMessagePort::Close()
{
    if (!m_pServer)
        return;
    m_pServer->close();   // removes the socket file
    delete m_pServer;     // and the connections still open
    m_pServer = nullptr;
}

uid_t CTqLocalMessagePort::PeerUid(const QLocalSocket* pSocket, bool* pKnown)
{
    ucred credentials;
    socklen_t size = sizeof credentials;
    *pKnown = ::getsockopt(static_cast<int>(pSocket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                           &credentials, &size)
              == 0;
    return *pKnown ? credentials.uid : 0;
}

void CTqLocalMessagePort::AcceptConnections()
{
    while (m_pServer && m_pServer->hasPendingConnections()) {
        QLocalSocket* pSocket = m_pServer->nextPendingConnection();
        bool bKnown = false;
        const uid_t uid = PeerUid(pSocket, &bKnown);
        if (!bKnown || uid != m_allowedUid) {
            // Not a word of another user's message is read.
            pSocket->abort();
            pSocket->deleteLater();
            continue;
        }
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] { ReadFrom(pSocket); });
        QTimer::singleShot(kIncompleteFrameMs, pSocket, [pSocket] {
            pSocket->abort();
            pSocket->deleteLater();
        });
        ReadFrom(pSocket);
    }
}

void CTqLocalMessagePort::ReadFrom(QLocalSocket* pSocket)
{
    if (pSocket->bytesAvailable() < kHeaderBytes)
        return;
    const QByteArray header = pSocket->peek(kHeaderBytes);
    const quint32 messageId = qFromBigEndian<quint32>(header.constData());
    const quint32 length = qFromBigEndian<quint32>(header.constData() + 4);
    if (length > static_cast<quint32>(kMaxMessageBytes)) {
        pSocket->abort();
        pSocket->deleteLater();
        return;
    }
    if (pSocket->bytesAvailable() < kHeaderBytes + static_cast<qint64>(length))
        return;
    pSocket->read(kHeaderBytes);
    const QString text = QString::fromUtf8(pSocket->read(length));
    // One message a connection: anything after the frame is not read.
    disconnect(pSocket, &QLocalSocket::readyRead, this, nullptr);
    QPointer<QLocalSocket> pGuard(pSocket);
    emit messageReceived(messageId, text);
    if (!pGuard)
        return;   // the port was closed by a receiver of the message
    pSocket->write(&kAcknowledgement, 1);
    pSocket->flush();
    pSocket->disconnectFromServer();
}

bool CTqLocalMessagePort::Send(const QString& name, quint32 messageId, const QString& text,
                               int timeoutMs, QString* pError)
{
    const QByteArray frame = Frame(messageId, text);
    if (frame.size() - kHeaderBytes > kMaxMessageBytes)
        return Fail(pError, QStringLiteral("The message is longer than a port takes."));
    const QString path = SocketPath(name);
    sockaddr_un address;
    if (path.isEmpty() || !FillAddress(path, address))
        return Fail(pError, QStringLiteral("There is no port \"%1\".").arg(name));
    const auto budget = std::chrono::seconds(TimeoutSeconds(timeoutMs));

    CTqSocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return Fail(pError, ErrnoText(errno));
    const Clock::time_point sendDeadline = Clock::now() + budget;
    if (const int error = ConnectTo(socket.get(), address, sendDeadline))
        return Fail(pError, QStringLiteral("No one receives on \"%1\": %2").arg(path, ErrnoText(error)));

    // The folder is private, but a listener of another user is never told
    // anything either.
    ucred credentials;
    socklen_t size = sizeof credentials;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0
        || credentials.uid != ::getuid())
        return Fail(pError, QStringLiteral("The port \"%1\" belongs to another user.").arg(path));

    qint64 written = 0;
    while (written < frame.size()) {
        const ssize_t n = ::send(socket.get(), frame.constData() + written,
                                 static_cast<size_t>(frame.size() - written), MSG_NOSIGNAL);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return Fail(pError, ErrnoText(errno));
        pollfd wait{socket.get(), POLLOUT, 0};
        if (::poll(&wait, 1, RemainingMs(sendDeadline)) != 1)
            return Fail(pError, QStringLiteral("The message could not be handed over in time."));
    }

    const Clock::time_point receiveDeadline = Clock::now() + budget;
    for (;;) {
        char answer = 0;
        const ssize_t n = ::recv(socket.get(), &answer, 1, 0);
        if (n == 1) {
            if (answer == kAcknowledgement)
                return true;
            return Fail(pError, QStringLiteral("The receiver gave an unknown answer."));
        }
        if (n == 0)
            return Fail(pError, QStringLiteral("The receiver closed without taking the message."));
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return Fail(pError, ErrnoText(errno));
        pollfd wait{socket.get(), POLLIN, 0};
        if (::poll(&wait, 1, RemainingMs(receiveDeadline)) != 1)
            return Fail(pError, QStringLiteral("The receiver did not answer in time."));
    }
}
