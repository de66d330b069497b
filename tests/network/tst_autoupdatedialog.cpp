/*
 * Drives the AutoUpdate dialog through its network check against a LocalHttpServer whose routes
 * answer the version, announcement-address, announcement-page and download-link queries, then
 * checks the label text, the button states, the requests the server saw and the addresses handed
 * to UrlOpener. init gives each test a fresh directory, a started server, settings that point the
 * client at that server, and UrlOpener capturing into m_opened. Each test fills server routes
 * first and then calls openDialog. openDialog shows the dialog and spies on its libAutoUpdate
 * child's signalGetInfo. Checks wait for an answer type in that spy or for a server request count,
 * and some tests call slotCheckUpdate directly with a type and a string.
 */
#include "AutoUpdate/AutoUpdate.h"
#include "AutoUpdate/libAutoUpdate.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonControl/ZmStyleWidgetTitle.h"
#include "Global_Class/AppGlobals.h"
#include "Platform/UrlOpener.h"

#include "LocalHttpServer.h"
#include "ProgramState.h"
#include "TestDirFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The update dialog's query chain against a local HTTP server standing in for the update service.
class TestAutoUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullChainShowsTextAndOpensLink();
    void linkStepAsksForFurtherText();
    void noNewerVersion_data();
    void noNewerVersion();
    void failedCheckSaysSo_data();
    void failedCheckSaysSo();
    void updateButtonClosesWithoutLink_data();
    void updateButtonClosesWithoutLink();
    void frenchInterfaceOpensFixedAddress();
    void downloadWithoutBrowserShowsAddress();
    void emptyAnswersChangeNothing_data();
    void emptyAnswersChangeNothing();
    void secondTextIsIgnored();
    void textLinksOpenOnlyWebAddresses_data();
    void textLinksOpenOnlyWebAddresses();
    void titleBarClosesWhileWaiting();

private:
    // Children found by object name in the dialog; any pointer stays null when its child is
    // missing, so tests QVERIFY them before use.
    struct Form
    {
        QPushButton *update = nullptr;
        QPushButton *skip = nullptr;
        QLabel *text = nullptr;
        // Points at m_answers, which the fixture owns; each recorded emission carries the answer
        // type as its first argument, which hasAnswer matches.
        QSignalSpy *answers = nullptr;
    };

    // The update service at baseUrl, the local server when empty.
    void writeSettings(int timeoutMs, const QString &baseUrl = QString());
    void serveChain(const QByteArray &version, const QByteArray &text, const QByteArray &plink);
    AutoUpdate *openDialog(Form *form);
    static bool hasAnswer(const QSignalSpy &spy, int type);

    // Owns the temporary directory whose appDir holds the INI file written by writeSettings.
    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<AutoUpdate> m_dialog;
    // Spies on a child of m_dialog, so cleanup resets it before the dialog.
    std::unique_ptr<QSignalSpy> m_answers;
    // Filled by UrlOpener through setCapture in init with every address the dialog asks to open.
    QList<QUrl> m_opened;
};

// Compared verbatim, so its two trailing spaces must match the label exactly.
const char waitingText[] = "Checking for update now, please wait...  ";
const char failedText[] = "Unable to check for updates. Please check your network connection and try again.";
// Written to the settings as UpdateFrenchDownloadUrl; frenchInterfaceOpensFixedAddress expects
// this address in place of the served download link.
const char frenchInstaller[] = "https://fr.example.com/telecharger/orlix.dmg";

void TestAutoUpdateDialog::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_server = std::make_unique<LocalHttpServer>();
    // The server must be listening before writeSettings, which builds the base address from
    // m_server->url.
    QVERIFY(m_server->start());
    // A 30 s client limit keeps every case except the timeout row (300 ms) clear of the client's
    // own time limit.
    writeSettings(30000);
    // Called again in cleanup, so each test starts and ends from the same program state.
    ResetProgramState(Phone::Untouched);
    m_opened.clear();
    UrlOpener::setCapture(&m_opened);
}

void TestAutoUpdateDialog::cleanup()
{
    // Teardown order: the spy before the dialog whose child it watches, the dialog before the
    // server it may still be querying, and the directory last.
    m_answers.reset();
    m_dialog.reset();
    ResetProgramState(Phone::Untouched);
    m_server.reset();
    m_dir.reset();
}

void TestAutoUpdateDialog::writeSettings(int timeoutMs, const QString &baseUrl)
{
    QSettings conf(QDir(m_dir->appDir()).filePath(QStringLiteral("orlix.conf")), QSettings::IniFormat);
    // The base ends in "/verinfo?" and the recorded targets show the query appended to it; for
    // example, "pid=p25&type=ver" gives the route "/verinfo?pid=p25&type=ver".
    conf.setValue(QStringLiteral("UpdateBaseUrl"),
                  baseUrl.isEmpty() ? m_server->url(QStringLiteral("/verinfo?")) : baseUrl);
    conf.setValue(QStringLiteral("UpdateTimeoutMs"), timeoutMs);
    conf.setValue(QStringLiteral("UpdateFrenchDownloadUrl"), QString::fromLatin1(frenchInstaller));
    // sync writes the file now, so the status check covers the write and the dialog created
    // afterwards reads these values.
    conf.sync();
    QCOMPARE(conf.status(), QSettings::NoError);
}

// Version answer, the announcement address pointing at /news.html with the given text, and the
// download link.
void TestAutoUpdateDialog::serveChain(const QByteArray &version, const QByteArray &text, const QByteArray &plink)
{
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=ver"), version);
    // The info answer is an absolute address on the same server, so the client's next request is
    // the /news.html page itself.
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=info"),
                      m_server->url(QStringLiteral("/news.html")).toUtf8());
    m_server->setBody(QStringLiteral("/news.html"), text, "text/html; charset=utf-8");
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=plink"), plink);
}

AutoUpdate *TestAutoUpdateDialog::openDialog(Form *form)
{
    // Assigning replaces any earlier dialog, destroying it.
    m_dialog = std::make_unique<AutoUpdate>();
    form->update = m_dialog->findChild<QPushButton *>(QStringLiteral("pushButton_update"));
    form->skip = m_dialog->findChild<QPushButton *>(QStringLiteral("pushButton_skip"));
    form->text = m_dialog->findChild<QLabel *>(QStringLiteral("label_what_new_text"));
    // Found by type without a name; if there is none, form->answers stays null and the tests'
    // QVERIFY(form.answers) fails.
    auto *client = m_dialog->findChild<libAutoUpdate *>();
    if (client) {
        // The spy is attached before show(), so the whole chain's emissions are recorded.
        m_answers = std::make_unique<QSignalSpy>(client, &libAutoUpdate::signalGetInfo);
        form->answers = m_answers.get();
    }
    m_dialog->show();
    return m_dialog.get();
}

// Scans every recorded emission regardless of order; with emissions of types 1, 100 and 4, a query
// for 4 returns true and a query for 0 returns false.
bool TestAutoUpdateDialog::hasAnswer(const QSignalSpy &spy, int type)
{
    for (const QList<QVariant> &arguments : spy) {
        if (arguments.at(0).toInt() == type) {
            return true;
        }
    }
    return false;
}

void TestAutoUpdateDialog::fullChainShowsTextAndOpensLink()
{
    const QByteArray text = "<p><b>Version 6.0.3.10</b></p>"
                            "<p>Faster scans. <a href=\"https://example.com/more\">More</a></p>";
    serveChain("6.0.3.10", text, "https://download.example.com/orlix-6.0.3.10.dmg");
    Form form;
    AutoUpdate *dialog = openDialog(&form);
    QVERIFY(form.update && form.skip && form.text && form.answers);
    // Before any answer arrives, the label shows the waiting text and neither button can be
    // pressed.
    QCOMPARE(form.text->text(), QString::fromLatin1(waitingText));
    QVERIFY(!form.update->isEnabled());
    QVERIFY(!form.skip->isEnabled());
    auto *title = dialog->findChild<ZmStyleWidgetTitle *>(QStringLiteral("widget"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Update    "));
    auto *name = dialog->findChild<QLabel *>(QStringLiteral("label_product_name"));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("Corvane Orlix"));

    // A type 4 answer (the download link) ends the chain, so the label and buttons are checked
    // only after it.
    QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 4), 30000);

    QCOMPARE(form.text->text(), QString::fromUtf8(text));
    QVERIFY(form.update->isEnabled());
    QVERIFY(form.skip->isEnabled());
    // The exact order shows that each request is sent only after the previous one is answered.
    QCOMPARE(m_server->targets(),
             QList<QByteArray>() << "/verinfo?pid=p25&type=ver"
                                 << "/verinfo?pid=p25&type=info"
                                 << "/news.html"
                                 << "/verinfo?pid=p25&type=plink");

    QTest::mouseClick(form.update, Qt::LeftButton);
    // Exactly one address is opened, the served download link, and the dialog stays on screen
    // without becoming modal.
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(QStringLiteral("https://download.example.com/orlix-6.0.3.10.dmg")));
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
}

void TestAutoUpdateDialog::linkStepAsksForFurtherText()
{
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=ver"), "7.0");
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=info"),
                      m_server->url(QStringLiteral("/redirect?to=1&type=link")).toUtf8());
    m_server->setBody(QStringLiteral("/redirect"), "anything");
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=exinfo"),
                      m_server->url(QStringLiteral("/more.html")).toUtf8());
    m_server->setBody(QStringLiteral("/more.html"), "Further news");
    m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=plink"), "https://download.example.com/7.dmg");
    Form form;
    openDialog(&form);
    QVERIFY(form.answers);

    QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 4), 30000);

    QCOMPARE(form.text->text(), QStringLiteral("Further news"));
    QVERIFY(m_server->targets().contains("/verinfo?pid=p25&type=exinfo"));
    QTest::mouseClick(form.update, Qt::LeftButton);
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(QStringLiteral("https://download.example.com/7.dmg")));
}

void TestAutoUpdateDialog::noNewerVersion_data()
{
    QTest::addColumn<QByteArray>("version");

    QTest::newRow("same version") << QByteArray("6.0.3.2");
    QTest::newRow("same version with line break") << QByteArray("6.0.3.2\n");
    QTest::newRow("older build") << QByteArray("6.0.3.1");
    QTest::newRow("older major") << QByteArray("5.9.9.9");
}

void TestAutoUpdateDialog::noNewerVersion()
{
    QFETCH(QByteArray, version);

    serveChain(version, "never shown", "https://download.example.com/x.dmg");
    Form form;
    openDialog(&form);
    QVERIFY(form.answers);

    // Answer type 0 is awaited here in place of type 4.
    QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 0), 30000);

    QCOMPARE(form.text->text(), QStringLiteral("No update is available."));
    QVERIFY(form.skip->isEnabled());
    QVERIFY(!form.update->isEnabled());
    // Only the version query is sent; no announcement or link is fetched.
    QCOMPARE(m_server->targets(), QList<QByteArray>() << "/verinfo?pid=p25&type=ver");
}

void TestAutoUpdateDialog::failedCheckSaysSo_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("textShown"); // the announcement was shown before the failure

    // The requests column is the number of requests the server at m_server sees: 0 when the client
    // is pointed elsewhere, 2 when the file address is not fetched, and 4 when only the link query
    // fails.
    QTest::newRow("connection refused") << QStringLiteral("refused") << 0 << false;
    QTest::newRow("version query answers 404") << QStringLiteral("version 404") << 1 << false;
    QTest::newRow("version query answers 500") << QStringLiteral("version 500") << 1 << false;
    QTest::newRow("version query unanswered") << QStringLiteral("version timeout") << 1 << false;
    QTest::newRow("error page served with 200") << QStringLiteral("error page") << 1 << false;
    QTest::newRow("empty version answer") << QStringLiteral("empty version") << 1 << false;
    QTest::newRow("announcement address is a local file") << QStringLiteral("file address") << 2 << false;
    QTest::newRow("announcement text not found") << QStringLiteral("text missing") << 3 << false;
    QTest::newRow("download link query fails") << QStringLiteral("link 404") << 4 << true;
}

// Whatever request of the check fails, the dialog says so (unless the announcement is already on
// screen, which then stays) and the user can leave; nothing is opened.
void TestAutoUpdateDialog::failedCheckSaysSo()
{
    QFETCH(QString, failure);
    QFETCH(int, requests);
    QFETCH(bool, textShown);

    serveChain("6.0.3.3", "What is new", "https://download.example.com/x.dmg");
    if (failure == QLatin1String("refused")) {
        // A port that was just free on the loopback interface: nothing listens there any more.
        QString address;
        {
            LocalHttpServer closed;
            QVERIFY(closed.start());
            // The address is taken inside the block, so the server is destroyed before
            // writeSettings points the client at its port.
            address = closed.url(QStringLiteral("/verinfo?"));
        }
        writeSettings(30000, address);
    } else if (failure == QLatin1String("version 404")) {
        m_server->setStatus(QStringLiteral("/verinfo?pid=p25&type=ver"), 404);
    } else if (failure == QLatin1String("version 500")) {
        m_server->setStatus(QStringLiteral("/verinfo?pid=p25&type=ver"), 500);
    } else if (failure == QLatin1String("version timeout")) {
        // A 300 ms client limit lets the unanswered request time out quickly, well inside the 30 s
        // waits.
        writeSettings(300);
        LocalHttpServer::Route route;
        route.neverAnswer = true;
        m_server->setRoute(QStringLiteral("/verinfo?pid=p25&type=ver"), route);
    } else if (failure == QLatin1String("error page")) {
        // A 200 status with an HTML page as the version answer still counts as a failed check.
        m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=ver"),
                          "<!DOCTYPE html><html><body><h1>Service Unavailable</h1></body></html>", "text/html");
    } else if (failure == QLatin1String("empty version")) {
        m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=ver"), QByteArray());
    } else if (failure == QLatin1String("file address")) {
        m_server->setBody(QStringLiteral("/verinfo?pid=p25&type=info"), "file:///etc/hostname");
    } else if (failure == QLatin1String("text missing")) {
        m_server->setStatus(QStringLiteral("/news.html"), 404);
    } else {
        // The remaining row, "link 404".
        m_server->setStatus(QStringLiteral("/verinfo?pid=p25&type=plink"), 404);
    }
    Form form;
    AutoUpdate *dialog = openDialog(&form);
    QVERIFY(form.answers);
    if (failure == QLatin1String("version timeout")) {
        // The client's time limit runs on this thread's event loop: the server reads the request
        // before the loop runs again, however long the machine takes to send it.
        QVERIFY(m_server->waitForRequest(30000));
    }

    // For failures, an enabled skip button marks the end of the check.
    QTRY_VERIFY_WITH_TIMEOUT(form.skip->isEnabled(), 30000);
    // Once the announcement is shown the user may already leave while its download link is asked
    // for, so that last request can reach the server after the button is enabled.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), requests, 30000);

    QCOMPARE(form.text->text(), textShown ? QStringLiteral("What is new") : QString::fromLatin1(failedText));
    QCOMPARE(form.update->isEnabled(), textShown);
    // With the announcement shown, update is pressed; having no link, it closes the dialog like
    // skip does.
    QTest::mouseClick(textShown ? form.update : form.skip, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_opened.isEmpty());
}

void TestAutoUpdateDialog::updateButtonClosesWithoutLink_data()
{
    QTest::addColumn<bool>("linkArrives");
    QTest::addColumn<QByteArray>("plink");

    // With no answer, the link query stays pending when update is pressed.
    QTest::newRow("link not yet arrived") << false << QByteArray();
    QTest::newRow("link is a local file") << true << QByteArray("file:///etc/passwd");
    QTest::newRow("link is a script") << true << QByteArray("javascript:alert(1)");
}

void TestAutoUpdateDialog::updateButtonClosesWithoutLink()
{
    QFETCH(bool, linkArrives);
    QFETCH(QByteArray, plink);

    serveChain("6.0.3.3", "What is new", plink);
    if (!linkArrives) {
        LocalHttpServer::Route route;
        route.neverAnswer = true;
        m_server->setRoute(QStringLiteral("/verinfo?pid=p25&type=plink"), route);
    }
    Form form;
    AutoUpdate *dialog = openDialog(&form);
    QVERIFY(form.answers);
    if (linkArrives) {
        QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 4), 30000);
    } else {
        // No type 4 answer will come, so the test waits for the fourth request to reach the server
        // instead.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 4, 30000);
    }
    QCOMPARE(form.text->text(), QStringLiteral("What is new"));
    QVERIFY(form.update->isEnabled());

    QTest::mouseClick(form.update, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_opened.isEmpty());
}

void TestAutoUpdateDialog::frenchInterfaceOpensFixedAddress()
{
    g_sAppLanguage = QStringLiteral("French");
    serveChain("6.1", "Nouveautés", "https://download.example.com/any.dmg");
    Form form;
    openDialog(&form);
    QVERIFY(form.answers);

    QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 4), 30000);
    QTest::mouseClick(form.update, Qt::LeftButton);

    // The served download link is ignored in favour of the configured French address.
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(QString::fromLatin1(frenchInstaller)));
}

// No browser opens the download link: a box says so and gives the address to copy.
void TestAutoUpdateDialog::downloadWithoutBrowserShowsAddress()
{
    serveChain("6.0.3.3", "What is new", "https://download.example.com/orlix.dmg");
    Form form;
    AutoUpdate *dialog = openDialog(&form);
    QVERIFY(form.answers);
    QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 4), 30000);
    ModalScript::Reset();
    // The next open attempt is made to fail and the message box's answer is preset, both just
    // before the click.
    UrlOpener::failNext();
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);

    QTest::mouseClick(form.update, Qt::LeftButton);

    // One box is shown, and its text ends with a blank line and then the download address; the
    // full text is printed if the check fails.
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QVERIFY2(
        ModalScript::ShownDialogs().first().text.endsWith(QLatin1String("\n\nhttps://download.example.com/orlix.dmg")),
        qPrintable(ModalScript::ShownDialogs().first().text));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(dialog->isVisible());
    ModalScript::Reset();
}

void TestAutoUpdateDialog::emptyAnswersChangeNothing_data()
{
    QTest::addColumn<int>("type");

    // An empty version answer is a failed check (failedCheckSaysSo).
    QTest::newRow("announcement address") << 1;
    // Types 2 and 3 are the link step and the further address, 4 the download link, and 100 the
    // announcement text.
    QTest::newRow("link step") << 2;
    QTest::newRow("further address") << 3;
    QTest::newRow("download link") << 4;
    QTest::newRow("text") << 100;
}

void TestAutoUpdateDialog::emptyAnswersChangeNothing()
{
    QFETCH(int, type);

    // The version query stays unanswered, so only the answer given here can move the chain.
    LocalHttpServer::Route route;
    route.neverAnswer = true;
    // Every /verinfo query is left unanswered, so the version request is the only one the server
    // receives.
    m_server->setRoute(QStringLiteral("/verinfo"), route);
    Form form;
    AutoUpdate *dialog = openDialog(&form);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 30000);

    // An empty answer of the given type; processEvents gives the dialog a chance to act on it
    // before the checks.
    dialog->slotCheckUpdate(type, QString());
    QCoreApplication::processEvents();

    QCOMPARE(form.text->text(), QString::fromLatin1(waitingText));
    QVERIFY(!form.update->isEnabled());
    QVERIFY(!form.skip->isEnabled());
    // No new request is sent, and clicking the still-disabled update button leaves the dialog
    // open.
    QCOMPARE(m_server->requestCount(), 1);
    QTest::mouseClick(form.update, Qt::LeftButton);
    QVERIFY(dialog->isVisible());
}

void TestAutoUpdateDialog::secondTextIsIgnored()
{
    serveChain("6.0.3.3", "First text", "https://download.example.com/x.dmg");
    Form form;
    AutoUpdate *dialog = openDialog(&form);
    QVERIFY(form.answers);
    QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 4), 30000);

    // A second text answer after the chain has finished must not replace the label.
    dialog->slotCheckUpdate(100, QStringLiteral("Second text"));
    QCoreApplication::processEvents();

    QCOMPARE(form.text->text(), QStringLiteral("First text"));
    // Only the four GET requests of the normal chain were sent.
    QCOMPARE(m_server->requestCount("GET"), 4);
}

void TestAutoUpdateDialog::textLinksOpenOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https link") << QStringLiteral("https://example.com/notes") << true;
    QTest::newRow("http link") << QStringLiteral("http://example.com/notes") << true;
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("relative address") << QStringLiteral("notes.html") << false;
}

void TestAutoUpdateDialog::textLinksOpenOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    const QString html = QStringLiteral("<p>See <a href=\"%1\">notes</a></p>").arg(address);
    serveChain("6.0.3.3", html.toUtf8(), "https://download.example.com/x.dmg");
    Form form;
    openDialog(&form);
    QVERIFY(form.answers);
    QTRY_VERIFY_WITH_TIMEOUT(hasAnswer(*form.answers, 4), 30000);
    // The label does not open links itself, so the dialog's handler for linkActivated decides.
    QVERIFY(!form.text->openExternalLinks());

    // Emitting the signal directly stands for a click on the link in the label.
    emit form.text->linkActivated(address);

    // Only the http and https rows are passed on; the file and relative addresses open nothing.
    QCOMPARE(m_opened, opened ? QList<QUrl>() << QUrl(address) : QList<QUrl>());
}

void TestAutoUpdateDialog::titleBarClosesWhileWaiting()
{
    LocalHttpServer::Route route;
    route.neverAnswer = true;
    // The check never ends, so the close button is pressed while both dialog buttons are still
    // disabled.
    m_server->setRoute(QStringLiteral("/verinfo"), route);
    Form form;
    AutoUpdate *dialog = openDialog(&form);
    auto *title = dialog->findChild<ZmStyleWidgetTitle *>(QStringLiteral("widget"));
    QVERIFY(title);
    QVERIFY(title->CloseButton());

    QTest::mouseClick(title->CloseButton(), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
}

// QTEST_MAIN creates the QApplication that the widgets need and runs each private slot, with its
// _data rows, between init and cleanup.
QTEST_MAIN(TestAutoUpdateDialog)
#include "tst_autoupdatedialog.moc"
