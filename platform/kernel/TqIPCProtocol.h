#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QByteArray>

class QIODevice;

// One side of a line protocol with a helper program: each line the program
// writes is a message, and a message may be answered with a line back.
// Implementations keep their own state; the feed below is what drives them.
class TQ_EXPORT CTqIPCProtocol
{
public:
    virtual ~CTqIPCProtocol();

    // A line from the other side, without its line end; the reply to send
    // back, empty for none.
    virtual CTqString ProcessMessage(const CTqString& message) = 0;
    // A message of this side's own to send: true with text set when there
    // is one.
    virtual bool SendMessage(CTqString& text) = 0;
    // The protocol's name, for logs and for telling protocols apart.
    virtual CTqString ProtocolName() const = 0;
};

// Cuts what a helper program writes into lines (UTF-8, ended by "\n" or
// "\r\n") and hands each whole line to the protocol in arrival order. A line
// may arrive in pieces: the part after the last line end waits for the next
// bytes, or for Finish once the program has ended. Replies and the
// protocol's own messages go to the reply device, one line each, when there
// is one.
class TQ_EXPORT CTqIPCLineFeed
{
public:
    explicit CTqIPCLineFeed(CTqIPCProtocol& protocol, QIODevice* pReplies = nullptr);

    void Feed(const QByteArray& bytes);
    // Hands over a last line that had no line end.
    void Finish();

private:
    void Deliver(const QByteArray& line);
    void Reply(const CTqString& text);

    CTqIPCProtocol& m_protocol;
    QIODevice* m_pReplies;   // not ours; may be null
    QByteArray m_pending;    // bytes after the last line end
};
