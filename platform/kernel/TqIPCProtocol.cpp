#include "TqIPCProtocol.h"

#include <QIODevice>

CTqIPCProtocol::~CTqIPCProtocol() = default;

CTqIPCLineFeed::CTqIPCLineFeed(CTqIPCProtocol& protocol, QIODevice* pReplies)
    : m_protocol(protocol), m_pReplies(pReplies)
{
}

void CTqIPCLineFeed::Feed(const QByteArray& bytes)
{
    m_pending.append(bytes);
    int start = 0;
    for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n', start)) {
        Deliver(m_pending.mid(start, end - start));
        start = end + 1;
    }
    m_pending.remove(0, start);
}

void CTqIPCLineFeed::Finish()
{
    if (m_pending.isEmpty())
        return;
    const QByteArray line = m_pending;
    m_pending.clear();
    Deliver(line);
}

void CTqIPCLineFeed::Deliver(const QByteArray& line)
{
    QByteArray text = line;
    if (text.endsWith('\r'))
        text.chop(1);
    Reply(m_protocol.ProcessMessage(CTqString(QString::fromUtf8(text))));
    CTqString own;
    if (m_protocol.SendMessage(own))
        Reply(own);
}

void CTqIPCLineFeed::Reply(const CTqString& text)
{
    if (text.isEmpty() || !m_pReplies)
        return;
    m_pReplies->write(text.toQString().toUtf8() + '\n');
}
