/*
 * Drives the head-image and emoji download path end to end. Each test sets routes on a new
 * LocalHttpServer, adds WeChatSession or WeChatSMSInfo records to the CGlobalData account list and
 * posts a task to the CHeadDownload singleton. The address of a local int is the tag, and the test
 * waits for the SignalImageLoadEnd emission carrying it. init builds a new TestDirFixture, server
 * and time limits for every test, and cleanup empties the shared account list. The singleton's
 * worker lives across tests and is shut down once in cleanupTestCase. libcurlLoadsWithFirstTask
 * must run before any test creates a task, and the last tests call CImageLoadTask::PixmapToRound
 * and CCtrlImageLoadThread directly.
 */
#include "Global_Class/GlobalData.h"
#include "Network/HeadDownload.h"
#include "Network/ImageLoadThread.h"
#include "Network/NetWorkManager.h"
#include "Network/NetworkTask.h"

#include "LocalHttpServer.h"
#include "TestDirFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <dlfcn.h>

// Downloads of WeChat head images and emoji, end to end through CHeadDownload against a local
// HTTP server.
class TestImageDownload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: no task may have been made before it.
    void libcurlLoadsWithFirstTask();
    void cleanupTestCase();

    void contentTypeGivesExtension_data();
    void contentTypeGivesExtension();
    void errorStatusFailsAndKeepsEarlierFile_data();
    void errorStatusFailsAndKeepsEarlierFile();
    void slowAnswerFailsAndKeepsEarlierFile();
    void emptyAddressFailsWithoutRequest_data();
    void emptyAddressFailsWithoutRequest();
    void onlyHttpAndHttpsAreFetched_data();
    void onlyHttpAndHttpsAreFetched();
    void fileNameStaysInsideFolder_data();
    void fileNameStaysInsideFolder();
    void emojiOfTwoConversationsKeepTheirFiles();
    void resultsArriveInPostingOrder();
    void recordFreedWhileQueuedIsNotTouched();
    void roundPixmap_data();
    void roundPixmap();
    void imageLoadWorkerReportsInPostingOrder();
    void stopDropsQueuedDownloadsAfterTaskInHand();
    void shutdownWithQueuedDownloadsReturnsPromptly();

private:
    // Outcome of one finished task, copied from the first two arguments of SignalImageLoadEnd.
    struct Result
    {
        bool success = false;
        QString path;
    };

    // Writes the HEAD and GET time limits, in milliseconds, into orlix.conf in the fixture's app
    // folder; tests write them before posting the download they should govern.
    void writeLimits(int headMs, int getMs);
    QString folder() const { return CDefaultDownloadTask::DownloadFolder(); }
    // Appends a new session to the first account in the global list; the tests expect the saved
    // file to be named after strText1 and fetched from strText4.
    QSharedPointer<WeChatSession> addSession(const QString &key, const QString &url);
    // Returns the first emission whose third argument is tag, so a tag posted twice reports only
    // its first result; false while nothing matches lets QTRY keep polling.
    static bool findResult(const QSignalSpy &spy, void *tag, Result *result);
    // Gives a marker rather than an empty array for an unreadable file, so a missing file never
    // compares equal to an expected empty body.
    static QByteArray readFile(const QString &path);

    // Both are made anew in init, so every test starts with an empty download folder and a server
    // with a fresh request count.
    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestImageDownload::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->start());
    // Generous limits: a loaded test machine must not turn a good download into a timeout.
    writeLimits(20000, 20000);
}

void TestImageDownload::cleanup()
{
    // The account list is shared with the download code, so it is cleared under ListMutex; this
    // drops the list's references to this test's sessions.
    QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
    CGlobalData::GetInstance()->m_obLWeChatAccount.clear();
    locker.unlock();
    m_server.reset();
    m_dir.reset();
}

void TestImageDownload::cleanupTestCase()
{
    // The CHeadDownload worker outlives single tests, so it is stopped once here and must report
    // that it ended within 10 seconds.
    QVERIFY(CHeadDownload::Shutdown(10000));
}

void TestImageDownload::writeLimits(int headMs, int getMs)
{
    QSettings conf(QDir(m_dir->appDir()).filePath(QStringLiteral("orlix.conf")), QSettings::IniFormat);
    conf.setValue(QStringLiteral("ImageHeadTimeoutMs"), headMs);
    conf.setValue(QStringLiteral("ImageGetTimeoutMs"), getMs);
    conf.sync();
    // A failed write would leave earlier limits in force and make timing tests pass or fail for
    // the wrong reason.
    QCOMPARE(conf.status(), QSettings::NoError);
}

QSharedPointer<WeChatSession> TestImageDownload::addSession(const QString &key, const QString &url)
{
    auto session = QSharedPointer<WeChatSession>::create();
    session->strText1 = key;
    session->strText4 = url;
    CGlobalData *data = CGlobalData::GetInstance();
    QMutexLocker locker(&data->ListMutex());
    // Only the first account is used; it is created on demand because cleanup empties the list.
    if (data->m_obLWeChatAccount.isEmpty()) {
        data->m_obLWeChatAccount << WeChatAccount();
    }
    data->m_obLWeChatAccount.first().vSessions << session;
    return session;
}

bool TestImageDownload::findResult(const QSignalSpy &spy, void *tag, Result *result)
{
    for (const QList<QVariant> &arguments : spy) {
        // The tag is carried as void pointer and compared by address only.
        if (arguments.at(2).value<void *>() == tag) {
            result->success = arguments.at(0).toBool();
            result->path = arguments.at(1).toString();
            return true;
        }
    }
    return false;
}

QByteArray TestImageDownload::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray("<missing>");
    }
    return file.readAll();
}

// libcurl and the libraries it needs are loaded with the first download task, not with the
// program, where they would delay the first window.
void TestImageDownload::libcurlLoadsWithFirstTask()
{
    // RTLD_NOLOAD finds only a library already in memory; a null result shows libcurl is not
    // loaded yet, which holds only while no task has been made.
    QVERIFY(!dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD));
    // A task with neither session nor tag is enough to load it.
    CDefaultDownloadTask task(static_cast<WeChatSession *>(nullptr), nullptr);
    void *curl = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    QVERIFY(curl);
    // Releases the reference the NOLOAD lookup added.
    dlclose(curl);
}

void TestImageDownload::contentTypeGivesExtension_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("headStatus"); // 0: HEAD answered like GET
    QTest::addColumn<QString>("extension");

    QTest::newRow("gif picture") << QByteArray("image/gif") << 0 << QStringLiteral(".gif");
    QTest::newRow("gif with parameters") << QByteArray("image/gif; charset=binary") << 0 << QStringLiteral(".gif");
    QTest::newRow("jpeg picture") << QByteArray("image/jpeg") << 0 << QStringLiteral(".jpg");
    // Only image/gif gives .gif; png, a missing type and other types all end as .jpg.
    QTest::newRow("png picture") << QByteArray("image/png") << 0 << QStringLiteral(".jpg");
    QTest::newRow("no content type") << QByteArray() << 0 << QStringLiteral(".jpg");
    QTest::newRow("upper-case gif is not recognised") << QByteArray("IMAGE/GIF") << 0 << QStringLiteral(".jpg");
    // A non-zero headStatus gives HEAD its own route: 405 answers with that status, -1 closes the
    // connection. Both rows expect .jpg although GET serves gif, so the extension follows the HEAD
    // answer alone.
    QTest::newRow("HEAD refused, gif served") << QByteArray("image/gif") << 405 << QStringLiteral(".jpg");
    QTest::newRow("HEAD dropped, gif served") << QByteArray("image/gif") << -1 << QStringLiteral(".jpg");
}

void TestImageDownload::contentTypeGivesExtension()
{
    QFETCH(QByteArray, contentType);
    QFETCH(int, headStatus);
    QFETCH(QString, extension);

    // The explicit length 17 (14 text bytes plus 3 control bytes) keeps the raw bytes, so the
    // content check proves the body is stored byte for byte.
    const QByteArray body("picture bytes \x01\x02\x03", 17);
    m_server->setBody(QStringLiteral("/head/wxid_1"), body, contentType);
    if (headStatus != 0) {
        // A server that does not answer HEAD requests: the GET is made all the same.
        LocalHttpServer::Route head;
        head.status = headStatus;
        // A negative status closes the connection without any answer.
        head.closeWithoutAnswer = headStatus < 0;
        m_server->setRoute(QStringLiteral("/head/wxid_1"), head, "HEAD");
    }
    const auto session = addSession(QStringLiteral("wxid_1"), m_server->url(QStringLiteral("/head/wxid_1")));

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tag = 0;
    // The stack int only serves as a unique tag to pick this task's emission from the spy.
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(session.data(), &tag);
    Result result;
    // QTRY runs the event loop while it polls, which lets the worker's emission arrive; 30 s
    // allows for a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);

    const QString expected = folder() + QStringLiteral("/wxid_1") + extension;
    QVERIFY(result.success);
    QCOMPARE(result.path, expected);
    QCOMPARE(readFile(expected), body);
    // The session's strText5 is expected to receive the saved path.
    QCOMPARE(session->strText5, expected);
    // Exactly one file in the folder: no temporary or second copy is left behind.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList() << QFileInfo(expected).fileName());
    // One HEAD and one GET even when HEAD fails: the GET is neither skipped nor repeated.
    QCOMPARE(m_server->requestCount("HEAD"), 1);
    QCOMPARE(m_server->requestCount("GET"), 1);
}

void TestImageDownload::errorStatusFailsAndKeepsEarlierFile_data()
{
    QTest::addColumn<int>("status");

    QTest::newRow("not found") << 404;
    QTest::newRow("bad request") << 400;
    QTest::newRow("server error") << 500;
}

void TestImageDownload::errorStatusFailsAndKeepsEarlierFile()
{
    QFETCH(int, status);

    // Made by hand so the earlier picture exists before any download.
    QVERIFY(QDir().mkpath(folder()));
    const QString earlier = folder() + QStringLiteral("/wxid_2.jpg");
    {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("good earlier picture");
    }
    LocalHttpServer::Route route;
    route.status = status;
    // The error page carries an image content type, so failure has to be decided by the status
    // alone.
    route.body = "<html>error page</html>";
    route.contentType = "image/jpeg";
    m_server->setRoute(QStringLiteral("/head/wxid_2"), route);
    const auto session = addSession(QStringLiteral("wxid_2"), m_server->url(QStringLiteral("/head/wxid_2")));
    // strText5 names the earlier file, and a failed download must leave it as it is.
    session->strText5 = earlier;

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tag = 0;
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(session.data(), &tag);
    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);

    QVERIFY(!result.success);
    // A failed task reports a single space as its path, not an empty string.
    QCOMPARE(result.path, QStringLiteral(" "));
    QCOMPARE(readFile(earlier), QByteArray("good earlier picture"));
    QCOMPARE(session->strText5, earlier);
    // The error page was not stored under any name beside the earlier file.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList() << QStringLiteral("wxid_2.jpg"));
}

void TestImageDownload::slowAnswerFailsAndKeepsEarlierFile()
{
    // 200 ms limits against a 20 s delay make the GET run out long before the route answers.
    writeLimits(200, 200);
    QVERIFY(QDir().mkpath(folder()));
    auto message = QSharedPointer<WeChatSMSInfo>::create();
    message->nIndex = 7;
    message->strEmojiURL = m_server->url(QStringLiteral("/emoji/slow"));
    // The earlier emoji is written under the name the download would use: EmojiFileStem of index 7
    // and the address, with .jpg.
    const QString earlier = folder() + QLatin1Char('/') + CDefaultDownloadTask::EmojiFileStem(7, message->strEmojiURL)
        + QStringLiteral(".jpg");
    {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("good earlier emoji");
    }
    LocalHttpServer::Route route;
    route.body = "late emoji";
    route.contentType = "image/jpeg";
    route.delayMs = 20000;
    m_server->setRoute(QStringLiteral("/emoji/slow"), route);

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tag = 0;
    CHeadDownload::GetInitance()->PostDownloadWeChatEmojiTask(message.data(), &tag);
    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);

    QVERIFY(!result.success);
    QCOMPARE(result.path, QStringLiteral(" "));
    QCOMPARE(readFile(earlier), QByteArray("good earlier emoji"));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList() << QFileInfo(earlier).fileName());
    // A single GET: no retry follows the time-out.
    QCOMPARE(m_server->requestCount("GET"), 1);
}

void TestImageDownload::emptyAddressFailsWithoutRequest_data()
{
    QTest::addColumn<bool>("emoji");

    QTest::newRow("head image") << false;
    QTest::newRow("emoji") << true;
}

void TestImageDownload::emptyAddressFailsWithoutRequest()
{
    QFETCH(bool, emoji);

    // Empty addresses for both kinds: the session's strText4 is empty and the new message has no
    // strEmojiURL.
    const auto session = addSession(QStringLiteral("wxid_3"), QString());
    auto message = QSharedPointer<WeChatSMSInfo>::create();
    session->vWeChatMsgs << message;

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tag = 0;
    if (emoji) {
        CHeadDownload::GetInitance()->PostDownloadWeChatEmojiTask(message.data(), &tag);
    } else {
        CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(session.data(), &tag);
    }
    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);

    QVERIFY(!result.success);
    QCOMPARE(result.path, QStringLiteral(" "));
    // Exactly one emission for the one posted task.
    QCOMPARE(spy.count(), 1);
    // No request of any method reached the server.
    QCOMPARE(m_server->requestCount(), 0);
}

void TestImageDownload::onlyHttpAndHttpsAreFetched_data()
{
    QTest::addColumn<QString>("scheme");

    QTest::newRow("local file") << QStringLiteral("file");
    QTest::newRow("ftp") << QStringLiteral("ftp");
    QTest::newRow("dict") << QStringLiteral("dict");
}

void TestImageDownload::onlyHttpAndHttpsAreFetched()
{
    QFETCH(QString, scheme);

    // A readable local file; a file address to it must not end up copied into the image folder.
    const QString secret = m_dir->filePath(QStringLiteral("secret.txt"));
    {
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not for the image folder");
    }
    const QString url = scheme == QLatin1String("file")
        ? QUrl::fromLocalFile(secret).toString()
        : QStringLiteral("%1://127.0.0.1:%2/x").arg(scheme).arg(m_server->port());
    const auto session = addSession(QStringLiteral("wxid_4"), url);

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tag = 0;
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(session.data(), &tag);
    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);

    QVERIFY(!result.success);
    QCOMPARE(result.path, QStringLiteral(" "));
    // Nothing was saved and the session got no path.
    QVERIFY(QDir(folder()).entryList(QDir::Files).isEmpty());
    QVERIFY(session->strText5.isEmpty());
    QCOMPARE(m_server->requestCount(), 0);
}

void TestImageDownload::fileNameStaysInsideFolder_data()
{
    QTest::addColumn<QString>("key");

    // Keys with folder parts, leading dots, backslashes, empty or non-ASCII text; each must still
    // give a file directly inside the download folder.
    QTest::newRow("parent folder") << QStringLiteral("../x");
    QTest::newRow("two levels up") << QStringLiteral("../../etc/passwd");
    QTest::newRow("absolute path") << QStringLiteral("/tmp/evil");
    QTest::newRow("only dots") << QStringLiteral("..");
    QTest::newRow("hidden name") << QStringLiteral(".profile");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\x");
    QTest::newRow("empty key") << QString();
    QTest::newRow("non-ascii key") << QStringLiteral("微信用户");
}

void TestImageDownload::fileNameStaysInsideFolder()
{
    QFETCH(QString, key);

    // Served as png, so the file ends in .jpg whatever name the key yields.
    m_server->setBody(QStringLiteral("/head/odd"), "odd picture", "image/png");
    const auto session = addSession(key, m_server->url(QStringLiteral("/head/odd")));

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tag = 0;
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(session.data(), &tag);
    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);

    QVERIFY(result.success);
    const QFileInfo saved(result.path);
    // The saved file's folder is the download folder itself, so no key reached a parent or an
    // absolute path.
    QCOMPARE(saved.absolutePath(), QFileInfo(folder()).absoluteFilePath());
    // A leading dot would make the file hidden, as with the .profile key.
    QVERIFY(!saved.fileName().startsWith(QLatin1Char('.')));
    QCOMPARE(readFile(result.path), QByteArray("odd picture"));
    // Nothing was written beside the folder.
    QStringList beside = QDir(m_dir->appDir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    beside.sort();
    // Only the image folder and the config file may be in the app folder; sorting fixes the order
    // for the comparison.
    QCOMPARE(beside, QStringList() << QStringLiteral("WeChatImage") << QStringLiteral("orlix.conf"));
    // Nor may a file appear in the fixture's root path.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestImageDownload::emojiOfTwoConversationsKeepTheirFiles()
{
    m_server->setBody(QStringLiteral("/emoji/a"), "emoji of a", "image/gif");
    m_server->setBody(QStringLiteral("/emoji/b"), "emoji of b", "image/gif");
    const auto first = addSession(QStringLiteral("wxid_a"), QString());
    const auto second = addSession(QStringLiteral("wxid_b"), QString());
    auto messageA = QSharedPointer<WeChatSMSInfo>::create();
    // Both messages use index 3 in different sessions, so a name built from the index alone would
    // collide; the names must differ yet both start with 3_.
    messageA->nIndex = 3;
    messageA->strEmojiURL = m_server->url(QStringLiteral("/emoji/a"));
    first->vWeChatMsgs << messageA;
    auto messageB = QSharedPointer<WeChatSMSInfo>::create();
    messageB->nIndex = 3;
    messageB->strEmojiURL = m_server->url(QStringLiteral("/emoji/b"));
    second->vWeChatMsgs << messageB;

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tagA = 0;
    int tagB = 0;
    CHeadDownload::GetInitance()->PostDownloadWeChatEmojiTask(messageA.data(), &tagA);
    CHeadDownload::GetInitance()->PostDownloadWeChatEmojiTask(messageB.data(), &tagB);
    // Both emissions are awaited first; each result is then picked by its tag.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 30000);
    Result resultA;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tagA, &resultA), 30000);
    Result resultB;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tagB, &resultB), 30000);

    QVERIFY(resultA.success);
    QVERIFY(resultB.success);
    QVERIFY(resultA.path != resultB.path);
    QVERIFY(QFileInfo(resultA.path).fileName().startsWith(QStringLiteral("3_")));
    QVERIFY(resultA.path.endsWith(QStringLiteral(".gif")));
    QCOMPARE(readFile(resultA.path), QByteArray("emoji of a"));
    QCOMPARE(readFile(resultB.path), QByteArray("emoji of b"));
    // Each message's strText2 receives its own saved path.
    QCOMPARE(messageA->strText2, resultA.path);
    QCOMPARE(messageB->strText2, resultB.path);
}

void TestImageDownload::resultsArriveInPostingOrder()
{
    const int count = 10;
    QVector<QSharedPointer<WeChatSession>> sessions;
    QVector<int> tags(count);
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/head/%1").arg(i);
        m_server->setBody(path, QByteArray("picture ") + QByteArray::number(i), "image/jpeg");
        sessions << addSession(QStringLiteral("wxid_%1").arg(i), m_server->url(path));
    }
    // One failing request in the middle keeps its place in the order.
    sessions[4]->strText4.clear();

    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    for (int i = 0; i < count; ++i) {
        CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(sessions[i].data(), &tags[i]);
    }
    // Up to 60 s for ten downloads through the one worker.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), count, 60000);
    // One more pass of the event loop, so a stray extra emission would show in the recount.
    QTest::qWait(0);
    QCOMPARE(spy.count(), count);

    for (int i = 0; i < count; ++i) {
        // Emission i carries the tag of post i, so results come back in posting order, including
        // the failure at index 4.
        QCOMPARE(spy.at(i).at(2).value<void *>(), static_cast<void *>(&tags[i]));
        QCOMPARE(spy.at(i).at(0).toBool(), i != 4);
    }
    // The last file shows the queue went on past the failure.
    QCOMPARE(readFile(folder() + QStringLiteral("/wxid_9.jpg")), QByteArray("picture 9"));
}

void TestImageDownload::recordFreedWhileQueuedIsNotTouched()
{
    LocalHttpServer::Route route;
    route.body = "picture";
    route.contentType = "image/jpeg";
    // The 200 ms delay keeps the download running while its session is freed.
    route.delayMs = 200;
    m_server->setRoute(QStringLiteral("/head/gone"), route);
    int tag = 0;
    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    {
        // This pointer and the account list hold the only references; clearing the list and
        // leaving the block frees the session while its task is still pending.
        auto session = addSession(QStringLiteral("wxid_gone"), m_server->url(QStringLiteral("/head/gone")));
        CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(session.data(), &tag);
        // A new scan replaces the lists: the record is freed while its download runs.
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        CGlobalData::GetInstance()->m_obLWeChatAccount.clear();
    }
    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);

    // The download still completes and saves its file although its record is gone.
    QVERIFY(result.success);
    QCOMPARE(readFile(result.path), QByteArray("picture"));
}

void TestImageDownload::roundPixmap_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("expected");

    // A null pixmap must give a null result.
    QTest::newRow("null pixmap") << QSize() << QSize();
    // The row names tie the side to the sum of width and height: 30 + 21 = 51 rounds down to 50,
    // and 40 + 40 gives 80.
    QTest::newRow("odd sum rounds down") << QSize(30, 21) << QSize(50, 50);
    QTest::newRow("even sum") << QSize(40, 40) << QSize(80, 80);
}

void TestImageDownload::roundPixmap()
{
    QFETCH(QSize, source);
    QFETCH(QSize, expected);

    QPixmap pixmap;
    if (source.isValid()) {
        pixmap = QPixmap(source);
        pixmap.fill(Qt::red);
    }
    const QPixmap round = CImageLoadTask::PixmapToRound(pixmap);
    QCOMPARE(round.isNull(), !expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(round.size(), expected);
        const QImage image = round.toImage();
        // The corner lies outside the circle and is fully transparent; the centre is opaque.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(expected.width() / 2, expected.height() / 2)), 255);
    }
}

void TestImageDownload::imageLoadWorkerReportsInPostingOrder()
{
    const QString picture = m_dir->filePath(QStringLiteral("picture.png"));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));
    const QString text = m_dir->filePath(QStringLiteral("not-a-picture.png"));
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain text");
    }
    // A valid picture, a text file, a missing file and the same picture again; readable holds the
    // expected success of each.
    const QStringList paths{picture, text, m_dir->filePath(QStringLiteral("missing.png")), picture};
    const QList<bool> readable{true, false, false, true};

    QVector<int> tags(paths.size());
    QList<Result> results;
    QList<void *> resultTags;
    // The lambda runs in this thread, the receiver's, so results and resultTags need no lock.
    QObject receiver;
    {
        // The worker is shut down and destroyed inside the block, before the results are checked.
        CCtrlImageLoadThread worker;
        for (int i = 0; i < paths.size(); ++i) {
            auto *task = new CImageLoadTask(paths.at(i), &tags[i]);
            // Queued to this thread: the task emits on the worker.
            connect(task, &CImageLoadTask::SignalImageLoadOver, &receiver,
                    [&results, &resultTags](bool success, const QString &path, void *tag) {
                        results << Result{success, path};
                        resultTags << tag;
                    });
            worker.AddTaskToQueue(task);
        }
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), paths.size(), 30000);
        // With the queue empty the worker must end within 10 s.
        QVERIFY(worker.Shutdown(10000));
    }

    for (int i = 0; i < paths.size(); ++i) {
        QCOMPARE(resultTags.at(i), static_cast<void *>(&tags[i]));
        QCOMPARE(results.at(i).success, readable.at(i));
        // Every emission hands back the path it was given, failures included.
        QCOMPARE(results.at(i).path, paths.at(i));
    }
}

// A stop takes effect after the download in hand: the queued ones are dropped without a request
// and the worker ends.
void TestImageDownload::stopDropsQueuedDownloadsAfterTaskInHand()
{
    // The server answers only while this thread runs its event loop, and the first download's GET
    // waits a while more, so that download is still in hand when the others are queued.
    m_server->setBody(QStringLiteral("/head/first"), "first", "image/jpeg");
    LocalHttpServer::Route slowGet;
    slowGet.body = "first";
    slowGet.contentType = "image/jpeg";
    slowGet.delayMs = 1000;
    m_server->setRoute(QStringLiteral("/head/first"), slowGet, "GET");
    const int count = 4;
    QVector<QSharedPointer<WeChatSession>> sessions;
    QVector<int> tags(count);
    sessions << addSession(QStringLiteral("wxid_first"), m_server->url(QStringLiteral("/head/first")));
    for (int i = 1; i < count; ++i) {
        const QString path = QStringLiteral("/head/queued%1").arg(i);
        m_server->setBody(path, "queued", "image/jpeg");
        sessions << addSession(QStringLiteral("wxid_queued%1").arg(i), m_server->url(path));
    }

    CHeadDownload *front = CHeadDownload::GetInitance();
    QSignalSpy spy(front, &CHeadDownload::SignalImageLoadEnd);
    front->PostDownloadWeChatHeadImageTask(sessions[0].data(), &tags[0]);
    // The rest are posted only after the server has seen the first GET.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount("GET"), 1, 30000);
    for (int i = 1; i < count; ++i) {
        front->PostDownloadWeChatHeadImageTask(sessions[i].data(), &tags[i]);
    }
    front->PostStopDownloadTask();
    // The state reads false at once after the stop is posted, while the first download is still
    // running.
    QVERIFY(!front->GetDownloadThreadStates());

    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tags[0], &result), 30000);
    QVERIFY(result.success);
    // The network manager's worker thread must have ended.
    QTRY_VERIFY_WITH_TIMEOUT(!CNetWorkManager::GetInitance()->IsWorkerRunning(), 30000);
    // Delivers any emission still queued, so the count of one is final.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    // Two requests, the HEAD and GET of the first download; the three queued ones sent none.
    QCOMPARE(m_server->requestCount(), 2);
    for (int i = 1; i < count; ++i) {
        QVERIFY(sessions[i]->strText5.isEmpty());
    }

    // Started again, the worker serves new requests; the dropped ones do not come back.
    front->SetStartTask();
    QVERIFY(front->GetDownloadThreadStates());
    int againTag = 0;
    // A dropped session is posted again under a new tag.
    front->PostDownloadWeChatHeadImageTask(sessions[1].data(), &againTag);
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &againTag, &result), 30000);
    QVERIFY(result.success);
    QCOMPARE(readFile(result.path), QByteArray("queued"));
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 2);
    // Four in all: the new download added its own HEAD and GET.
    QCOMPARE(m_server->requestCount(), 4);
}

void TestImageDownload::shutdownWithQueuedDownloadsReturnsPromptly()
{
    LocalHttpServer::Route route;
    // The route never answers, and 600000 ms limits keep any time limit from ending the transfer
    // before Shutdown does.
    route.neverAnswer = true;
    m_server->setRoute(QStringLiteral("/head/hang"), route);
    writeLimits(600000, 600000);
    const auto session = addSession(QStringLiteral("wxid_hang"), m_server->url(QStringLiteral("/head/hang")));
    QVector<int> tags(5);
    // Five tasks for one session: one is taken up, four wait in the queue.
    for (int &tag : tags) {
        CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(session.data(), &tag);
    }
    // One request only: the others wait behind the hanging transfer.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 30000);

    // The bounded wait is the check: the hanging transfer is aborted and the queue dropped.
    QVERIFY(CHeadDownload::Shutdown(10000));
    QVERIFY(!CNetWorkManager::GetInitance()->IsWorkerRunning());

    // The worker can be started again and serves new requests.
    m_server->setBody(QStringLiteral("/head/again"), "again", "image/jpeg");
    // Normal limits again, so the restarted worker's download is not held to the long ones.
    writeLimits(20000, 20000);
    const auto next = addSession(QStringLiteral("wxid_again"), m_server->url(QStringLiteral("/head/again")));
    CHeadDownload::GetInitance()->SetStartTask();
    QVERIFY(CHeadDownload::GetInitance()->GetDownloadThreadStates());
    QSignalSpy spy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    int tag = 0;
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(next.data(), &tag);
    Result result;
    QTRY_VERIFY_WITH_TIMEOUT(findResult(spy, &tag, &result), 30000);
    QVERIFY(result.success);
}

QTEST_MAIN(TestImageDownload)
#include "tst_imagedownload.moc"
