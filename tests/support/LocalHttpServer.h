#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for network tests. It listens on a free port of the loopback
// interface only, answers each request according to the route configured for its target, closes the
// connection after every answer and records every request it receives.
//
// It runs in the thread that created it and needs that thread's event loop (QTRY_* in tests), so
// clients that block (libcurl on a worker thread) and clients driven by the same event loop
// (QNetworkAccessManager) can both talk to it.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType;          // no Content-Type header when empty
        int delayMs = 0;                 // wait this long before answering
        bool closeWithoutAnswer = false; // read the request, then drop the connection
        bool neverAnswer = false;        // keep the connection open and never answer
    };

    struct Request
    {
        QByteArray method;
        QByteArray target;                    // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names lower-cased
    };

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    bool start();
    quint16 port() const;

    // "http://127.0.0.1:<port>" followed by the given path and query.
    QString url(const QString &pathAndQuery) const;

    // A route is chosen by the full target (path and query) first, then by the path alone; a route
    // given for one method (e.g. "HEAD") wins over one for every method. Requests without a route
    // get 404 with an empty body.
    void setRoute(const QString &target, const Route &route, const QByteArray &method = QByteArray());
    void setBody(const QString &target, const QByteArray &body, const QByteArray &contentType = QByteArray());
    void setStatus(const QString &target, int status);
    void clearRoutes();

    // Blocks this thread, without its event loop, until the next request has been read in full
    // (then handled as its route says). A client of this thread's event loop can then not give up
    // on the request first: its time limit runs out only once the loop runs again. Meant for one
    // client at a time: it waits for a new connection, or for the rest of the request of the first
    // connection whose request is incomplete. False when none came within timeoutMs, or when that
    // connection closed first.
    bool waitForRequest(int timeoutMs);

    QList<Request> requests() const { return m_requests; }
    int requestCount() const { return m_requests.size(); }
    int requestCount(const QByteArray &method) const;
    QList<QByteArray> targets() const;
    void clearRequests() { m_requests.clear(); }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    Route routeFor(const QByteArray &method, const QByteArray &target) const;

    QTcpServer *m_server;
    QHash<QByteArray, Route> m_routes;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
