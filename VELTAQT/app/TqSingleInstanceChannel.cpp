#include "TqSingleInstanceChannel.h"

#include <macos/TqLocalMessagePort.h>

#include <QTimer>
#include <QWidget>

namespace {

quint32 s_nMessageCount = 0;

} // namespace

CTqSingleInstanceChannel::CTqSingleInstanceChannel(const QString& id, QObject* pParent)
    : QObject(pParent), m_id(id)
{
}

CTqSingleInstanceChannel::~CTqSingleInstanceChannel() = default;

bool CTqSingleInstanceChannel::initialize(bool bActivate)
{
    if (!m_pPort) {
        m_pPort = std::make_unique<CTqLocalMessagePort>();
        connect(m_pPort.get(), &CTqLocalMessagePort::messageReceived, this,
                // A second start that arrives before the main window can
                // take it waits with the desktop's requests: it was told
                // its drawings are in good hands, and must not be lost.
                [this](quint32 /*messageId*/, const QString& message) { QueueMessage(message); });
    }
    if (bActivate) {
        connect(this, &CTqSingleInstanceChannel::messageReceived, this,
                &CTqSingleInstanceChannel::activateWindow, Qt::UniqueConnection);
    }
    return m_pPort->IsListening() || m_pPort->Listen(m_id);
}

bool CTqSingleInstanceChannel::IsReceiving() const
{
    return m_pPort && m_pPort->IsListening();
}

bool CTqSingleInstanceChannel::sendMessage(const QString& message, int timeoutMs)
{
    return CTqLocalMessagePort::Send(m_id, ++s_nMessageCount, message, timeoutMs);
}

quint32 CTqSingleInstanceChannel::MessageCount()
{
    return s_nMessageCount;
}

void CTqSingleInstanceChannel::setActivationWindow(QWidget* pWindow)
{
    m_pActivationWindow = pWindow;
}

QWidget* CTqSingleInstanceChannel::activationWindow() const
{
    return m_pActivationWindow;
}

void CTqSingleInstanceChannel::activateWindow()
{
    if (!m_pActivationWindow)
        return;
    m_pActivationWindow->setWindowState(m_pActivationWindow->windowState()
                                        & ~Qt::WindowMinimized);
    m_pActivationWindow->activateWindow();
    m_pActivationWindow->raise();
}

void CTqSingleInstanceChannel::QueueMessage(const QString& message)
{
    m_pending.enqueue(message);
    SendMessage();
}

void CTqSingleInstanceChannel::SendMessage()
{
    if (m_pending.isEmpty())
        return;
    if (!m_pActivationWindow) {
        // The oldest stays first, so messages that wait together leave in
        // the order they came.
        QTimer::singleShot(kRetryMs, this, &CTqSingleInstanceChannel::SendMessage);
        return;
    }
    Receive(m_pending.dequeue());
}

void CTqSingleInstanceChannel::Receive(const QString& message)
{
    bool bHandled = false;
    emit messageReceived(message, bHandled);
}
