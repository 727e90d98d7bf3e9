#include "TqTestHttpServer.h"

#include <QTcpSocket>

namespace {

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

bool BasicMatches(const QByteArray& header, const QByteArray& credentials)
{
    return header.trimmed() == "Basic " + credentials.toBase64();
}

} // namespace

TqTestHttpServer::TqTestHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &TqTestHttpServer::OnNewConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

TqTestHttpServer::~TqTestHttpServer()
{
    // A socket still open says it disconnected when it goes with the
    // server, after this object's members are gone.
    for (QTcpSocket* pSocket : m_server.findChildren<QTcpSocket*>()) {
        disconnect(pSocket, nullptr, this, nullptr);
        delete pSocket;
    }
    m_server.close();
}

QUrl TqTestHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void TqTestHttpServer::Serve(const QString& path, int status, const QByteArray& body,
                             const QList<QPair<QByteArray, QByteArray>>& headers)
{
    Route route;
    route.status = status;
    route.body = body;
    route.headers = headers;
    m_routes[path] = route;
}

void TqTestHttpServer::Redirect(const QString& path, int status, const QString& location)
{
    Serve(path, status, {}, {{"Location", location.toUtf8()}});
}

void TqTestHttpServer::Hang(const QString& path)
{
    Route route;
    route.bHang = true;
    m_routes[path] = route;
}

void TqTestHttpServer::RequireAuth(const QString& path, const QString& user,
                                   const QString& password)
{
    m_routes[path].credentials = (user + QLatin1Char(':') + password).toUtf8();
}

void TqTestHttpServer::RequireProxyAuth(const QString& user, const QString& password)
{
    m_proxyCredentials = (user + QLatin1Char(':') + password).toUtf8();
}

int TqTestHttpServer::Count(const QString& path) const
{
    int count = 0;
    for (const Request& request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

void TqTestHttpServer::OnNewConnection()
{
    while (QTcpSocket* pSocket = m_server.nextPendingConnection()) {
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { OnReadyRead(pSocket); });
        connect(pSocket, &QTcpSocket::disconnected, this, [this, pSocket] {
            m_buffers.remove(pSocket);
            pSocket->deleteLater();
        });
    }
}

void TqTestHttpServer::OnReadyRead(QTcpSocket* pSocket)
{
    QByteArray& buffer = m_buffers[pSocket];
    buffer += pSocket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        const QUrl target = QUrl::fromEncoded(request.target);
        request.bViaProxy = !target.scheme().isEmpty();
        request.path = target.path();
        m_requests.push_back(request);
        Answer(pSocket, request);
    }
}

void TqTestHttpServer::Answer(QTcpSocket* pSocket, const Request& request)
{
    if (request.method == "CONNECT" || (!request.bViaProxy && m_bDropDirect)) {
        pSocket->abort();
        return;
    }
    const Route route = m_routes.value(request.path);
    if (route.bHang)
        return;

    int status = route.status;
    QByteArray body = route.body;
    QList<QPair<QByteArray, QByteArray>> headers = route.headers;
    if (request.bViaProxy && !m_proxyCredentials.isEmpty()
        && !BasicMatches(request.headers.value("proxy-authorization"), m_proxyCredentials)) {
        status = 407;
        body.clear();
        headers = {{"Proxy-Authenticate", "Basic realm=\"proxy\""}};
    } else if (!route.credentials.isEmpty()
               && !BasicMatches(request.headers.value("authorization"), route.credentials)) {
        status = 401;
        body.clear();
        headers = {{"WWW-Authenticate", "Basic realm=\"server\""}};
    }

    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status)
                        + "\r\nContent-Length: " + QByteArray::number(body.size())
                        + "\r\nConnection: close\r\n";
    for (const auto& header : headers)
        answer += header.first + ": " + header.second + "\r\n";
    answer += "\r\n" + body;
    pSocket->write(answer);
    pSocket->disconnectFromHost();
}
