/*
 * Checks LocalHttpServer through QNetworkAccessManager: routes set by setBody, setStatus and
 * setRoute, the status and body of each answer, HEAD answers, dropped connections and the record
 * of each request's method, target and headers. init creates a started server and a manager as
 * children of the test object, cleanup deletes both, and replies are reparented to the test object
 * so they survive the manager.
 */
#include "LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTest>

// The local HTTP server the network tests rely on: routes, answers and the request record.
class TestLocalHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answersByRoute_data();
    void answersByRoute();
    void headAnswerHasNoBody();
    void closeWithoutAnswerIsAnError();

private:
    QNetworkReply *send(const QByteArray &method, const QString &target);

    // QPointer turns null once the server is deleted, in cleanup or as a child of this object.
    QPointer<LocalHttpServer> m_server;
    QNetworkAccessManager *m_manager = nullptr;
};

void TestLocalHttpServer::init()
{
    m_server = new LocalHttpServer(this);
    m_manager = new QNetworkAccessManager(this);
    QVERIFY(m_server->start());
    QVERIFY(m_server->port() != 0);
}

void TestLocalHttpServer::cleanup()
{
    delete m_manager;
    delete m_server;
}

// sendCustomRequest takes any method text; the reply moves to the test object so deleting the
// manager does not free it.
QNetworkReply *TestLocalHttpServer::send(const QByteArray &method, const QString &target)
{
    QNetworkReply *reply = m_manager->sendCustomRequest(QNetworkRequest(QUrl(m_server->url(target))), method);
    reply->setParent(this);
    return reply;
}

void TestLocalHttpServer::answersByRoute_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // A route registered with its full target, query included, wins over one for the bare path;
    // other queries fall back to the path route, and an unknown path gets 404 with no body.
    QTest::newRow("full target wins over path")
        << QStringLiteral("/verinfo?pid=p25&type=ver") << 200 << QByteArray("7.0");
    QTest::newRow("path alone for other queries")
        << QStringLiteral("/verinfo?pid=p25&type=info") << 200 << QByteArray("any query");
    QTest::newRow("configured status") << QStringLiteral("/broken") << 503 << QByteArray();
    QTest::newRow("unknown path is not found") << QStringLiteral("/nothing") << 404 << QByteArray();
}

void TestLocalHttpServer::answersByRoute()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=ver"), "7.0", "text/plain");
    m_server->setBody(QStringLiteral("/verinfo"), "any query", "text/plain");
    m_server->setStatus(QStringLiteral("/broken"), 503);

    QNetworkReply *reply = send("GET", target);
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->readAll(), body);
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(m_server->requests().first().method, QByteArray("GET"));
    // targets() records the target as sent, query included.
    QCOMPARE(m_server->targets(), QList<QByteArray>() << target.toUtf8());
    // The Host header holds the loopback address and the port.
    QCOMPARE(m_server->requests().first().headers.value("host"),
             QByteArray("127.0.0.1:") + QByteArray::number(m_server->port()));
}

void TestLocalHttpServer::headAnswerHasNoBody()
{
    m_server->setBody(QStringLiteral("/picture"), "GIF89a", "image/gif");

    QNetworkReply *reply = m_manager->head(QNetworkRequest(QUrl(m_server->url(QStringLiteral("/picture")))));
    reply->setParent(this);
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/gif"));
    // The HEAD answer carries the content type of the GET route but no body.
    QCOMPARE(reply->readAll(), QByteArray());
    QCOMPARE(m_server->requestCount("HEAD"), 1);
}

void TestLocalHttpServer::closeWithoutAnswerIsAnError()
{
    LocalHttpServer::Route route;
    route.closeWithoutAnswer = true;
    m_server->setRoute(QStringLiteral("/drop"), route);

    QNetworkReply *reply = send("GET", QStringLiteral("/drop"));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
    QVERIFY(reply->error() != QNetworkReply::NoError);
    // The client may retry a dropped idempotent request once.
    QVERIFY(m_server->requestCount() >= 1);
}

QTEST_GUILESS_MAIN(TestLocalHttpServer)
#include "tst_localhttpserver.moc"
