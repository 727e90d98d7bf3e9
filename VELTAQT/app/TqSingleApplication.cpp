#include "TqSingleApplication.h"

#include "TqSingleInstanceChannel.h"
#include "commands/TqSendCommand.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqUtilsMacNative.h>

#include <QFileOpenEvent>

namespace {

// Posted to the application once it exists; the event loop's first turn
// takes it without anyone handling it.
constexpr int kApplicationStartedEvent = 1276;

} // namespace

bool CTqSingleApplication::m_bOpenFileOnStartUp = false;

CTqSingleApplication::CTqSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv), m_id(id)
{
    sysInit();
}

CTqSingleApplication::~CTqSingleApplication()
{
    sysCleanup();
}

void CTqSingleApplication::sysInit()
{
    m_pChannel = std::make_unique<CTqSingleInstanceChannel>(m_id);
    connect(m_pChannel.get(), &CTqSingleInstanceChannel::messageReceived, this,
            &CTqSingleApplication::messageReceived);
    postEvent(this, new QEvent(static_cast<QEvent::Type>(kApplicationStartedEvent)));
}

void CTqSingleApplication::sysCleanup()
{
    m_pChannel.reset();
}

QString CTqSingleApplication::id() const
{
    return m_id;
}

void CTqSingleApplication::initialize(bool bActivate)
{
    m_pChannel->initialize(bActivate);
}

bool CTqSingleApplication::sendMessage(const QString& message, int timeoutMs)
{
    return m_pChannel->sendMessage(message, timeoutMs);
}

void CTqSingleApplication::setActivationWindow(QWidget* pWindow)
{
    m_pChannel->setActivationWindow(pWindow);
}

QWidget* CTqSingleApplication::activationWindow() const
{
    return m_pChannel->activationWindow();
}

void CTqSingleApplication::SendMessage()
{
    m_pChannel->SendMessage();
}

void CTqSingleApplication::activateWindow()
{
    m_pChannel->activateWindow();
}

QString CTqSingleApplication::BuildMessage(const QStringList& arguments)
{
    QString message;
    for (const QString& argument : arguments)
        message += QLatin1Char('"') + argument + QLatin1String("\" ");
    return message;
}

QString CTqSingleApplication::BuildFileOpenMessage(const QString& file)
{
    return QStringLiteral("\"%1\" \"%2\"").arg(QCoreApplication::applicationFilePath(), file);
}

bool CTqSingleApplication::TakeOpenFileOnStartUp()
{
    const bool bWasSet = m_bOpenFileOnStartUp;
    m_bOpenFileOnStartUp = false;
    return bWasSet;
}

void CTqSingleApplication::HandleFileOpen(CTqSingleInstanceChannel& channel, const QString& file)
{
    m_bOpenFileOnStartUp = true;
    channel.QueueMessage(BuildFileOpenMessage(file));
}

bool CTqSingleApplication::AcceptClose(bool bQuitItemEnabled)
{
    if (!bQuitItemEnabled)
        return false;
    const CTqSystemServices::CTqExpressionParserData defaults;
    const OdResBufPtr pResult =
        TqSendCommand(true, ACTIVE_DOCUMENT(), &defaults, TqResult::kCancel, TqResult::kCancel,
                      OdResBuf::kRtString, L"_EXIT", TqResult::kNone);
    return pResult.isNull() || pResult->restype() != TqResult::kCancel;
}

bool CTqSingleApplication::event(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::FileOpen:
        HandleFileOpen(*m_pChannel, static_cast<QFileOpenEvent*>(pEvent)->file());
        return false;
    case QEvent::Close:
        if (!AcceptClose(CTqUtilsMacNative::IsDockMenuQuitItemEnabled())) {
            pEvent->ignore();
            return false;
        }
        return QApplication::event(pEvent);
    default:
        return QApplication::event(pEvent);
    }
}
