#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <vector>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests of the network layer. It
// answers from the routes a test sets, records every request it reads, and
// works as a plain HTTP proxy too: a request whose target is an absolute URL
// is taken as sent through a proxy and answered from the route of its path.
// It runs on the thread that made it, so the code under test must run the
// event loop while it waits (the program's synchronous requests do).
class TqTestHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;   // as on the request line: a path, or a URL through a proxy
        QString path;        // the target's path
        bool bViaProxy = false;
        QMap<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;
    };

    TqTestHttpServer();
    ~TqTestHttpServer() override;

    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>" followed by path.
    QUrl url(const QString& path) const;

    // The answer to a path (the target's path, without the query).
    void Serve(const QString& path, int status, const QByteArray& body = {},
               const QList<QPair<QByteArray, QByteArray>>& headers = {});
    void Redirect(const QString& path, int status, const QString& location);
    // Reads the request and never answers.
    void Hang(const QString& path);
    // The path asks for server credentials (Basic) until they match.
    void RequireAuth(const QString& path, const QString& user, const QString& password);
    // Proxied requests ask for proxy credentials (Basic) until they match.
    void RequireProxyAuth(const QString& user, const QString& password);
    // Proxied requests only: whether a request not through the proxy is
    // refused by dropping the connection (a host that cannot be reached).
    void DropDirect(bool bDrop) { m_bDropDirect = bDrop; }

    const std::vector<Request>& Requests() const { return m_requests; }
    int Count(const QString& path) const;
    void ClearRequests() { m_requests.clear(); }

private:
    struct Route
    {
        int status = 404;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool bHang = false;
        QByteArray credentials;   // "user:password" the path asks for; empty: none
    };

    void OnNewConnection();
    void OnReadyRead(QTcpSocket* pSocket);
    void Answer(QTcpSocket* pSocket, const Request& request);

    QTcpServer m_server;
    QMap<QString, Route> m_routes;
    QByteArray m_proxyCredentials;
    bool m_bDropDirect = false;
    std::vector<Request> m_requests;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};
