#include "TqNetworkReplyTimer.h"

#include "TqNetworkAccessManagerImpl.h"

#include <QNetworkReply>

namespace {

constexpr int kDefaultPeriod = 20000;
int s_period = kDefaultPeriod;

} // namespace

CTqNetworkReplyTimer::CTqNetworkReplyTimer(QNetworkReply* pReply, bool bNoTimeout)
    : m_pReply(pReply), m_bEnabled(!bNoTimeout)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CTqNetworkReplyTimer::timeout);
    if (m_bEnabled)
        m_timer.start(s_period);
}

void CTqNetworkReplyTimer::disable()
{
    m_bEnabled = false;
    m_timer.stop();
}

int CTqNetworkReplyTimer::Period() { return s_period; }

void CTqNetworkReplyTimer::SetPeriod(int milliseconds)
{
    s_period = milliseconds > 0 ? milliseconds : kDefaultPeriod;
}

void CTqNetworkReplyTimer::timeout()
{
    if (!m_bEnabled || !m_pReply || !m_pReply->isRunning())
        return;
    if (CTqNetworkAccessManagerImpl::IsPromptOpen()) {
        m_timer.start(s_period);
        return;
    }
    if (CTqNetworkAccessManagerImpl::IsBlocked() && !m_bExtended) {
        m_bExtended = true;
        m_timer.start(s_period);
        return;
    }
    m_pReply->abort();
}
