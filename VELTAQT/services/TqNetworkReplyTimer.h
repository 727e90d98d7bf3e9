#pragma once

#include <kit/TqExport.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

// The time-out of one reply of the HTTP service: once the period has passed
// it aborts the reply if it still runs, which ends it as cancelled and lets
// the service retry it. While a credentials prompt is open the time-out is
// put off a period at a time, so the user is not raced; while stored proxy
// credentials are being tried it is put off once, and the reply is aborted
// after that second period, so that every wait for a reply ends.
class TQ_EXPORT CTqNetworkReplyTimer : public QObject
{
    Q_OBJECT
public:
    // bNoTimeout: the timer never fires.
    CTqNetworkReplyTimer(QNetworkReply* pReply, bool bNoTimeout);

    // The reply has ended; the timer will not touch it.
    void disable();
    bool IsEnabled() const { return m_bEnabled; }

    // The period, 20 s; tests shorten it.
    static int Period();
    static void SetPeriod(int milliseconds);

public slots:
    void timeout();

private:
    QPointer<QNetworkReply> m_pReply;   // not owned; null once Qt deleted it
    bool m_bEnabled;
    bool m_bExtended = false;   // put off once for stored proxy credentials
    QTimer m_timer;
};
