#include "TqCookieJar.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QMetaType>
#include <QSettings>
#include <QVariant>

namespace {

constexpr qint32 kStoredVersion = 11;
constexpr const char* kCookiesKey = "cookies";

} // namespace

CTqCookieJar::CTqCookieJar(QObject* pParent)
    : QNetworkCookieJar(pParent)
{
}

void CTqCookieJar::load()
{
    if (m_bLoaded)
        return;
    // The settings store turns the stored bytes back into a list through the
    // stream operators registered under the type's name.
    qRegisterMetaTypeStreamOperators<QList<QNetworkCookie>>("QList<QNetworkCookie>");
    const QSettings settings;
    setAllCookies(settings.value(QLatin1String(kCookiesKey)).value<QList<QNetworkCookie>>());
    m_bLoaded = true;
}

void CTqCookieJar::save()
{
    if (!m_bLoaded)
        return;
    QList<QNetworkCookie> cookies = allCookies();
    for (int i = cookies.size() - 1; i >= 0; --i) {
        if (cookies.at(i).isSessionCookie())
            cookies.removeAt(i);
    }
    QSettings settings;
    settings.setValue(QLatin1String(kCookiesKey), QVariant::fromValue(cookies));
    // The permissions can only be set on the file once it is written.
    settings.sync();
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QList<QNetworkCookie> CTqCookieJar::Cookies() const
{
    return allCookies();
}

QDataStream& operator<<(QDataStream& stream, const QList<QNetworkCookie>& cookies)
{
    stream << kStoredVersion;
    stream << qint32(cookies.size());
    for (const QNetworkCookie& cookie : cookies)
        stream << cookie.toRawForm(QNetworkCookie::Full);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, QList<QNetworkCookie>& cookies)
{
    cookies.clear();
    qint32 version = 0;
    stream >> version;
    if (version != kStoredVersion)
        return stream;
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count && !stream.atEnd(); ++i) {
        QByteArray rawCookie;
        stream >> rawCookie;
        const QList<QNetworkCookie> parsed = QNetworkCookie::parseCookies(rawCookie);
        if (parsed.isEmpty() && !rawCookie.isEmpty())
            qWarning() << "CookieJar: Unable to parse saved cookie:" << rawCookie;
        cookies.append(parsed);
    }
    return stream;
}
