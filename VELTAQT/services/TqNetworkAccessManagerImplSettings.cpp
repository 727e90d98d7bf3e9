// The proxy settings file, the stored credentials, the disk cache and the
// cookie jar of the HTTP service.
#include "TqNetworkAccessManagerImpl.h"

#include "TqCookieJar.h"

#include <kernel/TqCryptLib.h>
#include <kernel/TqResources.h>

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

constexpr const char* kConfigFileName = "ProxyServerConfig.xml";
// The mask of the user name's scramble in the settings file. Files written
// by earlier runs depend on it.
constexpr char kScrambleMask = 0x5A;
// No settings file nests deeper than two levels; a deeper one is damaged,
// and reading it must not grow the stack with whatever nesting it brings.
constexpr int kMaxDepth = 256;
constexpr int kWaitForChmod = 30000;

// The bytes up to the first zero byte, read as Latin-1.
QString TextUpToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

// The first text of each element named in names, found anywhere in the
// document; false when the file is not well-formed XML or too deep, and then
// nothing is taken. An element whose first child is not text gives an empty
// value; an empty element gives none.
bool ReadFirstTexts(QIODevice& device, const QStringList& names, QMap<QString, QString>& values)
{
    QXmlStreamReader reader(&device);
    QMap<QString, QString> found;
    int depth = 0;
    QString pending;   // the element whose first child comes next
    bool bInText = false;   // the pending element's text continues
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (!pending.isEmpty()) {
            // The reader may hand one text over in pieces.
            if (token == QXmlStreamReader::Characters) {
                found[pending] += reader.text().toString();
                bInText = true;
                continue;
            }
            if (!bInText && token != QXmlStreamReader::EndElement)
                found.insert(pending, QString());
            pending.clear();
            bInText = false;
        }
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > kMaxDepth)
                return false;
            const QString name = reader.name().toString();
            if (names.contains(name) && !found.contains(name))
                pending = name;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError())
        return false;
    values = found;
    return true;
}

} // namespace

QString CTqNetworkAccessManagerImpl::getConfigFilename() const
{
    // A service without a user folder keeps no settings.
    if (m_configFolder.isEmpty())
        return QString();
    QDir().mkpath(m_configFolder);
    return m_configFolder + QDir::separator() + QLatin1String(kConfigFileName);
}

QByteArray CTqNetworkAccessManagerImpl::encrypt(const QByteArray& plain)
{
    QByteArray scrambled = plain;
    char sum = 0;
    for (const char byte : plain)
        sum = static_cast<char>(sum + byte);
    scrambled.append(sum);
    for (char& byte : scrambled)
        byte ^= kScrambleMask;
    return scrambled;
}

bool CTqNetworkAccessManagerImpl::decrypt(const QByteArray& scrambled, QByteArray& plain)
{
    plain.clear();
    if (scrambled.isEmpty())
        return false;
    QByteArray bytes = scrambled;
    for (char& byte : bytes)
        byte ^= kScrambleMask;
    const char checksum = bytes.back();
    bytes.chop(1);
    char sum = 0;
    for (const char byte : bytes)
        sum = static_cast<char>(sum + byte);
    if (sum != checksum)
        return false;
    plain = bytes;
    return true;
}

QString CTqNetworkAccessManagerImpl::readItem(const QString& text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit());
    const CTqResources* pResources = GetTqResources();
    const QByteArray key =
        pResources ? pResources->GetProxyCredentialsKey().toQString().toLocal8Bit() : QByteArray();
    QByteArray plain;
    if (!key.isEmpty() && GetCTqCryptLib()->Decrypt(bytes, key, plain, nullptr))
        return TextUpToZero(plain);
    if (decrypt(bytes, plain))
        return TextUpToZero(plain);
    return text;
}

void CTqNetworkAccessManagerImpl::loadSettings()
{
    if (!m_pManager)
        return;
    QFile file(getConfigFilename());
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QNetworkProxy proxy(QNetworkProxy::NoProxy);
        QMap<QString, QString> values;
        if (ReadFirstTexts(file, {"type", "host", "port", "user", "password"}, values)) {
            bool bOk = false;
            const int type = values.value("type").toInt(&bOk);
            if (values.contains("type") && bOk)
                proxy.setType(static_cast<QNetworkProxy::ProxyType>(type));
            if (values.contains("host"))
                proxy.setHostName(values.value("host"));
            const int port = values.value("port").toInt(&bOk);
            if (values.contains("port") && bOk)
                proxy.setPort(static_cast<quint16>(port));
            if (values.contains("user"))
                proxy.setUser(readItem(values.value("user")));
            if (values.contains("password"))
                proxy.setPassword(readItem(values.value("password")));
        }
        file.close();
        Apply(proxy);
    }
    // Types 0 and 2 leave the choice to the system's settings.
    const QNetworkProxy::ProxyType type = m_pManager->proxy().type();
    if (type == QNetworkProxy::NoProxy || type == QNetworkProxy::DefaultProxy) {
        const QList<QNetworkProxy> proxies = SystemProxies(QNetworkProxyQuery());
        if (!proxies.isEmpty())
            Apply(proxies.first());
    }

    const QStringList cacheFolders = QStandardPaths::standardLocations(QStandardPaths::CacheLocation);
    if (!cacheFolders.isEmpty()) {
        auto* pCache = new QNetworkDiskCache(m_pManager);
        pCache->setCacheDirectory(cacheFolders.first());
        m_pManager->setCache(pCache);
    }
    auto* pJar = new CTqCookieJar(m_pManager);
    pJar->load();
    m_pManager->setCookieJar(pJar);
}

void CTqNetworkAccessManagerImpl::saveSettings()
{
    if (!m_pManager)
        return;
    const QNetworkProxy proxy = m_pManager->proxy();
    QFile file(getConfigFilename());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream stream(&file);
        // The host is escaped: a hand-typed "&" or "<" would make the file
        // unreadable for the next run.
        stream << "<proxy_config>\n"
               << "  <!-- type = 0 - Proxy is determined based on the application proxy set "
                  "using setApplicationProxy() -->\n"
               << "  <!-- type = 1 - Socks5 proxying is used -->\n"
               << "  <!-- type = 2 - No proxying is used -->\n"
               << "  <!-- type = 3 - HTTP transparent proxying is used -->\n"
               << "  <!-- type = 4 - Proxying for HTTP requests only -->\n"
               << "  <!-- type = 5 - Proxying for FTP requests only -->\n"
               << "  <type>" << static_cast<int>(proxy.type()) << "</type>\n"
               << "  <host>" << proxy.hostName().toHtmlEscaped() << "</host>\n"
               << "  <port>" << proxy.port() << "</port>\n"
               << "  <user>"
               << QString::fromLatin1(encrypt(proxy.user().toLocal8Bit()).toBase64())
               << "</user>\n"
               << "  <password></password>\n"
               << "</proxy_config>\n";
    }
    if (auto* pJar = qobject_cast<CTqCookieJar*>(m_pManager->cookieJar()))
        pJar->save();
}

QList<QNetworkCookie> CTqNetworkAccessManagerImpl::GetCookies() const
{
    const auto* pJar = m_pManager ? qobject_cast<CTqCookieJar*>(m_pManager->cookieJar()) : nullptr;
    return pJar ? pJar->Cookies() : QList<QNetworkCookie>();
}

void CTqNetworkAccessManagerImpl::setAccessibleForAll(const QString& path, bool bRead,
                                                      bool bWrite, bool bExecute) const
{
    if (!bRead && !bWrite && !bExecute)
        return;
    QString mode = QStringLiteral("a+");
    if (bRead)
        mode += QLatin1Char('r');
    if (bWrite)
        mode += QLatin1Char('w');
    if (bExecute)
        mode += QLatin1Char('x');
    // The path goes as one argument, never through a shell.
    QProcess chmod;
    chmod.start(QStringLiteral("chmod"), {mode, path});
    chmod.waitForStarted(kWaitForChmod);
    chmod.waitForFinished(kWaitForChmod);
}
