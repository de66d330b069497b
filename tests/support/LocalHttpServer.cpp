/*
 * Runs a loopback HTTP server for tests. Each accepted socket gets a byte buffer in m_buffers
 * until a blank line ends its head. The head is then parsed into a Request, recorded in
 * m_requests, and matched against m_routes to answer, delay, drop or ignore the connection. Once
 * the head is parsed, any later bytes on that socket, such as a body, are read and thrown away.
 * waitForRequest drives the same handlers without the event loop.
 */
#include "LocalHttpServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A status not listed still gets a phrase: 418 gives "HTTP/1.1 418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// "/a?b=1" gives "/a"; a target without '?' comes back unchanged.
QByteArray pathOf(const QByteArray &target)
{
    const int query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::start()
{
    // Port 0 lets the system pick a free port. A second call while listening returns true without
    // rebinding, so port() stays the same.
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QString LocalHttpServer::url(const QString &pathAndQuery) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery);
}

void LocalHttpServer::setRoute(const QString &target, const Route &route, const QByteArray &method)
{
    // The key is "GET /x" for one method or "/x" for all, the same forms routeFor looks up; a
    // repeated key replaces the earlier route.
    m_routes.insert(method.isEmpty() ? target.toUtf8() : method + ' ' + target.toUtf8(), route);
}

void LocalHttpServer::setBody(const QString &target, const QByteArray &body, const QByteArray &contentType)
{
    Route route;
    route.body = body;
    route.contentType = contentType;
    setRoute(target, route);
}

void LocalHttpServer::setStatus(const QString &target, int status)
{
    Route route;
    route.status = status;
    setRoute(target, route);
}

void LocalHttpServer::clearRoutes()
{
    m_routes.clear();
}

int LocalHttpServer::requestCount(const QByteArray &method) const
{
    int count = 0;
    for (const Request &request : m_requests) {
        if (request.method == method) {
            ++count;
        }
    }
    return count;
}

QList<QByteArray> LocalHttpServer::targets() const
{
    QList<QByteArray> result;
    for (const Request &request : m_requests) {
        result << request.target;
    }
    return result;
}

bool LocalHttpServer::waitForRequest(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const int before = m_requests.size();
    // One deadline covers every pass, so the waits together stay within timeoutMs.
    while (m_requests.size() == before) {
        // Each wait hands what it finds to the usual handlers: a connection to onNewConnection, the
        // bytes of a request to onReadyRead.
        const int left = int(deadline.remainingTime());
        if (m_buffers.isEmpty()) {
            if (!m_server->waitForNewConnection(left)) {
                return false;
            }
        } else if (!m_buffers.begin().key()->waitForReadyRead(left)) {
            return false;
        }
    }
    return true;
}

void LocalHttpServer::onNewConnection()
{
    // Drains every pending connection, since one signal may stand for several.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Dropping the buffer here makes any late readyRead for this socket take the discard
            // branch.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket *socket)
{
    // A socket whose head was already handled (or that closed) has its bytes read and discarded.
    if (!m_buffers.contains(socket)) {
        socket->readAll();
        return;
    }
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Until the blank line arrives, the bytes stay buffered for the next readyRead.
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Removed before answering: further bytes on this connection, including a second request, are
    // never parsed.
    m_buffers.remove(socket);

    Request request;
    // "GET /a?x HTTP/1.1" gives method "GET" and target "/a?x"; trimmed() strips the '\r' left by
    // splitting on '\n', and missing parts become empty.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // colon > 0 skips lines with no name before the colon.
        if (colon > 0) {
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
    }
    // Recorded before the route is consulted, so dropped and unanswered requests still count.
    m_requests << request;

    const Route route = routeFor(request.method, request.target);
    if (route.neverAnswer) {
        return;
    }
    if (route.closeWithoutAnswer) {
        socket->abort();
        return;
    }
    if (route.delayMs > 0) {
        // The timer is tied to the socket, so it does not fire if the socket is deleted first.
        QTimer::singleShot(route.delayMs, socket, [this, socket, request] { answer(socket, request); });
    } else {
        answer(socket, request);
    }
}

void LocalHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    // Looked up again here, so a route changed during a delay is the one used.
    const Route route = routeFor(request.method, request.target);
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
    if (!route.contentType.isEmpty()) {
        reply += "Content-Type: " + route.contentType + "\r\n";
    }
    // HEAD gets the body's length but no body.
    reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    if (request.method != "HEAD") {
        reply += route.body;
    }
    socket->write(reply);
    socket->disconnectFromHost();
}

LocalHttpServer::Route LocalHttpServer::routeFor(const QByteArray &method, const QByteArray &target) const
{
    // For "GET /a?x=1" the tried keys are "GET /a?x=1", "GET /a", "/a?x=1", "/a", in that order;
    // the first hit wins.
    const QByteArray keys[] = {method + ' ' + target, method + ' ' + pathOf(target), target, pathOf(target)};
    for (const QByteArray &key : keys) {
        const auto found = m_routes.constFind(key);
        if (found != m_routes.constEnd()) {
            return *found;
        }
    }
    // No route gives 404 with an empty body and no Content-Type.
    Route missing;
    missing.status = 404;
    return missing;
}
