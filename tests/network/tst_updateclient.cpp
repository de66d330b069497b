/*
 * Drives libAutoUpdate against a LocalHttpServer. init writes the server's /verinfo? base address
 * and a 30 s limit into orlix.conf, and each test calls getInfo and reads answers from
 * signalGetInfo and failures from signalGetInfoFailed. getInfo with a product id and type appends
 * pid and the type name to the base address. getInfo with a full address makes a plain GET whose
 * answer is classified by the type name at its end. Static checks cover QueryUrl, IsVersion and
 * IsNewerVersion.
 */
#include "AutoUpdate/HttpGet.h"
#include "AutoUpdate/libAutoUpdate.h"

#include "LocalHttpServer.h"
#include "TestDirFixture.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The update query client against a local HTTP server standing in for the update service.
class TestUpdateClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void queryAddressAndAnswerType_data();
    void queryAddressAndAnswerType();
    void plainGetClassification_data();
    void plainGetClassification();
    void bodyIsDecodedAsUtf8();
    void failedRequestGivesNoAnswer_data();
    void failedRequestGivesNoAnswer();
    void unreachableServerThenFreshRequest();
    void unansweredRequestEndsAtTimeLimit();
    void onlyWebAddressesAreRequested_data();
    void onlyWebAddressesAreRequested();
    void typeOutsideTableIsRefused();
    void versionComparison_data();
    void versionComparison();

private:
    void writeSettings(const QString &baseUrl, int timeoutMs);
    // Flattens each signalGetInfo emission into a (type, text) pair so a whole sequence compares
    // at once.
    static QList<QPair<int, QString>> answers(const QSignalSpy &spy);

    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestUpdateClient::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->start());
    // The base ends in '?', so a query becomes, for type 0, /verinfo?pid=p25&type=ver.
    writeSettings(m_server->url(QStringLiteral("/verinfo?")), 30000);
}

void TestUpdateClient::cleanup()
{
    m_server.reset();
    m_dir.reset();
}

void TestUpdateClient::writeSettings(const QString &baseUrl, int timeoutMs)
{
    QSettings conf(QDir(m_dir->appDir()).filePath(QStringLiteral("orlix.conf")), QSettings::IniFormat);
    conf.setValue(QStringLiteral("UpdateBaseUrl"), baseUrl);
    conf.setValue(QStringLiteral("UpdateTimeoutMs"), timeoutMs);
    conf.sync();
    QCOMPARE(conf.status(), QSettings::NoError);
}

QList<QPair<int, QString>> TestUpdateClient::answers(const QSignalSpy &spy)
{
    QList<QPair<int, QString>> result;
    for (const QList<QVariant> &arguments : spy) {
        result << qMakePair(arguments.at(0).toInt(), arguments.at(1).toString());
    }
    return result;
}

void TestUpdateClient::queryAddressAndAnswerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    // Types 0 to 4 map to the names ver, info, link, exinfo and plink; 5 and -1 are refused.
    QTest::newRow("version") << 0 << QStringLiteral("ver");
    QTest::newRow("announcement address") << 1 << QStringLiteral("info");
    QTest::newRow("link step") << 2 << QStringLiteral("link");
    QTest::newRow("further announcement") << 3 << QStringLiteral("exinfo");
    QTest::newRow("download link") << 4 << QStringLiteral("plink");
}

void TestUpdateClient::queryAddressAndAnswerType()
{
    QFETCH(int, type);
    QFETCH(QString, name);

    const QString target = QStringLiteral("/verinfo?pid=p25&type=") + name;
    m_server->setBody(target, "answer of " + name.toUtf8(), "text/plain");
    libAutoUpdate client;
    QSignalSpy spy(&client, &libAutoUpdate::signalGetInfo);

    // getInfo returns 0 once a request is sent.
    QCOMPARE(client.getInfo(libAutoUpdate::ProductId(), type), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    // Lets a second, unwanted emission arrive before the exact list is compared.
    QTest::qWait(0);

    QCOMPARE(m_server->targets(), QList<QByteArray>() << target.toUtf8());
    QCOMPARE(m_server->requests().first().method, QByteArray("GET"));
    QCOMPARE(answers(spy), (QList<QPair<int, QString>>() << qMakePair(type, QStringLiteral("answer of ") + name)));
}

void TestUpdateClient::plainGetClassification_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<int>>("types");

    // An address not ending in an exact type name gives two emissions, type 100 then -1, both with
    // the body; one ending in type=exinfo gives a single emission of type 3.
    QTest::newRow("address without type") << QStringLiteral("/news/6.1.html") << (QList<int>() << 100 << -1);
    QTest::newRow("address ending in a known type") << QStringLiteral("/other?type=exinfo") << (QList<int>() << 3);
    QTest::newRow("type followed by more query")
        << QStringLiteral("/verinfo?type=ver&lang=en") << (QList<int>() << 100 << -1);
    QTest::newRow("type name in other case") << QStringLiteral("/verinfo?type=VER") << (QList<int>() << 100 << -1);
    // An empty body still emits once, with type 0 and empty text.
    QTest::newRow("empty body still answers") << QStringLiteral("/verinfo?pid=p25&type=ver") << (QList<int>() << 0);
}

void TestUpdateClient::plainGetClassification()
{
    QFETCH(QString, target);
    QFETCH(QList<int>, types);

    // Only the pid= row gets an empty body; the others carry a short HTML text.
    const QByteArray body = target.contains(QLatin1String("pid=")) ? QByteArray() : QByteArray("<p>What is new</p>");
    m_server->setBody(target, body, "text/html");
    libAutoUpdate client;
    QSignalSpy spy(&client, &libAutoUpdate::signalGetInfo);

    QCOMPARE(client.getInfo(m_server->url(target)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), types.size(), 30000);
    QTest::qWait(0);

    QList<QPair<int, QString>> expected;
    for (int type : qAsConst(types)) {
        expected << qMakePair(type, QString::fromUtf8(body));
    }
    QCOMPARE(answers(spy), expected);
}

void TestUpdateClient::bodyIsDecodedAsUtf8()
{
    // The body holds non-ASCII text, which must come out equal after UTF-8 decoding.
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=info"), QStringLiteral("Neue Version – 新").toUtf8());
    libAutoUpdate client;
    QSignalSpy spy(&client, &libAutoUpdate::signalGetInfo);

    client.getInfo(libAutoUpdate::ProductId(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("Neue Version – 新"));
}

void TestUpdateClient::failedRequestGivesNoAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("drop");

    // An error status or a dropped connection: no answer and one failure.
    QTest::newRow("not found") << 404 << false;
    QTest::newRow("server error") << 500 << false;
    QTest::newRow("connection closed without answer") << 0 << true;
}

void TestUpdateClient::failedRequestGivesNoAnswer()
{
    QFETCH(int, status);
    QFETCH(bool, drop);

    LocalHttpServer::Route route;
    route.status = status;
    route.body = "6.9";
    route.closeWithoutAnswer = drop;
    m_server->setRoute(QStringLiteral("/verinfo"), route);
    libAutoUpdate client;
    QSignalSpy answersSpy(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failures(&client, &libAutoUpdate::signalGetInfoFailed);

    client.getInfo(libAutoUpdate::ProductId(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 30000);
    QTest::qWait(0);

    QCOMPARE(answersSpy.count(), 0);
    // The failure carries the requested address, which for type 0 ends in type=ver.
    QVERIFY(failures.first().at(0).toString().endsWith(QStringLiteral("type=ver")));
}

void TestUpdateClient::unreachableServerThenFreshRequest()
{
    m_server.reset(); // nothing listens on the port any more
    libAutoUpdate client;
    QSignalSpy answersSpy(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failures(&client, &libAutoUpdate::signalGetInfoFailed);

    QCOMPARE(client.getInfo(libAutoUpdate::ProductId(), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 30000);
    QCOMPARE(answersSpy.count(), 0);

    // The service is back: asking again sends a fresh request.
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->start());
    // The new server listens on another port, so the base address is written again.
    writeSettings(m_server->url(QStringLiteral("/verinfo?")), 30000);
    m_server->setBody(QStringLiteral("/verinfo"), "6.0.3.3");
    QCOMPARE(client.getInfo(libAutoUpdate::ProductId(), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(answersSpy.count(), 1, 30000);
    QCOMPARE(answers(answersSpy).first(), qMakePair(0, QStringLiteral("6.0.3.3")));
}

void TestUpdateClient::unansweredRequestEndsAtTimeLimit()
{
    // A 300 ms limit against a route that never answers: only the limit can end the request.
    writeSettings(m_server->url(QStringLiteral("/verinfo?")), 300);
    LocalHttpServer::Route route;
    route.neverAnswer = true;
    m_server->setRoute(QStringLiteral("/verinfo"), route);
    libAutoUpdate client;
    QSignalSpy answersSpy(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failures(&client, &libAutoUpdate::signalGetInfoFailed);

    client.getInfo(libAutoUpdate::ProductId(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 30000);
    QCOMPARE(answersSpy.count(), 0);
    // One request: no retry after the limit.
    QCOMPARE(m_server->requestCount(), 1);
}

void TestUpdateClient::onlyWebAddressesAreRequested_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("local file") << QStringLiteral("file:///etc/hostname");
    QTest::newRow("file without slashes") << QStringLiteral("file:secret.txt");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/news.txt");
    QTest::newRow("data address") << QStringLiteral("data:text/plain,6.9");
    QTest::newRow("empty") << QString();
}

void TestUpdateClient::onlyWebAddressesAreRequested()
{
    QFETCH(QString, address);

    libAutoUpdate client;
    QSignalSpy answersSpy(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failures(&client, &libAutoUpdate::signalGetInfoFailed);

    // -1 means refused before any request; neither signal follows, not even a failure.
    QCOMPARE(client.getInfo(address), -1);
    // Gives any queued emission its chance to show up before the counts are read.
    QCoreApplication::processEvents();
    QCOMPARE(answersSpy.count(), 0);
    QCOMPARE(failures.count(), 0);
}

void TestUpdateClient::typeOutsideTableIsRefused()
{
    libAutoUpdate client;
    QCOMPARE(client.getInfo(libAutoUpdate::ProductId(), 5), -1);
    QCOMPARE(client.getInfo(libAutoUpdate::ProductId(), -1), -1);
    // QueryUrl joins the configured base with pid and the type name.
    QCOMPARE(libAutoUpdate::QueryUrl(QStringLiteral("p25"), 0),
             m_server->url(QStringLiteral("/verinfo?pid=p25&type=ver")));
}

void TestUpdateClient::versionComparison_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("isVersion");
    QTest::addColumn<bool>("newer");

    QTest::newRow("same version") << QStringLiteral("6.0.3.2") << true << false;
    QTest::newRow("same version with line break") << QStringLiteral("6.0.3.2\n") << true << false;
    QTest::newRow("next build") << QStringLiteral("6.0.3.3") << true << true;
    QTest::newRow("two-digit build is newer") << QStringLiteral("6.0.3.10") << true << true;
    QTest::newRow("two-digit major is newer") << QStringLiteral("10.0") << true << true;
    QTest::newRow("shorter newer") << QStringLiteral("6.1") << true << true;
    QTest::newRow("major only") << QStringLiteral("7") << true << true;
    QTest::newRow("older build") << QStringLiteral("6.0.3.1") << true << false;
    QTest::newRow("older minor") << QStringLiteral("5.9.9.99") << true << false;
    QTest::newRow("trailing zero part equal") << QStringLiteral("6.0.3.2.0") << true << false;
    QTest::newRow("leading zeros") << QStringLiteral("6.0.3.02") << true << false;
    // A part too big for any integer type still counts as a version, and as newer.
    QTest::newRow("huge number part") << QStringLiteral("6.0.3.99999999999999999999") << true << true;
    // Answers that are not versions announce nothing, whatever their text would sort as.
    QTest::newRow("letter suffix") << QStringLiteral("6.0.3.2b") << false << false;
    QTest::newRow("letter part") << QStringLiteral("7.x") << false << false;
    QTest::newRow("word") << QStringLiteral("beta") << false << false;
    QTest::newRow("empty part") << QStringLiteral("7..1") << false << false;
    QTest::newRow("trailing dot") << QStringLiteral("7.") << false << false;
    QTest::newRow("negative part") << QStringLiteral("7.-1") << false << false;
    QTest::newRow("empty answer") << QString() << false << false;
    QTest::newRow("white space only") << QStringLiteral(" \n") << false << false;
    QTest::newRow("HTML error page") << QStringLiteral(
        "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head></html>")
                                     << false << false;
    QTest::newRow("plain error text") << QStringLiteral("Service Unavailable") << false << false;
}

void TestUpdateClient::versionComparison()
{
    QFETCH(QString, candidate);
    QFETCH(bool, isVersion);
    QFETCH(bool, newer);

    QCOMPARE(libAutoUpdate::IsVersion(candidate), isVersion);
    // IsNewerVersion is false for every row that is not a version.
    QCOMPARE(libAutoUpdate::IsNewerVersion(candidate, libAutoUpdate::ProgramVersion()), newer);
}

QTEST_GUILESS_MAIN(TestUpdateClient)
#include "tst_updateclient.moc"
