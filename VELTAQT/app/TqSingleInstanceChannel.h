#pragma once

#include <kit/TqExport.h>

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <memory>

class QWidget;
class CTqLocalMessagePort;

// The channel a start hands its command line over by: the first process to
// listen under the id receives, a later start sends to it. Messages that
// arise in this process (a desktop request to open a file) wait in a queue
// until there is an activation window, then leave in arrival order as
// messageReceived, the same signal a received message gives. Lives on the
// GUI thread.
class TQ_EXPORT CTqSingleInstanceChannel : public QObject
{
    Q_OBJECT
public:
    // Between two tries to deliver a waiting message.
    static constexpr int kRetryMs = 5;

    explicit CTqSingleInstanceChannel(const QString& id, QObject* pParent = nullptr);
    ~CTqSingleInstanceChannel() override;

    const QString& id() const { return m_id; }

    // Starts receiving under the id. False when the port cannot be had,
    // most often because a running instance owns it: this process then
    // receives nothing, which is not an error for the caller. With
    // bActivate, every received message also activates the activation
    // window.
    bool initialize(bool bActivate);
    bool IsReceiving() const;

    // Hands the message to the instance that receives under the id; true
    // only when it took it. The time-out counts whole seconds.
    bool sendMessage(const QString& message, int timeoutMs);
    // How many messages this process has sent; the next one is numbered
    // one higher, the first 1.
    static quint32 MessageCount();

    void setActivationWindow(QWidget* pWindow);
    QWidget* activationWindow() const;

    // Queues a message of this process and tries to deliver it.
    void QueueMessage(const QString& message);
    int PendingCount() const { return m_pending.size(); }

public slots:
    void activateWindow();
    // Delivers the oldest waiting message once there is an activation
    // window; until then it stays first and the delivery is retried.
    void SendMessage();

signals:
    // bHandled starts false; what receivers leave in it is not read.
    void messageReceived(const QString& message, bool& bHandled);

private:
    void Receive(const QString& message);

    QString m_id;
    std::unique_ptr<CTqLocalMessagePort> m_pPort;   // once initialize has run
    QPointer<QWidget> m_pActivationWindow;          // not ours
    QQueue<QString> m_pending;
};
