#pragma once

#include <kit/TqExport.h>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

// A named local message port: one process listens under a name, any other
// process of the same user sends it text and learns whether it arrived.
// The port is a local socket in the user's runtime folder, readable and
// writable by the user alone; a peer that runs as another user is dropped
// before anything it sent is read.
//
// Each message travels as one frame: the message id (4 bytes), the length
// of the text (4 bytes), both big-endian, and the text in UTF-8. The
// receiver answers one acknowledgement byte once it has handed the message
// on, so a sender knows that the running instance has it.
class TQ_EXPORT CTqLocalMessagePort : public QObject
{
    Q_OBJECT
public:
    // Longer texts are refused on both ends: a command line, even with many
    // drawings, stays far below this.
    static constexpr int kMaxMessageBytes = 1 << 20;
    static constexpr char kAcknowledgement = '\x06';

    explicit CTqLocalMessagePort(QObject* pParent = nullptr);
    ~CTqLocalMessagePort() override;

    // The folder the ports live in: $XDG_RUNTIME_DIR when it is a folder of
    // this user that no one else may enter, otherwise a folder of this user
    // with mode 0700 below the temporary folder, created when missing.
    // Empty when neither can be had (a folder of that name belongs to
    // someone else, or is a link). SetRuntimeFolder replaces the choice
    // (tests point it at their own folder); empty restores it.
    static QString RuntimeFolder();
    static void SetRuntimeFolder(const QString& folder);
    // The socket of a port: the name made safe for a file name, followed by
    // the user's id, in the runtime folder. Empty without a runtime folder.
    static QString SocketPath(const QString& name);

    // The user a peer must run as: this process's own unless set.
    uid_t AllowedPeerUid() const { return m_allowedUid; }
    void SetAllowedPeerUid(uid_t uid) { m_allowedUid = uid; }

    // Starts receiving under the name. False, with the reason in *pError,
    // when another live process owns the name or the socket cannot be made.
    // A socket that nobody answers on is left over from a process that
    // ended without closing it: it is removed and listening tried again.
    bool Listen(const QString& name, QString* pError = nullptr);
    bool IsListening() const;
    QString ListeningPath() const;
    void Close();

    // Sends a message to the port of that name. The time-out is given in
    // milliseconds but counts whole seconds, the remainder dropped, once
    // for handing over the message and once for its acknowledgement; zero
    // seconds is one try that does not wait. True only when the receiver
    // acknowledged the message. Safe to call from any thread.
    static bool Send(const QString& name, quint32 messageId, const QString& text, int timeoutMs,
                     QString* pError = nullptr);
    static int TimeoutSeconds(int timeoutMs);

    // The frame of one message, as Send writes it.
    static QByteArray Frame(quint32 messageId, const QString& text);

signals:
    // On the thread the port belongs to; the receiver acknowledges after
    // the connected slots have returned.
    void messageReceived(quint32 messageId, const QString& text);

private:
    void AcceptConnections();
    void ReadFrom(QLocalSocket* pSocket);
    static uid_t PeerUid(const QLocalSocket* pSocket, bool* pKnown);

    QLocalServer* m_pServer = nullptr;   // child
    uid_t m_allowedUid;
};
