#pragma once

#include <kit/TqExport.h>

#include <QList>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

class QDataStream;

// Qt's in-memory cookie handling, plus persistence: cookies with an expiry
// date are kept from one run to the next under "cookies" in the user's
// native settings store. A jar writes the store only after it has read it,
// so a jar that never loaded cannot wipe the cookies of earlier runs.
class TQ_EXPORT CTqCookieJar : public QNetworkCookieJar
{
    Q_OBJECT
public:
    explicit CTqCookieJar(QObject* pParent = nullptr);

    // The first call replaces every cookie held with the stored ones (none
    // when the value is missing, unreadable or of another version); later
    // calls do nothing, so cookies received since are kept.
    void load();
    // After a load: stores every cookie that has an expiry date and leaves
    // the store file readable by the user only (such cookies are often
    // logins). Failures of the store are not reported.
    void save();
    // Every cookie held, session cookies included.
    QList<QNetworkCookie> Cookies() const;

private:
    bool m_bLoaded = false;
};

// The stored value: version (qint32, 11), count (qint32), then each cookie's
// full Set-Cookie form as a byte array. The reader gives an empty list for
// another version, stops early at the end of the stream and skips, with a
// warning, a cookie that does not parse.
TQ_EXPORT QDataStream& operator<<(QDataStream& stream, const QList<QNetworkCookie>& cookies);
TQ_EXPORT QDataStream& operator>>(QDataStream& stream, QList<QNetworkCookie>& cookies);
