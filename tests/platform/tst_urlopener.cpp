/*
 * Checks how UrlOpener classifies links as web addresses, how it picks between a link and a
 * fallback, and how it opens folders, without launching anything. Each opening test hands
 * UrlOpener a local list through setCapture, so every URL it would open lands in that list. The
 * tests then compare the list with the expected URLs. cleanup detaches the list after every test
 * function. The data-driven tests pair a _data table with a body that fetches one row per run.
 */
#include "Platform/UrlOpener.h"

#include "TestDirFixture.h"

#include <QDir>
#include <QTest>

class TestUrlOpener : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void isWebUrl_data();
    void isWebUrl();
    void openWithFallback_data();
    void openWithFallback();
    void openFolder();
};

void TestUrlOpener::cleanup()
{
    // The captured lists are locals of the test functions, so the pointer is cleared after each
    // test; otherwise a later opening would write into a destroyed list.
    UrlOpener::setCapture(nullptr);
}

void TestUrlOpener::isWebUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("web");

    QTest::newRow("https address") << "https://www.corvane.com/support/" << true;
    QTest::newRow("http address, upper-case scheme") << "HTTP://corvane.com" << true;
    QTest::newRow("file url") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "smb://host/share" << false;
    // A scheme alone is not enough: an https URL with an empty host is not a web URL.
    QTest::newRow("scheme without host") << "https:///path" << false;
    // Without a scheme the text parses as a relative URL, so it is not treated as a web address.
    QTest::newRow("bare host") << "www.corvane.com" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUrlOpener::isWebUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, web);
    QCOMPARE(UrlOpener::isWebUrl(QUrl(text)), web);
}

void TestUrlOpener::openWithFallback_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("opened"); // empty: nothing opened

    QTest::newRow("web link opened") << "https://a.example/x"
                                     << "https://b.example/"
                                     << "https://a.example/x";
    // Surrounding spaces and the newline are expected to be trimmed before the link is parsed, so
    // the clean URL is what gets opened.
    QTest::newRow("link with blanks around") << "  https://a.example/x \n"
                                             << "https://b.example/"
                                             << "https://a.example/x";
    QTest::newRow("garbage falls back") << "\x01\x02zz"
                                        << "https://b.example/"
                                        << "https://b.example/";
    QTest::newRow("empty link falls back") << ""
                                           << "https://b.example/"
                                           << "https://b.example/";
    QTest::newRow("local file falls back") << "file:///tmp/x"
                                           << "https://b.example/"
                                           << "https://b.example/";
    // When neither the link (ftp) nor the fallback (a local file) is a web address, openUrl
    // returns false and nothing is captured.
    QTest::newRow("bad fallback opens nothing") << "ftp://a.example/"
                                                << "file:///tmp"
                                                << "";
}

void TestUrlOpener::openWithFallback()
{
    QFETCH(QString, link);
    QFETCH(QString, fallback);
    QFETCH(QString, opened);

    QList<QUrl> captured;
    UrlOpener::setCapture(&captured);
    // The return value must match whether anything was opened, and at most one URL is captured:
    // the link or the fallback, never both.
    QCOMPARE(UrlOpener::openUrl(link, fallback), !opened.isEmpty());
    if (opened.isEmpty()) {
        QVERIFY(captured.isEmpty());
    } else {
        QCOMPARE(captured, QList<QUrl>{QUrl(opened)});
    }
}

void TestUrlOpener::openFolder()
{
    TestDirFixture dir;
    QList<QUrl> captured;
    UrlOpener::setCapture(&captured);

    QVERIFY(UrlOpener::openFolder(dir.path()));
    QVERIFY(!UrlOpener::openFolder(dir.filePath("missing")));
    QVERIFY(!UrlOpener::openFolder(QString()));
    // A file URL is refused by openUrl even when it names an existing folder, because openUrl
    // opens web addresses only.
    QVERIFY(!UrlOpener::openUrl(QUrl::fromLocalFile(dir.path())));
    // Only the first openFolder call is captured, as the folder's absolute path in file-URL form;
    // the refused calls add nothing.
    QCOMPARE(captured, QList<QUrl>{QUrl::fromLocalFile(QDir(dir.path()).absolutePath())});
}

QTEST_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
